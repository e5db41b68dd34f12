// SPDX-License-Identifier: MIT
// The engineering notation's decimal exponent and mantissa, as the kit
// now finds them from exact integers, against the reference copies of the
// first exact integers and of the arithmetic before them (log10, pow, powl
// and products in a long double) over millions of magnitudes: runs of
// consecutive floats around every power of ten of the float range, whole
// binades of floats, every subnormal float, the doubles around every power
// of ten and every threshold of the exponent, random doubles and random
// subnormal doubles.  The arithmetic before the integers is the kit's old
// behaviour on x86-64 with glibc only; elsewhere the program says so and
// checks against the first integers alone.  Exits 1 on differences, the
// first of which it prints.
//
//   engineering_diff [step]   checks every step-th magnitude of each run
//                             (default 1)
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fewest_cases.h"
#include "settle_check.h"

namespace {

uint64_t checked = 0;
int failures = 0;

void check(double mag, bool single)
{
	std::string why;
	++checked;
	if (!settle_check::alike(mag, single, why) && ++failures <= 10)
		fprintf(stderr, "%s\n", why.c_str());
}

// count consecutive floats from the bits of `from` upwards, every step-th.
void floats(uint32_t from, uint32_t count, uint32_t step)
{
	for (uint32_t i = 0; i < count; i += step) {
		uint32_t b = from + i;
		float f;
		memcpy(&f, &b, sizeof f);
		if (f > 0 && f <= FLT_MAX)
			check(f, true);
	}
}

void doubles(uint64_t from, uint64_t count, uint64_t step)
{
	for (uint64_t i = 0; i < count; i += step) {
		double d = cases::bits(from + i);
		if (d > 0 && d <= DBL_MAX)
			check(d, false);
	}
}

uint32_t bits_of(float f)
{
	uint32_t b;
	memcpy(&b, &f, sizeof b);
	return b;
}

uint64_t bits_of(double d)
{
	uint64_t b;
	memcpy(&b, &d, sizeof b);
	return b;
}

} // namespace

int main(int argc, char **argv)
{
	if (!settle_check::REFERENCE_HERE)
		printf("the arithmetic before the integers is the kit's old behaviour on x86-64 "
		       "with "
		       "glibc only: checked against the first integers alone\n");
	uint32_t step = 1;
	if (argc > 1)
		step = static_cast<uint32_t>(strtoul(argv[1], nullptr, 10));
	if (step == 0)
		step = 1;
	// Floats: 2^17 around every power of ten of their range, the binades
	// from 2^-1 to 2^10 whole, every subnormal.
	for (int k = -45; k <= 38; ++k) {
		uint32_t at = bits_of(static_cast<float>(pow(10.0, k)));
		uint32_t from = at > (1u << 16) ? at - (1u << 16) : 1;
		floats(from, 1u << 17, step);
	}
	floats(bits_of(0.5f), bits_of(1024.0f) - bits_of(0.5f), step);
	floats(1, 1u << 23, step);
	// Doubles: 2^13 around every power of ten and every threshold of the
	// exponent, 2^22 random ones and 2^20 random subnormals.
	for (int k = valio::FLOORS_LO; k <= valio::TENS_HI; ++k) {
		for (double at : {pow(10.0, k), valio::ten_floors[k - valio::FLOORS_LO]}) {
			uint64_t b = bits_of(at);
			uint64_t from = b > (1u << 12) ? b - (1u << 12) : 1;
			doubles(from, 1u << 13, step);
		}
	}
	// The decimal exponent at both ends of every binade, against a walk
	// over the whole table of its steps, on every target.
	for (uint64_t biased = 0; biased < 2047; ++biased)
		for (uint64_t frac : {uint64_t{biased ? 0u : 1u}, (uint64_t{1} << 52) - 1}) {
			double d = cases::bits(biased << 52 | frac);
			int k = valio::FLOORS_LO - 1;
			while (k < valio::TENS_HI &&
			       d >= valio::ten_floors[k + 1 - valio::FLOORS_LO])
				++k;
			++checked;
			if (valio::ten_exponent(d) != k && ++failures <= 10)
				fprintf(stderr, "%a: ten_exponent %d wanted %d\n", d,
				        valio::ten_exponent(d), k);
		}
	cases::rng r{2024};
	for (uint32_t i = 0; i < (1u << 22); i += step) {
		double d = cases::bits(r.next() >> 1);
		if (d > 0 && d <= DBL_MAX)
			check(d, false);
	}
	for (uint32_t i = 0; i < (1u << 20); i += step)
		check(cases::bits(r.below((uint64_t{1} << 52) - 1) + 1), false);
	printf("%llu magnitudes, %d differences\n", static_cast<unsigned long long>(checked),
	       failures);
	return failures ? 1 : 0;
}
