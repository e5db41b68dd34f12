/* SPDX-License-Identifier: MIT */
// Decimal to binary, correctly rounded in integers alone: the one exact
// conversion of a number's digits to a double or a float, which both the
// reading of a line and the search for the fewest decimals use.
#ifndef VALIO_DIGITS_TEXT_TO_REAL_H
#define VALIO_DIGITS_TEXT_TO_REAL_H

#include <stdint.h>

namespace valio {

// Significant digits beyond KEEP_DIGITS only tell, through sticky, that the
// value lies above the digits kept: 768 digits are the most that a halfway
// point between two doubles has, so the rest cannot move a rounding.
constexpr uint16_t KEEP_DIGITS = 800;

// A number's text as a decimal: (-1)^neg * 0.d[0]d[1]...d[n-1] * 10^(exp + n),
// i.e. the digits as an integer times 10^exp, plus something below the last
// kept digit when sticky.
struct digit_string {
	bool neg;
	bool sticky;            // nonzero digits dropped after the kept ones
	uint16_t n;             // significant digits kept, no zero at either end
	int32_t exp;            // power of ten of the last kept digit, saturated
	uint8_t d[KEEP_DIGITS]; // the digits, 0 to 9, most significant first
};

// The decimal rounded once to the nearest double or float, ties to even:
// the same bits on every target.  Overflow gives an infinity, underflow a
// zero, both with the decimal's sign.
//
// The method is the Eisel-Lemire algorithm, Clinger's fast path generalised
// as in Lemire's "Number Parsing at a Gigabyte per Second" (2021): the
// first 19 digits times a 128-bit truncated power of five
// (digits/powers_of_five.h) settle almost every rounding; where the
// truncation leaves it open, the digits are compared with the halfway point
// in exact big-integer arithmetic, as Clinger's algorithm M does.
double decimal_to_double(const digit_string &d);
float decimal_to_float(const digit_string &d);

// The same for the decimal (-1)^neg w 10^q, w an integer of k digits (k at
// most 19, its first digit not 0, or w 0), without its digits one by one:
// false, leaving *v, for the rare one that lies so near a halfway point
// that only its digits settle it (decimal_to_double() of them does).
bool short_to_double(bool neg, uint64_t w, int k, int32_t q, double *v);
bool short_to_float(bool neg, uint64_t w, int k, int32_t q, float *v);

} // namespace valio

#endif
