/* SPDX-License-Identifier: MIT */
// The fewest decimals of a real: the search that shows a real with no more
// decimals than it needs (vdec, text/fewest.cpp), the writer of its fixed
// notation (text/fixed.cpp), and a real under a specification without "%"
// (put_fewest, text/text.cpp).
#ifndef VALIO_TEXT_FEWEST_H
#define VALIO_TEXT_FEWEST_H

#include <stddef.h>
#include <stdint.h>

#include "digits/binary_form.h"
#include "digits/buffer.h"

namespace valio {

// How close to the value a real's fewest decimals must read back.
constexpr double FEWEST_TOLERANCE = 1e-9;

// A number in fixed notation as integers: hi + lo / 10^p, lo < 10^p.
struct fixed_digits {
	uint64_t hi, lo;
	int p;
};

// The fewest decimals of v, a value of type T (float or double), under f.
// Precondition: v finite, FEWEST_TOLERANCE <= |v| < 2^53 (the others take 0
// decimals at once: no_decimals_tried()).  Result: the smallest p in 0..9 at
// which "%.<p>f" of v reads back strictly within FEWEST_TOLERANCE of v (a
// float: as the same float; at p = 9 every such v does), and |v| rounded at
// it, hi + lo / 10^p.  vpr's fixed notation.
template <class T> fixed_digits vdec(double v);
// vdec() of |v| = sig * 2^exp, given as its own type's significand of
// ieee<T>::DIGITS bits (top bit set) and exponent, exp <= 0, as engineering
// notation finds its mantissa (rounding::integers_from()).
template <class T> fixed_digits vdec_exact(uint64_t sig, int exp);

// The fewest significant digits under g.  Precondition: 9e-5 <= |v| < 10^10.
// Result: prec, 0 or 2..10 (10 when none up to 9 passes), exponent, whether
// "%.<prec>g" writes the exponent form, and if not the digits of its text,
// with the trailing zeros of the decimals dropped.
struct general_digits {
	fixed_digits text;
	int prec;
	bool exponent;
};
template <class T> general_digits vdec_general(double v);

// Whether the fewest decimals of v under the letter are 0 before any is
// tried: v is not finite, |v| < FEWEST_TOLERANCE, or under f |v| >= 2^53,
// an integer that %.0f writes exactly.
inline bool no_decimals_tried(double v, char letter)
{
	double m = __builtin_fabs(v);
	return !(m <= __DBL_MAX__) || m < FEWEST_TOLERANCE ||
	       ((letter | 0x20) == 'f' && !(m < 0x1p53));
}

// Appends f in fixed notation, "-" first when neg, the integer part with
// thousands separators, and room for tail characters after it.
// Result: where the tail goes, or nullptr, b over, when the whole does not
// fit.
char *put_fixed(text_buffer &b, bool neg, const fixed_digits &f, size_t tail = 0);

// Appends v, a value of type T, under a specification without "%" whose
// real letter is conv, with the fewest decimals; in engineering notation
// where the text would hold an exponent.
template <class T> void put_fewest(text_buffer &b, char conv, double v);

} // namespace valio

#endif
