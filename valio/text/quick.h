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

// Indexed by any unsigned char, so that the scan needs no test of range:
// the characters from 128 up have no bit.
struct scan_set {
	uint16_t bit[256];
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

// The bits of an integer row's conversion letters, so that whether a
// character is one of them is one test: "di" bit_signed, "u" bit_unsigned.
struct letter_mask {
	uint8_t bits[code_count];
};

constexpr letter_mask conversion_masks() noexcept
{
	letter_mask t{};
	for (int8_t c = 0; c < code_count; ++c)
		if (code_rows[c].kind == value_kind::integer)
			for (const char *l = code_rows[c].letters; *l; ++l)
				t.bits[c] |= letter_bits.bit[static_cast<unsigned char>(*l)];
	return t;
}

inline constexpr letter_mask conversion_bits = conversion_masks();

// The test is has_char() over the row's letters: a character has one of
// the bits exactly when it is one of them.
constexpr bool masks_exact() noexcept
{
	for (int8_t c = 0; c < code_count; ++c)
		if (code_rows[c].kind == value_kind::integer)
			for (size_t i = 0; i < 128; ++i)
				if (((letter_bits.bit[i] & conversion_bits.bits[c]) != 0) !=
				    (i && has_char(code_rows[c].letters, static_cast<char>(i))))
					return false;
	return true;
}
static_assert(masks_exact());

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

// The short way of a real (the code's kind), the specification's letter
// bits and its length n found: apart from the integer's short way, so that
// the integer's takes no more registers than it needs.
[[gnu::noinline]] inline int quick_real(char *buf, size_t cap, const void *value, const char *spec,
                                        int8_t c, unsigned bits, size_t n)
{
	size_t lim = cap < TEXT_MAX ? cap : TEXT_MAX;
	// The fewest decimals, the letter the first real one; what stands
	// before it is not written.
	directive d{};
	const char *s = spec;
	while (!(scan_bits.bit[static_cast<unsigned char>(*s)] & bit_real))
		++s;
	d.conv = *s;
	d.post = static_cast<size_t>(s + 1 - spec);
	d.fewest = true;
	held_value v = load_value(value, c);
	text_buffer b(buf, lim);
	put_fewest(b, d, v);
	size_t tail = n - d.post;
	b.put(spec + d.post, tail);
	if (!b.ok()) {
		buf[0] = 0;
		return -1;
	}
	// A "\n" before the letter is not in the text: the line end is
	// added, as line_of() adds it.
	size_t k = b.n;
	if ((bits & bit_newline) && !contains(spec + d.post, tail, '\n')) {
		if (k + 1 >= cap) {
			buf[0] = 0;
			return -1;
		}
		buf[k++] = '\n';
		buf[k] = 0;
	}
	return static_cast<int>(k);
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
	// The size letters that start it first: the character after them is
	// the conversion letter when no "%" stands before it.
	unsigned bits = 0, first;
	size_t n = 0;
	while ((first = scan_bits.bit[static_cast<unsigned char>(spec[n])]) &
	       (bit_shorter | bit_longer)) {
		bits |= first;
		++n;
	}
	const char *s = spec + n;
	for (unsigned char ch; (ch = static_cast<unsigned char>(spec[n])) != 0; ++n)
		bits |= scan_bits.bit[ch];
	int8_t c = codes_by_bits.code[bits & 127];
	*code = c;
	if ((bits & bit_percent) || n > SPEC_MAX || !names_type(c) || !value || !buf || cap == 0)
		return line_of(buf, cap, value, spec, c);
	const code_row &w = code_rows[c];
	if (w.kind != value_kind::integer) {
		if (w.kind == value_kind::real)
			return quick_real(buf, cap, value, spec, c, bits, n);
		return line_of(buf, cap, value, spec, c);
	}
	// Without "%" the directive starts the specification: its size letters,
	// then its conversion letter, or else flags or digits, which take the
	// general way.
	if (!(first & conversion_bits.bits[c]))
		return line_of(buf, cap, value, spec, c);
	int64_t i = load_integer(value, w);
	bool neg = i < 0;
	uint32_t mag = static_cast<uint32_t>(neg ? 0 - static_cast<uint64_t>(i)
	                                         : static_cast<uint64_t>(i));
	size_t nd = count_digits(mag);
	size_t len = (neg ? 1 : 0) + digit_run::width(nd, w.group);
	size_t end = len + static_cast<size_t>(spec + n - (s + 1));
	// The text gets TEXT_MAX characters with its terminator at most,
	// which an integer's text never reaches.
	static_assert(1 + digit_run::width(10, true) + SPEC_MAX < TEXT_MAX);
	if (end >= cap) {
		buf[0] = 0;
		return -1;
	}
	// The literal text after the letter with its terminator, then the
	// sign and the digits before it: the text after the letter holds any
	// "\n" of the specification, so the line ends as it asks.
	char *o = buf + len;
	do
		*o++ = *++s;
	while (*s);
	buf[0] = '-';
	digit_run r{buf + len, w.group};
	r.whole(mag, nd);
	return static_cast<int>(end);
}

} // namespace valio

#endif
