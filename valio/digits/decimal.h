/* SPDX-License-Identifier: MIT */
// The exact decimal digits of a finite real, from a big integer of the
// kit's own: words of nine decimal digits (base 10^9), as many as a double
// needs (35 for the 309 digits before the point of the largest, 120 for the
// 1074 digits after the point of the smallest), rounded half to even at one
// decimal place, as printf rounds the exact binary value.  Only integer
// arithmetic of 64 bits is involved, so the digits are the same on every
// platform.  The same representation as musl's printf uses for its %e, %f
// and %g (a binary fraction turned into base 10^9 words by halving).
#ifndef VALIO_DIGITS_DECIMAL_H
#define VALIO_DIGITS_DECIMAL_H

#include <stddef.h>
#include <stdint.h>

#include "digits/write.h"

namespace valio::exact {

constexpr uint32_t BASE = 1000000000;
constexpr int WORDS = 124;

// The digits as places: place a is digit a % 9 (from the left) of word
// a / 9, so that the point stands before place 9 * point.  Words before
// top and from end on are zero; top == end for the value 0.
struct decimal {
	uint32_t w[WORDS];
	int top;
	int end;
	int point;

	// The place of the first significant digit; for 0 the units digit.
	int lead() const noexcept;
	// The power of ten of the first significant digit (0 for 0).
	int exponent() const noexcept { return 9 * point - 1 - lead(); }
	// The place of the first digit before the point in fixed notation.
	int units_from() const noexcept
	{
		int l = lead();
		return l < 9 * point - 1 ? l : 9 * point - 1;
	}
};

// |v| rounded to prec digits after the point.  Precondition: v finite,
// 0 <= prec <= 999 (a directive's largest precision).
void fixed(decimal &d, double v, int prec);
// |v| rounded to sig significant digits.  Precondition: v finite,
// 1 <= sig <= 1000.  Result: whether the rounding carried into a new first
// digit (9.96 to two digits: 10).
bool significant(decimal &d, double v, int sig);
// Writes the digits at the places [from, from + n) into r, right to left
// (a run of grouped digits keeps its word boundaries on the groups when
// from + n is the point).
void put(detail::digit_run &r, const decimal &d, int from, int n);
// How many of the digits at [from, from + n) come before trailing zeros.
int trimmed(const decimal &d, int from, int n);

} // namespace valio::exact

#endif
