// SPDX-License-Identifier: MIT
// A real under a caller's e, E, f, F, g or G directive: the kit's writer
// against the C library's printf, and what vpr shows against what it showed
// when the C library wrote the text.  Input: eight bytes of a double's bits
// (the first four a float's when the float bit is set), then one byte
// choosing the letter, the float and the flag "#", one for the flags
// "-", "+", " ", "0" and whether a width and a precision are given, two
// for the width and two for the precision (each up to 999).  A precision
// byte pair of 0xffff asks for the place just before the exact decimal's
// last digit, a tie wherever the value has a fraction.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "real_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 14)
		return 0;
	uint64_t bits;
	memcpy(&bits, data, sizeof bits);
	uint8_t pick = data[8], flags = data[9];
	char letter = rc::letters[pick % 6];
	bool single = pick & 8;
	double v;
	if (single) {
		float f;
		uint32_t b = static_cast<uint32_t>(bits);
		memcpy(&f, &b, sizeof f);
		v = f;
	} else {
		memcpy(&v, &bits, sizeof v);
	}
	std::string fl;
	if (flags & 1)
		fl += '-';
	if (flags & 2)
		fl += '+';
	if (flags & 4)
		fl += ' ';
	if (pick & 16)
		fl += '#';
	if (flags & 8)
		fl += '0';
	unsigned w = (data[10] | static_cast<unsigned>(data[11]) << 8);
	unsigned p = (data[12] | static_cast<unsigned>(data[13]) << 8);
	int width = flags & 16 ? static_cast<int>(w % 1000) : -1;
	int prec = p == 0xffff  ? rc::before_last(v, letter)
	           : flags & 32 ? static_cast<int>(p % 1000)
	                        : -1;
	std::string spec = rc::spec_of(fl.c_str(), width, prec, letter);
	std::string got = rc::kit(spec, v), want = rc::printed(spec, v);
	if (got != want) {
		fprintf(stderr, "%s of %a: %s\n  printf: %s\n", spec.c_str(), v, got.c_str(),
		        want.c_str());
		abort();
	}
	if (single)
		spec.erase(spec.size() - 2, 1); // a float's specification has no "l"
	got = rc::shown(spec, v, single);
	want = rc::shown_before(spec, v, single);
	if (got != want) {
		fprintf(stderr, "shown under %s of %a: %s\n  before: %s\n", spec.c_str(), v,
		        got.c_str(), want.c_str());
		abort();
	}
	return 0;
}
