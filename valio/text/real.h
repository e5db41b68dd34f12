/* SPDX-License-Identifier: MIT */
// A real under a directive with e, E, f, F, g or G, as printf writes it
// (text/real.cpp), and the test for an exponent that needs no digits.
#ifndef VALIO_TEXT_REAL_H
#define VALIO_TEXT_REAL_H

#include <stddef.h>
#include <stdint.h>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/decimal.h"
#include "digits/write.h"

namespace valio {

// A real laid out as printf lays it out (its exact digits, the sign, the
// point, the exponent, the zeros and blanks of the field) before a
// character is written, so that its length and whether it holds an
// exponent are known first.  A value that is not finite is inf or nan (INF,
// NAN under E, F, G), with the sign of its bit, never padded with zeros.
struct real_text {
	exact::decimal dec; // the digits, unless held by hi and lo
	bool in_integers;   // f with the integer part hi and the frac decimals lo
	uint64_t hi, lo;
	const char *word; // "inf" or "nan" in its case for a value not finite
	char sign;        // '-', '+', ' ' or none
	char letter;      // 'e' or 'E' in the exponent form, else none
	bool point;
	int x;         // the exponent
	int first;     // the place of the first digit before the point
	size_t lead;   // digits before the point
	size_t frac;   // digits after it
	size_t before; // blanks before the sign
	size_t zeros;  // zeros after the sign
	size_t after;  // blanks after the number
	size_t length; // the whole text, separators not counted
};
// Lays out v under the directive d into t.
void plan_real(real_text &t, const directive &d, double v);
// Appends the planned text, with separators in the digits and zeros before
// the point when grouped.
void put_real(text_buffer &b, const real_text &t, bool grouped);

// Whether printf writes v with an exponent under the letter at p
// significant digits, known without its digits: a finite v always under e
// and E; under g and G when |v| >= 10^p (p <= 19, exact as a double) or,
// zero aside, |v| < 9e-5, where no rounding reaches 0.0001.  False for a
// value not finite, under f and F, and wherever only the digits can tell.
inline bool exponent_at(double v, char letter, int p)
{
	double m = __builtin_fabs(v);
	if (!(m <= __DBL_MAX__) || (letter | 0x20) == 'f')
		return false;
	if ((letter | 0x20) == 'e' || (m > 0 && m < 9e-5))
		return true;
	return p < 20 && m >= static_cast<double>(detail::powers_of_ten.p[p]);
}

} // namespace valio

#endif
