// SPDX-License-Identifier: MIT
// Every float in a set of ranges, under f, e and g, through the kit's
// search and engineering notation and through the references (the plain
// rule of the fewest decimals from the C library, the old engineering
// arithmetic): the outputs must agree byte for byte.  The ranges are runs of
// consecutive floats where the arithmetic has its edges: the tolerance of
// 1e-9, the point (2^-6) above which a float must read back as itself,
// whole binades around 1 and 1000, the end of the exact integers, and the
// powers of ten that engineering notation splits at.  Three threads share
// each run.  Exits 1 on the first differences, which it prints.
//
//   fewest_sweep [step]   checks every step-th float of each run (default 1,
//                         64 in a sanitized build)
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <string>
#include <thread>

#include "fewest_cases.h"

namespace {

struct range {
	float from;
	uint32_t count; // consecutive floats from `from` upwards
};

#ifdef VALIO_SANITIZE
constexpr uint32_t SCALE = 64; // a sanitized build checks a sample
#else
constexpr uint32_t SCALE = 1;
#endif

const range ranges[] = {
        {1e-9f, 1u << 19}, {0x1p-7f, 1u << 20},  {0x1p-6f, 1u << 19}, {1.0f, 1u << 20},
        {0.1f, 1u << 18},  {999.0f, 1u << 18},   {0x1p23f, 1u << 17}, {0x1p24f, 1u << 15},
        {1e-5f, 1u << 17}, {99999.0f, 1u << 17},
};

constexpr uint32_t THREADS = 3;

std::atomic<int> failures{0};
std::atomic<uint64_t> checked{0};

// The floats from + i of a run for i from begin below end, every step-th
// (begin a multiple of step).
void sweep(uint32_t from, uint32_t begin, uint32_t end, uint32_t step)
{
	std::string why;
	uint64_t n = 0;
	for (uint32_t i = begin; i < end && failures < 10; i += step) {
		float f;
		uint32_t b = from + i;
		memcpy(&f, &b, sizeof f);
		// Odd steps show the value negative: the sign changes nothing else.
		float v = i & 1 ? -f : f;
		for (char l : {'f', 'e', 'g'}) {
			++n;
			// Under e only vpr's text asks a search: that of its
			// mantissa in engineering notation.
			if (l == 'e' ? !cases::shown(v, true, l, why)
			             : !cases::same(v, true, l, why)) {
				fprintf(stderr, "%s\n", why.c_str());
				++failures;
			}
		}
	}
	checked += n;
}

} // namespace

int main(int argc, char **argv)
{
	uint32_t step = SCALE;
	if (argc > 1)
		step = static_cast<uint32_t>(strtoul(argv[1], nullptr, 10));
	if (step == 0)
		step = 1;
	for (const range &r : ranges) {
		uint32_t from;
		memcpy(&from, &r.from, sizeof from);
		// Each thread's share starts at a multiple of step, so that
		// the floats checked are those of one thread.
		uint32_t at[THREADS + 1];
		for (uint32_t k = 0; k <= THREADS; ++k) {
			uint64_t x = uint64_t{r.count} * k / THREADS;
			x = (x + step - 1) / step * step;
			at[k] = static_cast<uint32_t>(x < r.count ? x : r.count);
		}
		std::thread t[THREADS - 1];
		for (uint32_t k = 1; k < THREADS; ++k)
			t[k - 1] = std::thread(sweep, from, at[k], at[k + 1], step);
		sweep(from, at[0], at[1], step);
		for (std::thread &x : t)
			x.join();
	}
	printf("%llu checks, %d differences\n", static_cast<unsigned long long>(checked.load()),
	       failures.load());
	return failures ? 1 : 0;
}
