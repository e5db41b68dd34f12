/* SPDX-License-Identifier: MIT */
// A whole C string through the kit's reading of a real (scan_real(), as a
// line of vin reads a double after its blanks), and a zero with the text's
// sign where it starts with no number: the reader tests' way to the kit's
// rounding of a text of any length.
#ifndef VALIO_KIT_READ_H
#define VALIO_KIT_READ_H

#include <string.h>

#include "read/read.h"
#include "valio.h"

namespace kit_read {

inline double text_to_double(const char *s)
{
	double v;
	if (valio::scan_real(s, strlen(s), &v, VALIO_DOUBLE))
		return v;
	return *s == '-' ? -0.0 : 0.0;
}

} // namespace kit_read

#endif
