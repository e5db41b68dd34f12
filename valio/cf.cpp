#include <stdio.h>

#include "valio.h"
#include "vcode.h"

int8_t cf(const char *spec)
{
	int8_t code = valio::vcode(spec);
	if (code < 0)
		puts("cf ERROR");
	return code;
}
