/* SPDX-License-Identifier: MIT */
// The magnitudes where the engineering notation's exponent and mantissa are
// checked, in one fixed order: runs of consecutive floats around every
// power of ten of the float range, the float binades from 2^-1 to 2^10
// whole, every subnormal float, the doubles around every power of ten and
// every threshold of the decimal exponent, seeded random doubles and
// random subnormal doubles.  Each positive and finite, a float's value
// when single.
#ifndef VALIO_ENGINEERING_CASES_H
#define VALIO_ENGINEERING_CASES_H

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>

#include "bits.h"
#include "digits/tens.h"
#include "random.h"

namespace engineering_cases {

using test_bits::bits_of;
using test_bits::double_of;

// Calls each(mag, single) for every step-th magnitude of each run.
template <class F> void each(uint32_t step, F &&each)
{
	auto floats = [&](uint32_t from, uint32_t count) {
		for (uint32_t i = 0; i < count; i += step) {
			uint32_t b = from + i;
			float f;
			memcpy(&f, &b, sizeof f);
			if (f > 0 && f <= FLT_MAX)
				each(static_cast<double>(f), true);
		}
	};
	auto doubles = [&](uint64_t from, uint64_t count) {
		for (uint64_t i = 0; i < count; i += step) {
			double d = double_of(from + i);
			if (d > 0 && d <= DBL_MAX)
				each(d, false);
		}
	};
	// Floats: 2^17 around every power of ten of their range, the binades
	// from 2^-1 to 2^10 whole, every subnormal.
	for (int k = -45; k <= 38; ++k) {
		uint32_t at = bits_of(static_cast<float>(pow(10.0, k)));
		floats(at > (1u << 16) ? at - (1u << 16) : 1, 1u << 17);
	}
	floats(bits_of(0.5f), bits_of(1024.0f) - bits_of(0.5f));
	floats(1, 1u << 23);
	// Doubles: 2^13 around every power of ten and every threshold of the
	// exponent, 2^22 random ones and 2^20 random subnormals.
	for (int k = valio::FLOORS_LO; k <= valio::TENS_HI; ++k)
		for (double at : {pow(10.0, k), valio::ten_floors[k - valio::FLOORS_LO]}) {
			uint64_t b = bits_of(at);
			doubles(b > (1u << 12) ? b - (1u << 12) : 1, 1u << 13);
		}
	test_random::splitmix64 r{2024};
	for (uint32_t i = 0; i < (1u << 22); i += step) {
		double d = double_of(r.next() >> 1);
		if (d > 0 && d <= DBL_MAX)
			each(d, false);
	}
	for (uint32_t i = 0; i < (1u << 20); i += step)
		each(double_of(r.below((uint64_t{1} << 52) - 1) + 1), false);
}

} // namespace engineering_cases

#endif
