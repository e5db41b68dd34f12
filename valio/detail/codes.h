/* SPDX-License-Identifier: MIT */
// Not an interface: the kit and its typed front share these, and a program
// must not name them.
//
// The ten value types of the kit, one row of facts each, and the
// classification behind cf() as a constant expression, so that the typed
// front can check a specification while the program compiles.
#ifndef VALIO_DETAIL_CODES_H
#define VALIO_DETAIL_CODES_H

#include <stddef.h>
#include <stdint.h>

#include "../valio.h"

namespace valio::detail {

// The value type codes, numbered as valio.h's enum valio_code names them.
enum class type_code : int8_t {
	chr = VALIO_CHAR,
	text = VALIO_TEXT,
	i8 = VALIO_INT8,
	u8 = VALIO_UINT8,
	i16 = VALIO_INT16,
	u16 = VALIO_UINT16,
	i32 = VALIO_INT32,
	u32 = VALIO_UINT32,
	f32 = VALIO_FLOAT,
	f64 = VALIO_DOUBLE
};

// What a value of each type is.
enum class value_kind : uint8_t { chr, text, integer, real };

struct code_row {
	value_kind kind;
	uint8_t size;    // bytes at the value pointer (0: the caller's text)
	bool sign;       // a signed integer (characters are read signed too)
	bool group;      // shown with thousands separators
	char letters[8]; // conversion letters that show or read it (32 bytes a row)
	char name[20];   // the C type the typed front wants
};

// Held in place, without pointers, so that a program that links the kit
// has nothing of it to relocate when it starts.
inline constexpr code_row code_rows[] = {
        {value_kind::chr, 1, true, false, "c", "char"},
        {value_kind::text, 0, false, false, "s", "char[40]+ or string"},
        {value_kind::integer, 1, true, false, "di", "int8_t"},
        {value_kind::integer, 1, false, false, "u", "uint8_t"},
        {value_kind::integer, 2, true, true, "di", "int16_t"},
        {value_kind::integer, 2, false, true, "u", "uint16_t"},
        {value_kind::integer, 4, true, true, "di", "int32_t"},
        {value_kind::integer, 4, false, true, "u", "uint32_t"},
        {value_kind::real, 4, true, true, "eEfFgG", "float"},
        {value_kind::real, 8, true, true, "eEfFgG", "double"},
};

inline constexpr int8_t code_count = sizeof code_rows / sizeof code_rows[0];

// Whether a code names a type.  The typed front asks this, not whether
// row_of() is null: g++ cannot compare the address of a row with null in a
// constant expression when null pointer checks are kept.
constexpr bool names_type(int8_t code) noexcept
{
	return code >= 0 && code < code_count;
}

// The row of a code, or nullptr when the code names no type.
constexpr const code_row *row_of(int8_t code) noexcept
{
	return names_type(code) ? &code_rows[code] : nullptr;
}

// The letters that classify a specification, one bit each.
enum letter_bit : uint8_t {
	bit_c = 1,
	bit_s = 2,
	bit_signed = 4,
	bit_unsigned = 8,
	bit_real = 16,
	bit_shorter = 32,
	bit_longer = 64
};

struct letter_set {
	uint8_t bit[128];
};

constexpr letter_set letter_table() noexcept
{
	letter_set t{};
	// Indexed as unsigned char: clang's -Wall warns of a char subscript.
	auto bit = [&t](char ch) -> uint8_t & { return t.bit[static_cast<unsigned char>(ch)]; };
	bit('c') = bit_c;
	bit('s') = bit_s;
	bit('d') = bit('i') = bit_signed;
	bit('u') = bit_unsigned;
	bit('e') = bit('E') = bit('f') = bit('F') = bit('g') = bit('G') = bit_real;
	bit('h') = bit_shorter;
	bit('l') = bit('L') = bit_longer;
	return t;
}

inline constexpr letter_set letter_bits = letter_table();

// The code from the letters that occur, one letter_bit each.
constexpr int8_t code_of_bits(unsigned bits) noexcept
{
	bool c = bits & bit_c, str = bits & bit_s, sgn = bits & bit_signed,
	     uns = bits & bit_unsigned;
	bool real = bits & bit_real, shorter = bits & bit_shorter, longer = bits & bit_longer;
	using t = type_code;
	if (c)
		return static_cast<int8_t>(t::chr);
	if (str)
		return static_cast<int8_t>(t::text);
	int code = real  ? static_cast<int>(t::f32)
	           : uns ? static_cast<int>(t::u16)
	           : sgn ? static_cast<int>(t::i16)
	                 : -1;
	// "h" halves an integer's width and makes a real the 32-bit integer;
	// "l" doubles an integer's width and makes a float a double.
	if (shorter)
		code -= 2;
	if (longer) {
		if (code == static_cast<int>(t::f32))
			code = static_cast<int>(t::f64);
		else if (code >= static_cast<int>(t::i8) && code <= static_cast<int>(t::i32))
			code += 2;
		else if (code == -3)
			code = -1;
	}
	return static_cast<int8_t>(code);
}

// 0 char, 1 text, 2/3 int8/uint8, 4/5 int16/uint16, 6/7 int32/uint32,
// 8 float, 9 double; -1 or -3 when the text names no type.  Only whether a
// letter occurs counts, never where or how often, so one pass collects them.
constexpr int8_t code_of(const char *s) noexcept
{
	unsigned bits = 0;
	for (; s && *s; ++s) {
		unsigned char ch = static_cast<unsigned char>(*s);
		if (ch < 128)
			bits |= letter_bits.bit[ch];
	}
	return code_of_bits(bits);
}

} // namespace valio::detail

#endif
