/* SPDX-License-Identifier: MIT */
// A text read into a float as the kit reads a line into a float variable
// (scan_real()), and a zero with the text's sign where it starts with no
// number.  The kit has no text-to-float routine of its own beyond this.
#ifndef TESTS_FLOAT_READ_H
#define TESTS_FLOAT_READ_H

#include <string.h>

#include "read/read.h"
#include "valio.h"

inline float kit_text_to_float(const char *s)
{
	float f;
	if (valio::scan_real(s, strlen(s), &f, VALIO_FLOAT))
		return f;
	return *s == '-' ? -0.0f : 0.0f;
}

#endif
