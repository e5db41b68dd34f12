// SPDX-License-Identifier: MIT
// The kit's fewest decimals and engineering notation against the plain rule
// that writes each precision with the C library and reads it back with
// strtod, and against the kit's old search.  Input: eight bytes of a
// double's bits (or the first four of a float's), then one byte choosing
// the letter and the type; with its high bit set, the value is instead
// taken as an engineering mantissa, from 1 to below 1000, by the bits.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fewest_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 9)
		return 0;
	uint64_t bits;
	memcpy(&bits, data, sizeof bits);
	uint8_t pick = data[8];
	bool single = (pick & 8) != 0;
	char letter = "eEfFgGfg"[pick & 7];
	double v;
	if (pick & 0x80) {
		// A mantissa as engineering notation gives vdec(): a significand
		// of the low 52 bits times 2^k, k from 0 to 9, from 1 to below
		// 1000, and under f alone.
		uint64_t sig = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
		v = ldexp(static_cast<double>(sig), static_cast<int>(bits >> 60) % 10 - 52);
		if (single)
			v = static_cast<float>(v);
		if (!(v < 1000))
			v = 999.5;
		if (pick & 0x40)
			v = -v;
		letter = 'f';
	} else if (single) {
		float f;
		uint32_t b = static_cast<uint32_t>(bits);
		memcpy(&f, &b, sizeof f);
		v = f;
	} else {
		memcpy(&v, &bits, sizeof v);
	}
	std::string why;
	if (!cases::same(v, single, letter, why) || !cases::shown(v, single, letter, why)) {
		fprintf(stderr, "differs from the reference: %s\n", why.c_str());
		abort();
	}
	return 0;
}
