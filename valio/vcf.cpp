#include <stdio.h>

#include "kit.h"

namespace valio {

// cf() on a given stream: the value type code, and the line "cf ERROR" on
// out when the specification names no type.
int8_t vcf(FILE *out, const char *spec)
{
	int8_t code = vcode(spec);
	if (code < 0)
		fputs("cf ERROR\n", out);
	return code;
}

} // namespace valio
