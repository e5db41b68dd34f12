/* SPDX-License-Identifier: MIT */
// A float's or a double's bits, and the real of given bits, by memcpy: the
// tests compare and build reals by their bits, never by a conversion.
#ifndef VALIO_TEST_BITS_H
#define VALIO_TEST_BITS_H

#include <stdint.h>
#include <string.h>

namespace test_bits {

inline uint32_t bits_of(float f)
{
	uint32_t b;
	memcpy(&b, &f, sizeof b);
	return b;
}

inline uint64_t bits_of(double d)
{
	uint64_t b;
	memcpy(&b, &d, sizeof b);
	return b;
}

inline float float_of(uint32_t b)
{
	float f;
	memcpy(&f, &b, sizeof f);
	return f;
}

inline double double_of(uint64_t b)
{
	double d;
	memcpy(&d, &b, sizeof d);
	return d;
}

} // namespace test_bits

#endif
