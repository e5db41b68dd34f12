// SPDX-License-Identifier: MIT
// A caller's fixed notation as vfmt() shows it against the C library's
// exact rounding (tests/helpers/fixed_check.h).  Input: eight bytes of
// a double's bits, then one byte whose value modulo 24 is the precision.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fixed_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 9)
		return 0;
	double v;
	memcpy(&v, data, sizeof v);
	if (!isfinite(v))
		return 0;
	std::string why;
	if (!fixed_check::alike(v, data[8] % 24, why)) {
		fprintf(stderr, "differs from the reference: %s\n", why.c_str());
		abort();
	}
	return 0;
}
