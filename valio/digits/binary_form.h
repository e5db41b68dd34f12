/* SPDX-License-Identifier: MIT */
// A binary real as exact integers, for the search of its fewest decimals:
// its significand and scale, and its own type's gaps.
#ifndef VALIO_DIGITS_BINARY_FORM_H
#define VALIO_DIGITS_BINARY_FORM_H

#include <stdint.h>

#include "digits/ieee.h"

namespace valio::rounding {

// |v| = m / 2^j exactly, j >= 0; in its own type T (float or double) the
// value has the significand g of ieee<T>::DIGITS bits, neighbours 2^eg
// apart.
struct binary_form {
	uint64_t m;
	int j;
	uint64_t g;
	int eg;
};

// The integers of v, a value of type T.  Precondition: v finite, nonzero,
// |v| < 2^53.
template <class T> inline binary_form integers(double v)
{
	auto b = real_bits<double>::of(v);
	binary_form f{};
	f.m = b.significand();
	f.j = -b.exponent();
	if constexpr (ieee<T>::DIGITS < ieee<double>::DIGITS) {
		// The float's own bits, so that its gaps are whole units.
		constexpr int cut = ieee<double>::DIGITS - ieee<T>::DIGITS;
		f.g = f.m >> cut;
		f.eg = cut - f.j;
		f.m = f.g;
		f.j -= cut;
		if (f.j < 0) {
			f.m <<= -f.j;
			f.j = 0;
		}
	} else {
		f.g = f.m;
		f.eg = -f.j;
	}
	return f;
}

// The integers of a value of type T held as its own significand sig, of
// ieee<T>::DIGITS bits with the top one set, times 2^exp, exp <= 0: what
// integers() gives for that value, without the double between.
template <class T> constexpr binary_form integers_from(uint64_t sig, int exp)
{
	return {sig, -exp, sig, exp};
}

// The double of m / 2^j, built from its bits: exact, for m nonzero and below
// 2^53 and a normal value.
inline double value_of(const binary_form &f)
{
	using D = ieee<double>;
	auto top = 63 - __builtin_clzll(f.m);
	real_bits<double> b{static_cast<uint64_t>(top - f.j + D::BIAS) << D::MANT |
	                    ((f.m << (D::MANT - top)) & real_bits<double>::MANT_MASK)};
	return b.value();
}

} // namespace valio::rounding

#endif
