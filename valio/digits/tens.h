/* SPDX-License-Identifier: MIT */
// The tables of powers of ten that engineering notation scales by
// (digits/tens.cpp, written by tests/digits/tens_gen.cpp).
#ifndef VALIO_DIGITS_TENS_H
#define VALIO_DIGITS_TENS_H

#include <stdint.h>

namespace valio {

// 10^k as doubles from 10^TENS_LO to 10^TENS_HI (exact from 10^0 to 10^22),
// and beyond those to 10^TENS_WIDE_HI with a 64-bit significand, sig * 2^exp.
constexpr int TENS_LO = -308;
constexpr int TENS_HI = 308;
constexpr int TENS_WIDE_HI = 324;
struct wide_ten {
	uint64_t sig;
	int16_t exp;
};
extern const double tens[TENS_HI - TENS_LO + 1];
extern const wide_ten tens_wide[TENS_WIDE_HI - TENS_HI];

// ten_floors[k - FLOORS_LO] is the least double x with floor(log10(x)) = k
// as x86-64's glibc gives it, k from FLOORS_LO to TENS_HI.
constexpr int FLOORS_LO = -323;
extern const double ten_floors[TENS_HI - FLOORS_LO + 1];

} // namespace valio

#endif
