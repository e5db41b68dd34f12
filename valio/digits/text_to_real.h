/* SPDX-License-Identifier: MIT */
// Decimal to binary, correctly rounded: the one exact conversion of a
// number's digits to a double or a float, which both the reading of a line
// and the search for the fewest decimals use.  Its answer is the same bits
// on every target and under every rounding the program may have chosen.
#ifndef VALIO_DIGITS_TEXT_TO_REAL_H
#define VALIO_DIGITS_TEXT_TO_REAL_H

#include <float.h>
#include <stdint.h>

#include "digits/ieee.h"
#include "digits/tens.h"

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

// The decimal, of one digit at least, rounded once to the nearest double
// or float, ties to even: the same bits on every target.  Overflow gives an
// infinity, underflow a zero, both with the decimal's sign.
//
// The method is the Eisel-Lemire algorithm, Clinger's fast path generalised
// as in Lemire's "Number Parsing at a Gigabyte per Second" (2021): the
// first 19 digits times a 128-bit truncated power of five
// (digits/powers_of_five.h) settle almost every rounding; where the
// truncation leaves it open, the digits are compared with the halfway point
// in exact big-integer arithmetic, as Clinger's algorithm M does.
double decimal_to_double(const digit_string &d);
float decimal_to_float(const digit_string &d);

// Clinger's fast path (W. D. Clinger, "How to read floating point numbers
// accurately", 1990): where w has no more bits than the significand and
// 10^|q| is exact in the type (10^22 for a double, 10^10 for a float), w
// 10^q is one multiplication or division of exact operands, which IEEE
// arithmetic rounds once, to nearest with ties to even: the answer itself,
// in far fewer steps than the integers take.  Only where the type's
// arithmetic is carried out in the type itself (FLT_EVAL_METHOD 0; the
// x87's wider registers would round twice), and while the program rounds
// to nearest, which a sum of values the compiler cannot know tells at run
// time: a program may have chosen another rounding.  False, leaving *v,
// where it does not apply.
template <class T> inline bool exact_scaling(uint64_t w, int32_t q, T *v)
{
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
	constexpr int32_t most = sizeof(T) == 8 ? 22 : 10;
	if (w >> (ieee<T>::MANT + 1) || q < -most || q > most)
		return false;
	volatile T smallest = sizeof(T) == 8 ? static_cast<T>(DBL_MIN) : static_cast<T>(FLT_MIN);
	T tiny = smallest;
	if (tiny + T(1) != T(1) - tiny)
		return false;
	auto x = static_cast<T>(w), p = static_cast<T>(tens[(q < 0 ? -q : q) - TENS_LO]);
	*v = q < 0 ? x / p : x * p;
	return true;
#else
	(void)w;
	(void)q;
	(void)v;
	return false;
#endif
}

// The same for the decimal (-1)^neg w 10^q, w an integer of k digits (k at
// most 19, its first digit not 0, or w 0 for a zero), without its digits:
// false, leaving *v, for the rare one that lies so near a halfway point
// that only its digits settle it (decimal_to_double() of them does).
// rounded_short() takes the integers' way; short_to_real() the fast path
// first, where it applies.
bool rounded_short(bool neg, uint64_t w, int k, int32_t q, double *v);
bool rounded_short(bool neg, uint64_t w, int k, int32_t q, float *v);
template <class T> inline bool short_to_real(bool neg, uint64_t w, int k, int32_t q, T *v)
{
	if (exact_scaling(w, q, v)) {
		*v = neg ? -*v : *v;
		return true;
	}
	return rounded_short(neg, w, k, q, v);
}

} // namespace valio

#endif
