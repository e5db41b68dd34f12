// SPDX-License-Identifier: MIT
#include "text/text.h"
#include "digits/buffer.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "value/value.h"

namespace valio {

using detail::bounded_length;
using detail::SPEC_MAX;
using detail::TEXT_MAX;
using detail::value_kind;

// Appends the n characters of literal text at s, "%%" written as one "%".
static void put_literal(text_buffer &b, const char *s, size_t n)
{
	size_t from = 0;
	for (size_t i = 0; i < n; ++i) {
		if (s[i] == '%') {
			b.put(s + from, i + 1 - from);
			from = ++i + 1;
		}
	}
	if (from < n)
		b.put(s + from, n - from);
}

// Appends the k characters at s (one for a character) as printf's s or c
// writes them under the caller's width and "-" flag.
static void put_field(text_buffer &b, const directive &d, const char *s, size_t k)
{
	char *w = put_blanks(b, pad_field(d, k, false), k);
	for (size_t i = 0; w && i < k; ++i)
		w[i] = s[i];
}

// Whether the caller's directive writes v with an exponent, in fewer
// characters than the value text holds, whatever its digits: with a field
// narrower than the value text and at most 631 digits after the point (a
// sign, one digit, the point and e+308 take 8 more).
static bool exponent_fits(const directive &d, double v)
{
	int prec = d.hasprec ? d.prec : 6;
	bool g = (d.conv | 0x20) == 'g';
	int sig = g ? (prec ? prec : 1) : prec + 1;
	return d.width < TEXT_MAX && sig - 1 <= 631 && exponent_at(v, d.conv, sig);
}

// The one choice of engineering notation: a real whose text would hold an
// exponent is shown as put_engineering() writes it, in place of that text;
// plain() writes a text without one.
template <class T, class Plain>
[[gnu::always_inline]] static inline void engineering_or(text_buffer &b, double v, bool exponent,
                                                         Plain plain)
{
	if (exponent)
		put_engineering<T>(b, v);
	else
		plain();
}

// A real under the caller's directive.  A text with an exponent is shown in
// engineering notation instead, where the caller's width and precision give
// way, so it is not written; where its length is not certain without its
// digits, it is planned first, and refused when too long for the value
// text.  Grouped as it is written into b.
template <class T>
[[gnu::always_inline]] static inline void directed(text_buffer &b, const directive &d, double v)
{
	real_text r;
	bool exponent = exponent_fits(d, v);
	if (!exponent) {
		plan_real(r, d, v);
		if (r.length >= TEXT_MAX) {
			b.over = true;
			return;
		}
		exponent = r.letter != 0;
	}
	engineering_or<T>(b, v, exponent, [&] { put_real(b, r, true); });
}

// A real under a specification without "%", with the fewest decimals; a
// text that comes out with an exponent is shown in engineering notation
// instead.  Grouped as its digits are written.
template <class T> void put_fewest(text_buffer &b, char conv, double v)
{
	// A value that comes out with an exponent at every precision, 0 to 10,
	// goes straight to engineering notation, which finds its own decimals.
	bool exponent = exponent_at(v, conv, 10);
	if (!exponent && no_decimals_tried(v, conv)) {
		// Written straight into b, grouped as its digits are written.
		directive z{};
		z.conv = conv;
		z.hasprec = true;
		real_text r;
		plan_real(r, z, v);
		put_real(b, r, true);
		return;
	}
	// Here, unless exponent, v is finite, below 10^10 under g and below
	// 2^53 under f.
	fixed_digits f{};
	if (!exponent) {
		if ((conv | 0x20) == 'f') {
			f = vdec<T>(v);
		} else {
			general_digits g = vdec_general<T>(v);
			exponent = g.exponent;
			f = g.text;
		}
	}
	engineering_or<T>(b, v, exponent, [&] { put_fixed(b, __builtin_signbit(v), f); });
}

template void put_fewest<float>(text_buffer &b, char conv, double v);
template void put_fewest<double>(text_buffer &b, char conv, double v);

// Writes the value as vpr() shows it into buf: the literal text before the
// directive, the number (thousands separators, engineering notation), the
// literal text after it.  Only the number itself is grouped or tested for
// an exponent, never a unit around it.  The text ends at its first NUL, as
// a C string does, so a character 0 ends it.  Returns the length, or -1
// when the specification cannot be shown safely or the text would not fit
// whole.
[[gnu::always_inline]] static inline int write_text(char *buf, size_t cap, const void *value,
                                                    const char *spec, int8_t code,
                                                    const directive &d)
{
	if (!value)
		return -1;
	text_buffer b(buf, cap);
	put_literal(b, spec, d.pre);
	held_value v = load_value(value, code);
	switch (v.row->kind) {
	case value_kind::chr: {
		// The text ends at a character 0, as a C string does: only the
		// blanks of a field that stand before it are written.
		char c = static_cast<char>(v.i);
		if (!c) {
			b.fill(' ', pad_field(d, 1, false).before);
			return b.ok() ? static_cast<int>(b.n) : -1;
		}
		put_field(b, d, &c, 1);
		break;
	}
	case value_kind::text:
		put_field(b, d, v.s, bounded_length(v.s, d.hasprec ? d.prec : cap));
		break;
	case value_kind::integer: put_integer(b, d, v); break;
	case value_kind::real:
		if (d.fewest && v.row->size == 4)
			put_fewest<float>(b, d.conv, v.r);
		else if (d.fewest)
			put_fewest<double>(b, d.conv, v.r);
		else if (v.row->size == 4)
			directed<float>(b, d, v.r);
		else
			directed<double>(b, d, v.r);
		break;
	}
	put_literal(b, spec + d.post, bounded_length(spec + d.post, SPEC_MAX));
	return b.ok() ? static_cast<int>(b.n) : -1;
}

int text_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code)
{
	directive d;
	if (!spec || !parse_directive(spec, code, &d))
		return -1;
	return write_text(buf, cap, value, spec, code, d);
}

// text_of() under the directive of spec, parsed before: while the program
// compiled, for the typed front.
int text_under(char *buf, size_t cap, const void *value, const char *spec, int8_t code,
               const directive &d)
{
	return write_text(buf, cap, value, spec, code, d);
}

} // namespace valio
