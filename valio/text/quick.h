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

// Every way below takes the same arguments, in the registers where
// vfmt() is given them: the buffer and its room, the specification's
// length n, the value, the specification and where its conversion letter
// stands when it starts with its size letters (s, the first character
// after them).  Each is apart from the scan, and jumped to at its end
// rather than called.

// The general way of the code C.
template <detail::type_code C>
[[gnu::noinline]] int quick_other(char *buf, size_t cap, size_t /*n*/, const void *value,
                                  const char *spec, const char * /*s*/)
{
	return line_of(buf, cap, value, spec, static_cast<int8_t>(C));
}

// The short way of a real of the code C: the letter is its first real one,
// what stands before it is not written, and a "\n" there asks for a line
// end after the text unless the text after the letter holds one.
template <detail::type_code C>
[[gnu::noinline]] int quick_real(char *buf, size_t cap, size_t n, const void *value,
                                 const char *spec, const char * /*s*/)
{
	const char *s = spec;
	while (!(scan_bits.bit[static_cast<unsigned char>(*s)] & detail::bit_real))
		++s;
	auto post = static_cast<size_t>(s + 1 - spec);
	size_t tail = n - post;
	return quick_fewest_of(buf, cap, value, static_cast<int8_t>(C), spec + post, tail,
	                       contains(spec, post - 1, '\n') &&
	                               !contains(spec + post, tail, '\n'));
}

// The short way of an integer of the code C, the row's facts known while
// compiling.  Without "%" the directive starts the specification: its size
// letters, then its conversion letter, or else flags or digits, which take
// the general way.
template <detail::type_code C>
[[gnu::noinline]] int quick_integer(char *buf, size_t cap, size_t n, const void *value,
                                    const char *spec, const char *s)
{
	constexpr auto c = static_cast<int8_t>(C);
	constexpr const detail::code_row &w = detail::code_rows[c];
	if (!(scan_bits.bit[static_cast<unsigned char>(*s)] & conversion_bits.bits[c]))
		return line_of(buf, cap, value, spec, c);
	// The text gets TEXT_MAX characters with its terminator at most,
	// which an integer's text never reaches.
	static_assert(1 + detail::digit_run::width(10, true) + detail::SPEC_MAX < detail::TEXT_MAX);
	const char *tail = s + 1;
	return detail::integer_line(buf, cap, load_integer(value, w), w.group, tail,
	                            static_cast<size_t>(spec + n - tail));
}

// The way of the code C: the short way of its kind, or line_of().
template <detail::type_code C>
[[gnu::always_inline]] inline int quick_code(char *buf, size_t cap, size_t n, const void *value,
                                             const char *spec, const char *s)
{
	constexpr auto kind = detail::code_rows[static_cast<int>(C)].kind;
	if constexpr (kind == detail::value_kind::integer)
		return quick_integer<C>(buf, cap, n, value, spec, s);
	else if constexpr (kind == detail::value_kind::real)
		return quick_real<C>(buf, cap, n, value, spec, s);
	else
		return quick_other<C>(buf, cap, n, value, spec, s);
}

// The way of a specification: the one of its code, 0 to 9, or with
// QUICK_GENERAL (a "%", no type) line_of() under the code general(), which
// only that way asks for.  Its row's facts are known while compiling: the
// one place where a code picks its short way.
constexpr unsigned QUICK_GENERAL = detail::code_count;

template <class General>
[[gnu::always_inline]] inline int quick_way(unsigned way, char *buf, size_t cap, size_t n,
                                            const void *value, const char *spec, const char *s,
                                            General general)
{
	using t = detail::type_code;
	switch (way) {
	case 0: return quick_code<t::chr>(buf, cap, n, value, spec, s);
	case 1: return quick_code<t::text>(buf, cap, n, value, spec, s);
	case 2: return quick_code<t::i8>(buf, cap, n, value, spec, s);
	case 3: return quick_code<t::u8>(buf, cap, n, value, spec, s);
	case 4: return quick_code<t::i16>(buf, cap, n, value, spec, s);
	case 5: return quick_code<t::u16>(buf, cap, n, value, spec, s);
	case 6: return quick_code<t::i32>(buf, cap, n, value, spec, s);
	case 7: return quick_code<t::u32>(buf, cap, n, value, spec, s);
	case 8: return quick_code<t::f32>(buf, cap, n, value, spec, s);
	case 9: return quick_code<t::f64>(buf, cap, n, value, spec, s);
	case QUICK_GENERAL: return line_of(buf, cap, value, spec, general());
	// No other way is given: the jump needs no test of range.
	default: __builtin_unreachable();
	}
}
static_assert(static_cast<int>(detail::type_code::chr) == 0 &&
              static_cast<int>(detail::type_code::f64) == 9 && QUICK_GENERAL == 10);

// The way of every set of the seven letter bits and bit_percent, looked up
// at once: the code, or QUICK_GENERAL with a "%" or without a type.
struct way_index {
	uint8_t of[256];
};

consteval way_index make_way_index() noexcept
{
	way_index t{};
	for (unsigned b = 0; b < 256; ++b) {
		int8_t c = detail::code_of_bits(b & 127);
		t.of[b] = static_cast<uint8_t>((b & bit_percent) || c < 0 ? QUICK_GENERAL : c);
	}
	return t;
}

inline constexpr way_index ways_by_bits = make_way_index();

// line_of() of a specification that takes the general way whatever its
// letters (too long, or no value), its code found from its letter bits.
[[gnu::noinline]] inline int quick_refused(char *buf, size_t cap, const void *value,
                                           const char *spec, unsigned bits)
{
	return line_of(buf, cap, value, spec, codes_by_bits.code[bits & 127]);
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
	unsigned bits = 0, b;
	while ((b = scan_bits.bit[static_cast<unsigned char>(*s)]) &
	       (detail::bit_shorter | detail::bit_longer)) {
		bits |= b;
		++s;
	}
	// Then the rest, from the letter after them on (none at the end), up
	// to the terminator, tested as a character.
	bits |= b;
	const char *e = s;
	if (b & bit_char)
		while (auto ch = static_cast<unsigned char>(*++e))
			bits |= scan_bits.bit[ch];
	auto n = static_cast<size_t>(e - spec);
	*code = codes_by_bits.code[bits & 127];
	if (n > detail::SPEC_MAX || !value || !buf || cap == 0)
		return quick_refused(buf, cap, value, spec, bits);
	return quick_way(ways_by_bits.of[bits & 255], buf, cap, n, value, spec, s,
	                 [bits] { return codes_by_bits.code[bits & 127]; });
}

// The short way of an integer whose specification's code c, the place post
// after its conversion letter and its length n are known already (the
// typed front's form): what quick_line() writes for the same text.
[[gnu::always_inline]] inline int quick_form_integer(char *buf, size_t cap, const void *value,
                                                     int8_t c, const char *spec, size_t post,
                                                     size_t n)
{
	// The form holds only integers that start with their letter: its
	// letter passes quick_integer()'s test.
	return quick_way(static_cast<unsigned>(c), buf, cap, n, value, spec, spec + post - 1,
	                 [c] { return c; });
}

} // namespace valio

#endif
