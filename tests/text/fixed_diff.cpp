// SPDX-License-Identifier: MIT
// A caller's fixed notation in integers against the reference rounding of
// the exact decimal (fixed_ref.h), at every precision from 0 to 21: random
// doubles of every binary exponent up to 2^66, the ties of every precision
// (an odd integer over 2^(p + 1)) and their neighbours, and the edges of
// the integers' reach: 2^53, 2^64 and the magnitudes about 2^-75, below
// which a value rounds to 0 at every precision the integers take.  Exits 1
// on differences, the first of which it prints.
//
//   fixed_diff [step]   checks every step-th case of each run (default 1)
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <random>
#include <string>

#include "fixed_ref.h"

namespace {

constexpr int PRECS = 22;
uint64_t checked = 0;
int failures = 0;
uint64_t step = 1, seen = 0;

void check(double v, int prec)
{
	if (seen++ % step)
		return;
	std::string why;
	++checked;
	if (!fixed_ref::alike(v, prec, why) && ++failures <= 10)
		fprintf(stderr, "%s\n", why.c_str());
}

void every_precision(double v)
{
	for (int p = 0; p < PRECS; ++p) {
		check(v, p);
		check(-v, p);
	}
}

double of_bits(uint64_t b)
{
	double d;
	memcpy(&d, &b, sizeof d);
	return d;
}

// The n doubles on each side of v, v among them.
void around(double v, int n)
{
	double lo = v, hi = v;
	for (int i = 0; i < n; ++i) {
		every_precision(lo);
		every_precision(hi);
		lo = nextafter(lo, 0);
		hi = nextafter(hi, INFINITY);
	}
}

} // namespace

int main(int argc, char **argv)
{
	if (argc > 1)
		step = strtoull(argv[1], nullptr, 10);
	if (step == 0)
		step = 1;
	std::mt19937_64 rng(20261222);
	// Random significands of every binary exponent from the subnormals up
	// to 2^66.
	for (uint64_t biased = 0; biased <= 1023 + 66; ++biased)
		for (int i = 0; i < 200; ++i)
			every_precision(
			        of_bits(biased << 52 | (rng() & ((uint64_t{1} << 52) - 1))));
	// The ties of each precision: an odd integer over 2^(p + 1), and the
	// doubles next to it.
	for (int p = 0; p < 20; ++p)
		for (int i = 0; i < 400; ++i) {
			uint64_t odd = (rng() >> (11 + rng() % 52)) | 1;
			double v = ldexp(static_cast<double>(odd), -(p + 1));
			for (double x : {v, nextafter(v, 0), nextafter(v, INFINITY)}) {
				check(x, p);
				check(-x, p);
			}
		}
	// The edges of the integers' reach, and small numbers at each place.
	for (double v : {0x1p53, 0x1p64, 0x1p-75, 0x1p-74, 0x1p-76, 5e-20, 0.5, 1.0, 9.5, 0.05})
		around(v, 64);
	for (double v : {0.0, 1e-300, 4.9e-324, 0.125, 2.5, 1234.5678, 0.1, 999999.9999995,
	                 9007199254740991.5, 18446744073709549568.0})
		every_precision(v);
	for (int k = -30; k <= 20; ++k)
		around(pow(10.0, k), 8);
	printf("%llu cases, %d differences\n", static_cast<unsigned long long>(checked), failures);
	return failures ? 1 : 0;
}
