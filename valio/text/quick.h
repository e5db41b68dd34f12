/* SPDX-License-Identifier: MIT */
// The short way (quick_*) of the commonest specifications, those without
// "%" ("ld", "lf mm\n"): one pass over the specification finds its code,
// whether it holds a "%" and its length; an integer or a real whose letter
// needs no flags, width or precision is then written straight into the
// caller's buffer.  Every other specification takes the general way,
// line_of(), with the code already known.  Both write the same bytes.
#ifndef VALIO_TEXT_QUICK_H
#define VALIO_TEXT_QUICK_H

#include "digits/buffer.h"
#include "digits/write.h"
#include "text/fewest.h"
#include "text/text.h"
#include "value/value.h"

namespace valio {

// The letters of code_of() and three bits more, for "%", for "\n" and for
// every character but the terminator, which ends the scan.
constexpr uint16_t bit_percent = 128, bit_newline = 256, bit_char = 512;
static_assert((detail::bit_c | detail::bit_s | detail::bit_signed | detail::bit_unsigned |
               detail::bit_real | detail::bit_shorter | detail::bit_longer) < bit_percent);

// Indexed by any unsigned char, so that the scan needs no test of range:
// the characters from 128 up have no letter bit.
struct scan_set {
	uint16_t bit[256];
};

consteval scan_set scan_table() noexcept
{
	scan_set t{};
	for (size_t i = 1; i < 256; ++i)
		t.bit[i] = static_cast<uint16_t>((i < 128 ? detail::letter_bits.bit[i] : 0) |
		                                 bit_char);
	t.bit[static_cast<unsigned char>('%')] |= bit_percent;
	t.bit[static_cast<unsigned char>('\n')] |= bit_newline;
	return t;
}

inline constexpr scan_set scan_bits = scan_table();

// The bits of an integer row's conversion letters, so that whether a
// character is one of them is one test: "di" bit_signed, "u" bit_unsigned.
struct letter_mask {
	uint8_t bits[detail::code_count];
};

consteval letter_mask conversion_masks() noexcept
{
	letter_mask t{};
	for (int8_t c = 0; c < detail::code_count; ++c)
		if (detail::code_rows[c].kind == detail::value_kind::integer)
			for (const char *l = detail::code_rows[c].letters; *l; ++l)
				t.bits[c] |=
				        detail::letter_bits.bit[static_cast<unsigned char>(*l)];
	return t;
}

inline constexpr letter_mask conversion_bits = conversion_masks();

// The test is has_char() over the row's letters: a character has one of
// the bits exactly when it is one of them.
consteval bool masks_exact() noexcept
{
	for (int8_t c = 0; c < detail::code_count; ++c)
		if (detail::code_rows[c].kind == detail::value_kind::integer)
			for (size_t i = 0; i < 128; ++i)
				if (((detail::letter_bits.bit[i] & conversion_bits.bits[c]) != 0) !=
				    (i && detail::has_char(detail::code_rows[c].letters,
				                           static_cast<char>(i))))
					return false;
	return true;
}
static_assert(masks_exact());

// The letter of a real is its first letter of bit_real, which are the
// letters of the real rows.
consteval bool real_letters() noexcept
{
	const char *l = detail::code_rows[static_cast<int>(detail::type_code::f64)].letters;
	size_t k = 0;
	for (size_t i = 0; i < 128; ++i)
		if (detail::letter_bits.bit[i] & detail::bit_real)
			k += detail::has_char(l, static_cast<char>(i)) ? 1 : 100;
	return k == detail::bounded_length(l, sizeof detail::code_rows[0].letters);
}
static_assert(real_letters());

// code_of_bits() of every set of the seven letter bits, looked up at once.
struct code_set {
	int8_t code[128];
};

consteval code_set code_table() noexcept
{
	code_set t{};
	for (unsigned b = 0; b < 128; ++b)
		t.code[b] = detail::code_of_bits(b);
	return t;
}

inline constexpr code_set codes_by_bits = code_table();

// The short way of a real v of type T with the fewest decimals under the
// letter just before tail, the k characters at tail after it, and a line
// end where newline asks for one ("\n" before the letter, which the text
// does not hold): apart from the integer's short way, so that the
// integer's takes no more registers than it needs, and with few enough
// arguments to be jumped to at the end of the caller rather than called.
template <class T>
[[gnu::noinline]] int quick_fewest(char *buf, size_t cap, double v, const char *tail, size_t k,
                                   bool newline)
{
	text_buffer b(buf, cap < detail::TEXT_MAX ? cap : detail::TEXT_MAX);
	put_fewest<T>(b, tail[-1], v);
	b.put(tail, k);
	if (!b.ok()) {
		buf[0] = 0;
		return -1;
	}
	if (newline)
		return put_line_end(buf, cap, b.n);
	return static_cast<int>(b.n);
}

// quick_fewest() of the real of code c at value, read as its row says.
[[gnu::always_inline]] inline int quick_fewest_of(char *buf, size_t cap, const void *value,
                                                  int8_t c, const char *tail, size_t k,
                                                  bool newline)
{
	const detail::code_row &w = detail::code_rows[c];
	double v = load_real(value, w);
	if (w.size == 4)
		return quick_fewest<float>(buf, cap, v, tail, k, newline);
	return quick_fewest<double>(buf, cap, v, tail, k, newline);
}

// The short way of a real, the specification's letter bits and its length
// n found: the letter is its first real one, and what stands before it is
// not written.
[[gnu::always_inline]] inline int quick_real(char *buf, size_t cap, const void *value,
                                             const char *spec, int8_t c, unsigned bits, size_t n)
{
	const char *s = spec;
	while (!(scan_bits.bit[static_cast<unsigned char>(*s)] & detail::bit_real))
		++s;
	auto post = static_cast<size_t>(s + 1 - spec);
	size_t tail = n - post;
	return quick_fewest_of(buf, cap, value, c, spec + post, tail,
	                       (bits & bit_newline) && !contains(spec + post, tail, '\n'));
}

// The short way of an integer of the code C, the row's facts known while
// compiling: s is where the conversion letter stands when the
// specification starts with it after its size letters, first the letter
// bits of that character, n the specification's length.
template <detail::type_code C>
[[gnu::always_inline]] inline int quick_integer(char *buf, size_t cap, const void *value,
                                                const char *spec, const char *s, size_t n,
                                                unsigned first)
{
	constexpr auto c = static_cast<int8_t>(C);
	constexpr const detail::code_row &w = detail::code_rows[c];
	// Without "%" the directive starts the specification: its size letters,
	// then its conversion letter, or else flags or digits, which take the
	// general way.
	if (!(first & conversion_bits.bits[c]))
		return line_of(buf, cap, value, spec, c);
	// The text gets TEXT_MAX characters with its terminator at most,
	// which an integer's text never reaches.
	static_assert(1 + detail::digit_run::width(10, true) + detail::SPEC_MAX < detail::TEXT_MAX);
	return detail::integer_line(buf, cap, load_integer(value, w), w.group, s + 1,
	                            static_cast<size_t>(spec + n - (s + 1)));
}

// The way of the code C: the short way of its kind, or line_of().
template <detail::type_code C>
[[gnu::always_inline]] inline int quick_code(char *buf, size_t cap, const void *value,
                                             const char *spec, const char *s, size_t n,
                                             unsigned bits, unsigned first)
{
	constexpr auto c = static_cast<int8_t>(C);
	if constexpr (detail::code_rows[c].kind == detail::value_kind::integer)
		return quick_integer<C>(buf, cap, value, spec, s, n, first);
	else if constexpr (detail::code_rows[c].kind == detail::value_kind::real)
		return quick_real(buf, cap, value, spec, c, bits, n);
	else
		return line_of(buf, cap, value, spec, c);
}

// The way of the code c, its row's facts known while compiling: the one
// place where a code found at run time picks its short way.
[[gnu::always_inline]] inline int quick_way(char *buf, size_t cap, const void *value,
                                            const char *spec, int8_t c, const char *s, size_t n,
                                            unsigned bits, unsigned first)
{
	using t = detail::type_code;
	switch (static_cast<t>(c)) {
	case t::chr: return quick_code<t::chr>(buf, cap, value, spec, s, n, bits, first);
	case t::text: return quick_code<t::text>(buf, cap, value, spec, s, n, bits, first);
	case t::i8: return quick_code<t::i8>(buf, cap, value, spec, s, n, bits, first);
	case t::u8: return quick_code<t::u8>(buf, cap, value, spec, s, n, bits, first);
	case t::i16: return quick_code<t::i16>(buf, cap, value, spec, s, n, bits, first);
	case t::u16: return quick_code<t::u16>(buf, cap, value, spec, s, n, bits, first);
	case t::i32: return quick_code<t::i32>(buf, cap, value, spec, s, n, bits, first);
	case t::u32: return quick_code<t::u32>(buf, cap, value, spec, s, n, bits, first);
	case t::f32: return quick_code<t::f32>(buf, cap, value, spec, s, n, bits, first);
	case t::f64: return quick_code<t::f64>(buf, cap, value, spec, s, n, bits, first);
	}
	return line_of(buf, cap, value, spec, c);
}

// line_of() of the value under spec, its code found on the way and left in
// *code: the length, or -1 when the value cannot be shown or does not fit.
[[gnu::always_inline]] inline int quick_line(char *buf, size_t cap, const void *value,
                                             const char *spec, int8_t *code)
{
	if (!spec) {
		*code = detail::code_of(spec);
		return line_of(buf, cap, value, spec, *code);
	}
	// The size letters that start it first: the character after them is
	// the conversion letter when no "%" stands before it.
	const char *s = spec;
	unsigned bits = 0, first;
	while ((first = scan_bits.bit[static_cast<unsigned char>(*s)]) &
	       (detail::bit_shorter | detail::bit_longer)) {
		bits |= first;
		++s;
	}
	// Then the rest, from the letter after them on (none at the end).
	bits |= first;
	const char *e = s;
	for (unsigned b = first; b & bit_char; bits |= b)
		b = scan_bits.bit[static_cast<unsigned char>(*++e)];
	auto n = static_cast<size_t>(e - spec);
	int8_t c = codes_by_bits.code[bits & 127];
	*code = c;
	if ((bits & bit_percent) || n > detail::SPEC_MAX || !value || !buf || cap == 0)
		return line_of(buf, cap, value, spec, c);
	return quick_way(buf, cap, value, spec, c, s, n, bits, first);
}

// The short way of an integer whose specification's code c, the place post
// after its conversion letter and its length n are known already (the
// typed front's form): what quick_line() writes for the same text.
[[gnu::always_inline]] inline int quick_form_integer(char *buf, size_t cap, const void *value,
                                                     int8_t c, const char *spec, size_t post,
                                                     size_t n)
{
	// The form holds only integers that start with their letter: its
	// bits pass quick_integer()'s test.
	return quick_way(buf, cap, value, spec, c, spec + post - 1, n, 0, conversion_bits.bits[c]);
}

} // namespace valio

#endif
