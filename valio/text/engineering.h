/* SPDX-License-Identifier: MIT */
// Engineering notation, "mantissa E exponent" with the exponent a multiple
// of three (text/engineering.cpp), and the one decision of when a real is
// shown in it.
#ifndef VALIO_TEXT_ENGINEERING_H
#define VALIO_TEXT_ENGINEERING_H

#include "digits/binary_form.h"
#include "digits/buffer.h"

namespace valio {

// Appends a finite real v, a value of type T, in engineering notation, the
// mantissa with the fewest decimals.  Result: false, b over, when it does
// not fit.
template <class T> bool put_engineering(text_buffer &b, double v);
// floor(log10(x)) of a positive finite x, as x86-64's glibc gives it.
int ten_exponent(double x);
// The mantissa m, 1 <= m < 1000, a value of type T as exact integers, and
// the power of ten *exp, a multiple of three, with mag ~ m * 10^*exp, of a
// positive finite magnitude, computed as a 64-bit significand computes it.
template <class T> rounding::binary_form eng_settle(double mag, int *exp);

} // namespace valio

#endif
