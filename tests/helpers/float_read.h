/* SPDX-License-Identifier: MIT */
// A text read into a float as the kit reads a line into a float variable:
// the one number reader, then the single rounding to binary32.  The kit
// has no text-to-float routine of its own beyond this pair.
#ifndef TESTS_FLOAT_READ_H
#define TESTS_FLOAT_READ_H

#include <string.h>

#include "digits/text_to_real.h"
#include "read/read.h"

inline float kit_text_to_float(const char *s)
{
	valio::digit_string d;
	valio::scan_number(s, strlen(s), &d);
	return valio::decimal_to_float(d);
}

#endif
