// The ten value types of the kit, one row of facts each, and the
// classification behind cf() as a constant expression, so that the typed
// front can check a specification while the program compiles.
#ifndef VALIO_VCODE_H
#define VALIO_VCODE_H

#include <stddef.h>
#include <stdint.h>

namespace valio {

// The value type codes, in the order of their numbers.
enum class vtype : int8_t { chr, text, i8, u8, i16, u16, i32, u32, f32, f64 };

// What a value of each type is.
enum class vkind : uint8_t { chr, text, integer, real };

struct vrow {
	vkind kind;
	uint8_t size;    // bytes at the value pointer (0: the caller's text)
	bool sign;       // a signed integer (characters are read signed too)
	bool group;      // shown with thousands separators
	char letters[8]; // conversion letters that show or read it (32 bytes a row)
	char name[20];   // the C type the typed front wants
};

// Held in place, without pointers, so that a program that links the kit
// has nothing of it to relocate when it starts.
inline constexpr vrow vrows[] = {
        {vkind::chr, 1, true, false, "c", "char"},
        {vkind::text, 0, false, false, "s", "char[40] or longer"},
        {vkind::integer, 1, true, false, "di", "int8_t"},
        {vkind::integer, 1, false, false, "u", "uint8_t"},
        {vkind::integer, 2, true, true, "di", "int16_t"},
        {vkind::integer, 2, false, true, "u", "uint16_t"},
        {vkind::integer, 4, true, true, "di", "int32_t"},
        {vkind::integer, 4, false, true, "u", "uint32_t"},
        {vkind::real, 4, true, true, "eEfFgG", "float"},
        {vkind::real, 8, true, true, "eEfFgG", "double"},
};

inline constexpr int8_t vcodes = sizeof vrows / sizeof vrows[0];

// The row of a code, or nullptr when the code names no type.
constexpr const vrow *vrowof(int8_t code) noexcept
{
	return code >= 0 && code < vcodes ? &vrows[code] : nullptr;
}

// The letters that classify a specification, one bit each.
enum vletter : uint8_t {
	vl_c = 1,
	vl_s = 2,
	vl_signed = 4,
	vl_unsigned = 8,
	vl_real = 16,
	vl_shorter = 32,
	vl_longer = 64
};

struct vletters {
	uint8_t bit[128];
};

constexpr vletters vletter_table() noexcept
{
	vletters t{};
	// Indexed as unsigned char: clang's -Wall warns of a char subscript.
	auto bit = [&t](char ch) -> uint8_t & { return t.bit[static_cast<unsigned char>(ch)]; };
	bit('c') = vl_c;
	bit('s') = vl_s;
	bit('d') = bit('i') = vl_signed;
	bit('u') = vl_unsigned;
	bit('e') = bit('E') = bit('f') = bit('F') = bit('g') = bit('G') = vl_real;
	bit('h') = vl_shorter;
	bit('l') = bit('L') = vl_longer;
	return t;
}

inline constexpr vletters vletter_bits = vletter_table();

// 0 char, 1 text, 2/3 int8/uint8, 4/5 int16/uint16, 6/7 int32/uint32,
// 8 float, 9 double; -1 or -3 when the text names no type.  Only whether a
// letter occurs counts, never where or how often, so one pass collects them.
constexpr int8_t vcode(const char *s) noexcept
{
	unsigned bits = 0;
	for (; s && *s; ++s) {
		unsigned char ch = static_cast<unsigned char>(*s);
		if (ch < 128)
			bits |= vletter_bits.bit[ch];
	}
	bool c = bits & vl_c, str = bits & vl_s, sgn = bits & vl_signed, uns = bits & vl_unsigned;
	bool real = bits & vl_real, shorter = bits & vl_shorter, longer = bits & vl_longer;
	using t = vtype;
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

} // namespace valio

#endif
