// SPDX-License-Identifier: MIT
// The engineering notation's decimal exponent and mantissa, from the kit's
// exact integers, against the reference copies of the first exact integers
// and of the arithmetic before them (log10, pow, powl and long double
// products), and the whole text against the reference's.  Input: eight
// bytes of a double's bits (or the first four of a float's), then one byte
// whose lowest bit chooses the float variant.  The arithmetic before the
// integers is the kit's old behaviour on x86-64 with glibc, where the
// fuzzing runs.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "settle_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 9)
		return 0;
	uint64_t bits;
	memcpy(&bits, data, sizeof bits);
	bool single = (data[8] & 1) != 0;
	double v;
	if (single) {
		float f;
		uint32_t b = static_cast<uint32_t>(bits);
		memcpy(&f, &b, sizeof f);
		v = f;
	} else {
		memcpy(&v, &bits, sizeof v);
	}
	if (!isfinite(v))
		return 0;
	std::string why;
	if (v != 0 && !settle_check::alike(fabs(v), single, why)) {
		fprintf(stderr, "differs from the reference: %s\n", why.c_str());
		abort();
	}
	char a[valio::detail::TEXT_MAX], b[valio::detail::TEXT_MAX];
	valio::text_buffer ba(a, sizeof a), bb(b, sizeof b);
	bool ra = ref::eng(ba, v, single), rb = (single ? valio::put_engineering<float>(bb, v)
	                                                : valio::put_engineering<double>(bb, v));
	if (ra != rb || strcmp(a, b) != 0) {
		fprintf(stderr, "%a %s: %s wanted %s\n", v, single ? "float" : "double", b, a);
		abort();
	}
	return 0;
}
