/* SPDX-License-Identifier: MIT */
// The value stage's interface: the one place where a value is read at a
// caller's pointer and the one place where it is written there, at the
// width of its type, and the default of vfin() in the code's type.
#ifndef VALIO_VALUE_VALUE_H
#define VALIO_VALUE_VALUE_H

#include <stddef.h>
#include <stdint.h>

#include "detail/codes.h"
#include "digits/ieee.h"

namespace valio {

// Storage for one value of any code but 1.
union value_slot {
	char c;
	int8_t i8;
	uint8_t u8;
	int16_t i16;
	uint16_t u16;
	int32_t i32;
	uint32_t u32;
	float f;
	double d;
};

// A value as the kit works with it, whatever its width: an integer (a
// character among them) sign- or zero-extended to 64 bits, a real widened
// to double (a float's value exactly, a NaN's sign and payload kept), or
// the caller's text.
struct held_value {
	const detail::code_row *row;
	int64_t i;
	double r;
	const char *s;
};

// The value at value as the code (which names a type) says.
held_value load_value(const void *value, int8_t code);

// Every row's width is one the loads and the store below handle: a new row
// of another width needs its case in each.
consteval bool widths_handled() noexcept
{
	int unhandled = 0;
	for (const detail::code_row &w : detail::code_rows) {
		bool ok = w.kind == detail::value_kind::text ||
		          (w.kind == detail::value_kind::real
		                   ? w.size == 4 || w.size == 8
		                   : w.size == 1 || w.size == 2 || w.size == 4);
		unhandled += ok ? 0 : 1;
	}
	return unhandled == 0;
}
static_assert(widths_handled(), "a row's width has no load or store");

// The integer (a character among them) of w's type at value: signed ones
// sign-extended, unsigned ones zero-extended.  Inline, since the short way
// of an integer reads it too (text/quick.h).
inline int64_t load_integer(const void *value, const detail::code_row &w)
{
	auto at = [value](auto v) {
		__builtin_memcpy(&v, value, sizeof v);
		return static_cast<int64_t>(v);
	};
	switch (w.size) {
	case 1: return w.sign ? at(int8_t{}) : at(uint8_t{});
	case 2: return w.sign ? at(int16_t{}) : at(uint16_t{});
	default: return w.sign ? at(int32_t{}) : at(uint32_t{}); // size 4: widths_handled()
	}
}

// The real of w's type at value, a float widened by its bits (to_double).
// Inline, since the short way of a real reads it too (text/quick.h).
inline double load_real(const void *value, const detail::code_row &w)
{
	if (w.size == 4) {
		float f;
		__builtin_memcpy(&f, value, sizeof f);
		return to_double(f);
	}
	double d;
	__builtin_memcpy(&d, value, sizeof d);
	return d;
}

// Writes a value at dest, exactly as wide as w's type: an integer's low 8,
// 16 or 32 bits, a real as a float (by its bits, to_float) or a double.  A
// real bound for a float is already a float's value, so the narrowing is
// exact.  Inline, since the conversion of every line ends here.
inline void store_value(void *dest, const detail::code_row &w, int64_t i, double r)
{
	auto put = [dest](auto v) { __builtin_memcpy(dest, &v, sizeof v); };
	uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(i));
	if (w.kind == detail::value_kind::real) {
		if (w.size == 4)
			put(to_float(r));
		else
			put(r);
	} else if (w.kind != detail::value_kind::text) {
		if (w.size == 1)
			put(static_cast<uint8_t>(low));
		else if (w.size == 2)
			put(static_cast<uint16_t>(low));
		else
			put(low); // size 4: widths_handled()
	}
}

// The default def in the type of the code (which names a type), stored at
// tmp: an integer truncated toward zero and cut to its width (0 when def is
// not finite), a float rounded to nearest, a double as it is; nothing for a
// text.
void default_value(void *tmp, int8_t code, double def);
// Whether a variable of the C type whose code is type (-1 for none) and of
// size bytes may be read or written under the code.
bool fits_variable(int8_t code, int8_t type, size_t size);

} // namespace valio

#endif
