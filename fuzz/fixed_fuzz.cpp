// SPDX-License-Identifier: MIT
// A caller's fixed notation in integers against the reference rounding of
// the exact decimal (fixed_ref.h), grouped and not.  Input: eight bytes of
// a double's bits, then one byte whose value modulo 24 is the precision.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fixed_ref.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 9)
		return 0;
	double v;
	memcpy(&v, data, sizeof v);
	if (!isfinite(v))
		return 0;
	std::string why;
	if (!fixed_ref::alike(v, data[8] % 24, why)) {
		fprintf(stderr, "differs from the reference: %s\n", why.c_str());
		abort();
	}
	return 0;
}
