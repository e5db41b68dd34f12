/* SPDX-License-Identifier: MIT */
// A value of any of the kit's codes as the tests and the fuzz targets hold
// it: its width, a number put in as the code's type, the value read back,
// and storage with guard bytes that shows whether anything was written
// beyond the width.  The facts per code come from the kit's own rows.
#ifndef TESTS_VALUE_H
#define TESTS_VALUE_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "valio/detail/codes.h"

namespace tv {

inline const valio::detail::code_row *row(int8_t code)
{
	return valio::detail::row_of(code);
}

// Bytes at the value pointer: the row's size, or for a text the longest line
// and its terminator; 0 for a code of no type.
inline size_t width(int8_t code)
{
	const valio::detail::code_row *r = row(code);
	if (!r)
		return 0;
	return r->kind == valio::detail::value_kind::text ? 40 : r->size;
}

// A character or an integer: read back with integer().
inline bool integral(int8_t code)
{
	const valio::detail::code_row *r = row(code);
	return r && (r->kind == valio::detail::value_kind::chr ||
	             r->kind == valio::detail::value_kind::integer);
}

inline bool real(int8_t code)
{
	const valio::detail::code_row *r = row(code);
	return r && r->kind == valio::detail::value_kind::real;
}

// Puts v at p as the code's type: a character or an integer truncated toward
// zero and cut to its width (v within +-2^63), a float rounded to nearest, a
// double as it is.  Nothing for a text or a code of no type.
inline void put(void *p, int8_t code, double v)
{
	const valio::detail::code_row *r = row(code);
	if (real(code)) {
		float f = static_cast<float>(v);
		if (r->size == sizeof f)
			memcpy(p, &f, sizeof f);
		else
			memcpy(p, &v, sizeof v);
	} else if (integral(code)) {
		uint64_t i = static_cast<uint64_t>(static_cast<int64_t>(v));
		uint8_t b = static_cast<uint8_t>(i);
		uint16_t h = static_cast<uint16_t>(i);
		uint32_t w = static_cast<uint32_t>(i);
		const void *low = r->size == 1   ? static_cast<const void *>(&b)
		                  : r->size == 2 ? static_cast<const void *>(&h)
		                                 : static_cast<const void *>(&w);
		memcpy(p, low, r->size);
	}
}

// The character or integer at p, widened as its code's sign says; INT64_MIN
// for any other code.
inline int64_t integer(const void *p, int8_t code)
{
	if (!integral(code))
		return INT64_MIN;
	const valio::detail::code_row *r = row(code);
	if (r->size == 1) {
		uint8_t b;
		memcpy(&b, p, 1);
		return r->sign ? static_cast<int64_t>(static_cast<int8_t>(b)) : b;
	}
	if (r->size == 2) {
		uint16_t h;
		memcpy(&h, p, 2);
		return r->sign ? static_cast<int64_t>(static_cast<int16_t>(h)) : h;
	}
	uint32_t w;
	memcpy(&w, p, 4);
	return r->sign ? static_cast<int64_t>(static_cast<int32_t>(w)) : w;
}

// The real at p, a float widened to a double; 0 for any other code.
inline double realv(const void *p, int8_t code)
{
	if (!real(code))
		return 0;
	if (row(code)->size == sizeof(float)) {
		float f;
		memcpy(&f, p, sizeof f);
		return f;
	}
	double d;
	memcpy(&d, p, sizeof d);
	return d;
}

// Storage for one value of any code, guard bytes after it.
struct Value {
	static constexpr unsigned char guard = 0xA5;
	alignas(8) unsigned char b[48];

	Value() { memset(b, guard, sizeof b); }
	// v as the code's type; an empty text for code 1.
	Value(int8_t code, double v) : Value()
	{
		put(b, code, v);
		if (row(code) && row(code)->kind == valio::detail::value_kind::text)
			b[0] = 0;
	}
	// The bytes of a variable of the type.
	template <class T> static Value of(T v)
	{
		static_assert(sizeof v <= sizeof b);
		Value s;
		memcpy(s.b, &v, sizeof v);
		return s;
	}
	// A text and its terminator, the 40 bytes of a text variable.
	static Value text(const char *s)
	{
		Value v;
		memset(v.b, 0, 40);
		memcpy(v.b, s, strnlen(s, 39));
		return v;
	}

	template <class T> T as() const
	{
		T v;
		memcpy(&v, b, sizeof v);
		return v;
	}
	int64_t integer(int8_t code) const { return tv::integer(b, code); }
	double real(int8_t code) const { return tv::realv(b, code); }
	const char *str() const { return reinterpret_cast<const char *>(b); }

	// Nothing written past the first n bytes.
	bool untouched_after(size_t n) const
	{
		for (size_t i = n; i < sizeof b; ++i)
			if (b[i] != guard)
				return false;
		return true;
	}
};

} // namespace tv

#endif
