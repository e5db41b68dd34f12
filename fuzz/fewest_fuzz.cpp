// The kit's fewest decimals and engineering notation against the plain rule
// that writes each precision with the C library and reads it back with
// strtod.  Input:
// eight bytes of a double's bits (or the first four of a float's), then one
// byte choosing the letter, the type and the buffer's capacity.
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
	// Mostly the full buffer, sometimes one too small for some texts.
	size_t cap =
	        pick & 0x80 ? (pick >> 4 & 7) * 6 + (size > 9 ? data[9] % 6 : 0) : cases::DEC_BUF;
	double v;
	if (single) {
		float f;
		uint32_t b = static_cast<uint32_t>(bits);
		memcpy(&f, &b, sizeof f);
		v = f;
	} else {
		memcpy(&v, &bits, sizeof v);
	}
	std::string why;
	if (!cases::same(v, single, letter, cap, why) || !cases::shown(v, single, letter, why)) {
		fprintf(stderr, "differs from the reference: %s\n", why.c_str());
		abort();
	}
	return 0;
}
