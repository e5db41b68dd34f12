// The short way of the commonest specifications, those without "%" ("ld",
// "lf mm\n"): one pass over the specification finds its code, whether it
// holds a "%" and its length; an integer or a real whose letter needs no
// flags, width or precision is then written straight into the caller's
// buffer.  Every other specification takes the general way, line_of(),
// with the code already known.  Both write the same bytes.
#ifndef VALIO_TEXT_QUICK_H
#define VALIO_TEXT_QUICK_H

#include "internal/kit.h"

namespace valio {

// The letters of code_of() and two bits more, for "%" and for "\n".
constexpr uint16_t bit_percent = 128, bit_newline = 256;
static_assert((bit_c | bit_s | bit_signed | bit_unsigned | bit_real | bit_shorter | bit_longer) <
              bit_percent);

struct scan_set {
	uint16_t bit[128];
};

constexpr scan_set scan_table() noexcept
{
	scan_set t{};
	for (size_t i = 0; i < 128; ++i)
		t.bit[i] = letter_bits.bit[i];
	t.bit[static_cast<unsigned char>('%')] = bit_percent;
	t.bit[static_cast<unsigned char>('\n')] = bit_newline;
	return t;
}

inline constexpr scan_set scan_bits = scan_table();

// The letter of a real is its first letter of bit_real, which are the
// letters of the real rows.
constexpr bool real_letters() noexcept
{
	const char *l = code_rows[static_cast<int>(type_code::f64)].letters;
	size_t k = 0;
	for (size_t i = 0; i < 128; ++i)
		if (letter_bits.bit[i] & bit_real)
			k += has_char(l, static_cast<char>(i)) ? 1 : 100;
	return k == bounded_length(l, sizeof code_rows[0].letters);
}
static_assert(real_letters());

// code_of_bits() of every set of the seven letter bits, looked up at once.
struct code_set {
	int8_t code[128];
};

constexpr code_set code_table() noexcept
{
	code_set t{};
	for (unsigned b = 0; b < 128; ++b)
		t.code[b] = code_of_bits(b);
	return t;
}

inline constexpr code_set codes_by_bits = code_table();

// The short way's two texts, written into buf with room for lim
// characters and the terminator (cap for the line end), as line_of()
// writes them: the length, or -1, buf then "", when the text does not fit.
// An integer, under its letter alone, and the literal text after it, from
// spec[post] to its end spec[n].
inline int short_integer(char *buf, size_t lim, const void *value, const code_row &w,
                         const char *spec, size_t post, size_t n)
{
	int64_t i = load_integer(value, w);
	bool neg = i < 0;
	uint32_t mag = static_cast<uint32_t>(neg ? 0 - static_cast<uint64_t>(i)
	                                         : static_cast<uint64_t>(i));
	size_t nd = count_digits(mag);
	size_t len = (neg ? 1 : 0) + digit_run::width(nd, w.group);
	size_t end = len + n - post;
	if (end >= lim) {
		buf[0] = 0;
		return -1;
	}
	digit_run r{buf + len, w.group};
	r.number(mag, nd);
	if (neg)
		*--r.at = '-';
	for (size_t i = len; i < end; ++i)
		buf[i] = spec[post + i - len];
	buf[end] = 0;
	return static_cast<int>(end);
}

// A real (code c) with the fewest decimals under the letter conv, the k
// characters at tail after it, and a line end where newline asks for one.
[[gnu::always_inline]] inline int short_fewest(char *buf, size_t cap, size_t lim, const void *value,
                                               int8_t c, char conv, const char *tail, size_t k,
                                               bool newline)
{
	directive d{};
	d.conv = conv;
	d.fewest = true;
	held_value v = load_value(value, c);
	text_buffer b(buf, lim);
	put_fewest(b, d, v);
	b.put(tail, k);
	if (!b.ok()) {
		buf[0] = 0;
		return -1;
	}
	size_t n = b.n;
	if (newline) {
		if (n + 1 >= cap) {
			buf[0] = 0;
			return -1;
		}
		buf[n++] = '\n';
		buf[n] = 0;
	}
	return static_cast<int>(n);
}

// line_of() of the value under spec, its code found on the way and left in
// *code: the length, or -1 when the value cannot be shown or does not fit.
[[gnu::always_inline]] inline int quick_line(char *buf, size_t cap, const void *value,
                                             const char *spec, int8_t *code)
{
	if (!spec) {
		*code = code_of(spec);
		return line_of(buf, cap, value, spec, *code);
	}
	unsigned bits = 0;
	size_t n = 0;
	for (; spec[n]; ++n) {
		auto ch = static_cast<unsigned char>(spec[n]);
		if (ch < 128)
			bits |= scan_bits.bit[ch];
	}
	int8_t c = codes_by_bits.code[bits & 127];
	*code = c;
	if ((bits & bit_percent) || n > SPEC_MAX || !names_type(c) || !value || !buf || cap == 0)
		return line_of(buf, cap, value, spec, c);
	const code_row &w = code_rows[c];
	// The text gets TEXT_MAX characters with its terminator at most.
	size_t lim = cap < TEXT_MAX ? cap : TEXT_MAX;
	if (w.kind == value_kind::integer) {
		// Without "%" the directive starts the specification: its size
		// letters, then its conversion letter, or else flags or digits,
		// which take the general way.
		const char *s = spec;
		while (*s == 'h' || *s == 'l' || *s == 'L')
			++s;
		if (!has_char(w.letters, *s))
			return line_of(buf, cap, value, spec, c);
		// The literal text after the letter holds any "\n" of the
		// specification, so the line ends as it asks.
		return short_integer(buf, lim, value, w, spec, static_cast<size_t>(s + 1 - spec),
		                     n);
	}
	if (w.kind == value_kind::real) {
		// The fewest decimals, the letter the first real one; what stands
		// before it is not written.
		const char *s = spec;
		while (static_cast<unsigned char>(*s) >= 128 ||
		       !(scan_bits.bit[static_cast<unsigned char>(*s)] & bit_real))
			++s;
		size_t post = static_cast<size_t>(s + 1 - spec), tail = n - post;
		// A "\n" before the letter is not in the text: the line end is
		// added, as line_of() adds it.
		return short_fewest(buf, cap, lim, value, c, *s, spec + post, tail,
		                    (bits & bit_newline) && !contains(spec + post, tail, '\n'));
	}
	return line_of(buf, cap, value, spec, c);
}

} // namespace valio

#endif
