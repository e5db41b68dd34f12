#include <stdio.h>

#include "internal/kit.h"
#include "valio.h"

namespace valio {

// cf() on a given stream: the value type code, and the line "cf ERROR" on
// out when the specification names no type.
int8_t report_code(FILE *out, const char *spec)
{
	int8_t code = code_of(spec);
	if (code < 0)
		fputs("cf ERROR\n", out);
	return code;
}

} // namespace valio

int8_t cf(const char *spec)
{
	return valio::report_code(stdout, spec);
}
