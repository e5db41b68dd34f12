// SPDX-License-Identifier: MIT
// Writes engineering.txt, the golden data of the engineering notation's
// exponent and mantissa: one case in KEEP of the magnitudes of
// engineering_cases.h, each settled by the kit's arithmetic before its
// exact integers (ref::settle in fewest_ref.h: log10, pow, powl and a
// 64-bit long double), which gives the kit's texts only on x86-64 with
// glibc.  Run once there; the data is then the reference on every target.
// Not part of the build:
//
//   g++ -std=c++20 -O2 -I. -Ivalio -Itests/helpers tests/data/engineering_gen.cpp \
//       build/test/libvalio.a -lm -o engineering_gen
//   ./engineering_gen > engineering.txt
//   tar -cJf tests/data/engineering.tar.xz engineering.txt
//
// Each line: "f" or "d" (float or double), the magnitude's bits, the
// exponent, the mantissa's bits, the bits in hexadecimal of the type.
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "engineering_cases.h"
#include "fewest_ref.h"

constexpr uint64_t KEEP = 397;

int main()
{
	if (!ref::SETTLE_HERE) {
		fprintf(stderr, "the reference holds on x86-64 with glibc only\n");
		return 1;
	}
	uint64_t seen = 0;
	engineering_cases::each(1, [&](double mag, bool single) {
		if (seen++ % KEEP)
			return;
		int e = 0;
		if (single) {
			float m = ref::settle(static_cast<float>(mag), &e);
			printf("f %08" PRIx32 " %d %08" PRIx32 "\n",
			       engineering_cases::bits_of(static_cast<float>(mag)), e,
			       engineering_cases::bits_of(m));
		} else {
			double m = ref::settle(mag, &e);
			printf("d %016" PRIx64 " %d %016" PRIx64 "\n",
			       engineering_cases::bits_of(mag), e, engineering_cases::bits_of(m));
		}
	});
	fprintf(stderr, "%" PRIu64 " magnitudes, one in %" PRIu64 " written\n", seen, KEEP);
	return 0;
}
