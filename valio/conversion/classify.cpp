// SPDX-License-Identifier: MIT
#include <stdio.h>

#include "conversion/conversion.h"
#include "valio.h"

namespace valio {

using detail::code_of;

// The line "cf ERROR" on out when the code names no type; the code.
int8_t report(FILE *out, int8_t code)
{
	if (code < 0)
		fputs("cf ERROR\n", out);
	return code;
}

// cf() on a given stream: the value type code, and the line "cf ERROR" on
// out when the specification names no type.
int8_t report_code(FILE *out, const char *spec)
{
	return report(out, code_of(spec));
}

} // namespace valio

int8_t cf(const char *spec)
{
	return valio::report_code(stdout, spec);
}
