/* SPDX-License-Identifier: MIT */
// A whole C string through the kit's reader of numbers (read_number() and
// decimal_to_double()), as a line of vin reads a double: the reader tests'
// way to the kit's rounding of a text of any length.
#ifndef VALIO_KIT_READ_H
#define VALIO_KIT_READ_H

#include <string.h>

#include "digits/text_to_real.h"
#include "read/read.h"

namespace kit_read {

inline double text_to_double(const char *s)
{
	valio::digit_string d;
	valio::scan_number(s, strlen(s), &d);
	return valio::decimal_to_double(d);
}

} // namespace kit_read

#endif
