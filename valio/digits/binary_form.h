// A binary real as exact integers, for the search of its fewest decimals:
// its significand and scale, its type's gaps, and the powers of ten that
// scale it.
#ifndef VALIO_DIGITS_BINARY_FORM_H
#define VALIO_DIGITS_BINARY_FORM_H

#include <math.h>
#include <stddef.h>
#include <stdint.h>

#include "digits/u128.h"

namespace valio::rounding {

using wide::mul;
using wide::u128;

constexpr uint64_t P10[20] = {1ULL,
                              10ULL,
                              100ULL,
                              1000ULL,
                              10000ULL,
                              100000ULL,
                              1000000ULL,
                              10000000ULL,
                              100000000ULL,
                              1000000000ULL,
                              10000000000ULL,
                              100000000000ULL,
                              1000000000000ULL,
                              10000000000000ULL,
                              100000000000000ULL,
                              1000000000000000ULL,
                              10000000000000000ULL,
                              100000000000000000ULL,
                              1000000000000000000ULL,
                              10000000000000000000ULL};

// The value as integers: |v| = m / 2^j exactly, with j >= 0.  Its own type
// (float or double) has the significand g of bits binary digits and
// neighbours 2^eg apart.
struct form {
	uint64_t m;
	int j;
	uint64_t g;
	int bits;
	int eg;
	bool single;
	double mag;
};

inline double two(int e)
{
	uint64_t bits = static_cast<uint64_t>(e + 1023) << 52;
	double d;
	__builtin_memcpy(&d, &bits, sizeof d);
	return d;
}

// The value, finite, nonzero and below 2^53, as integers.
inline form integers(double v, bool single)
{
	uint64_t bits;
	__builtin_memcpy(&bits, &v, sizeof bits);
	form f{};
	f.mag = fabs(v);
	f.single = single;
	f.m = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
	f.j = 1075 - static_cast<int>(bits >> 52 & 0x7ff);
	if (single) {
		// The float's own 24 bits, so that its gaps are whole units.
		f.g = f.m >> 29;
		f.bits = 24;
		f.eg = 29 - f.j;
		f.m = f.g;
		f.j -= 29;
		if (f.j < 0) {
			f.m <<= -f.j;
			f.j = 0;
		}
	} else {
		f.g = f.m;
		f.bits = 53;
		f.eg = -f.j;
	}
	return f;
}

} // namespace valio::rounding

#endif
