#include <math.h>

#include "internal/kit.h"

namespace valio {

// Whether a real's text holds the "e" or "E" of the exponent form.
static bool exponent(const char *t, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		if ((t[i] | 0x20) == 'e')
			return true;
	return false;
}

// A real under the caller's directive with f or F, written by the kit: the
// digits at the caller's precision (6 when none is given), then the sign,
// the point of "#", the zeros of "0" and the width as printf places them.
// Returns the length, which may reach cap when the text does not fit, or
// -1 for a text that the C library is to write: a value that is not finite
// or is 2^53 or more, or a precision above 19.
static long fixed(char *t, size_t cap, const directive &d, double v)
{
	int prec = d.hasprec ? d.prec : 6;
	if ((d.conv != 'f' && d.conv != 'F') || !(fabs(v) < 0x1p53) || prec > 19)
		return -1;
	char num[48];
	int k = fixed_digits(num, sizeof num, v, d.conv, prec);
	if (k <= 0)
		return -1;
	const char *digits = num;
	size_t nd = static_cast<size_t>(k);
	char sign = d.plus ? '+' : d.space ? ' ' : '\0';
	if (*digits == '-') {
		sign = '-';
		++digits;
		--nd;
	}
	bool point = d.alt && prec == 0;
	size_t body = (sign ? 1 : 0) + nd + (point ? 1 : 0);
	size_t pad = d.width > body ? d.width - body : 0;
	if (body + pad >= cap)
		return static_cast<long>(body + pad);
	char *w = t;
	bool zeros = d.zero && !d.left;
	if (!d.left && !zeros)
		for (size_t i = 0; i < pad; ++i)
			*w++ = ' ';
	if (sign)
		*w++ = sign;
	if (zeros)
		for (size_t i = 0; i < pad; ++i)
			*w++ = '0';
	for (size_t i = 0; i < nd; ++i)
		*w++ = digits[i];
	if (point)
		*w++ = '.';
	if (d.left)
		for (size_t i = 0; i < pad; ++i)
			*w++ = ' ';
	*w = 0;
	return w - t;
}

// A real's number: under a specification without "%" with the fewest
// decimals, else under the caller's directive; a text that comes out with
// an exponent is shown in engineering notation instead, where the caller's
// width and precision give way.  Grouped as it is copied into b.
static void real(text_buffer &b, const directive &d, const held_value &v)
{
	bool single = v.row->size == 4;
	char t[TEXT_MAX];
	size_t n = 0;
	if (d.fewest) {
		// A value that comes out with an exponent at every precision goes
		// straight to engineering notation, which finds its own decimals.
		if (always_exponent(v.r, d.conv)) {
			put_engineering(b, v.r, single);
			return;
		}
		if (vdec(t, sizeof t, v.r, single, d.conv) < 0) {
			b.over = true;
			return;
		}
		n = bounded_length(t, sizeof t);
	} else {
		long k = fixed(t, sizeof t, d, v.r);
		if (k < 0)
			k = c_real(t, sizeof t, d.fmt, v.r);
		if (k < 0 || static_cast<size_t>(k) >= sizeof t) {
			b.over = true;
			return;
		}
		n = static_cast<size_t>(k);
	}
	if (isfinite(v.r) && exponent(t, n)) {
		put_engineering(b, v.r, single);
		return;
	}
	put_grouped(b, t, n);
}

// Writes the value as vpr() shows it into buf: the literal text before the
// directive, the number (thousands separators, engineering notation), the
// literal text after it.  Only the number itself is grouped or tested for
// an exponent, never a unit around it.  The text ends at its first NUL, as
// a C string does, so a character 0 ends it.  Returns the length, or -1
// when the specification cannot be shown safely or the text would not fit
// whole.
int text_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code)
{
	directive d;
	if (!value || !spec || !parse_directive(spec, code, &d))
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
			if (!d.left && d.width > 1)
				b.fill(' ', d.width - 1U);
			return b.ok() ? static_cast<int>(b.n) : -1;
		}
		put_field(b, d, &c, 1);
		break;
	}
	case value_kind::text:
		put_field(b, d, v.s, bounded_length(v.s, d.hasprec ? d.prec : cap));
		break;
	case value_kind::integer: put_integer(b, d, v); break;
	case value_kind::real: real(b, d, v); break;
	}
	put_literal(b, spec + d.post, bounded_length(spec + d.post, SPEC_MAX));
	return b.ok() ? static_cast<int>(b.n) : -1;
}

} // namespace valio
