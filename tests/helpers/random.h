/* SPDX-License-Identifier: MIT */
// The seeded generator of the tests: splitmix64 (Steele, Lea and Flood,
// "Fast splittable pseudorandom number generators", 2014), small, fast and
// the same sequence on every machine, so that a failure comes back with
// its seed.
#ifndef VALIO_TEST_RANDOM_H
#define VALIO_TEST_RANDOM_H

#include <stdint.h>

namespace test_random {

struct splitmix64 {
	uint64_t s;
	uint64_t next()
	{
		uint64_t z = (s += 0x9e3779b97f4a7c15ull);
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
		z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
		return z ^ (z >> 31);
	}
	uint64_t operator()() { return next(); }
	// 0 to n - 1 (n > 0).
	uint64_t below(uint64_t n) { return next() % n; }
	// lo to hi, both included (lo <= hi).
	int in(int lo, int hi)
	{
		return lo + static_cast<int>(below(static_cast<uint64_t>(hi - lo + 1)));
	}
};

} // namespace test_random

#endif
