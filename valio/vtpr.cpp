#include <stdio.h>

#include "kit.h"
#include "valio.h"

// vfpr() for a variable of a known type and size (the VPR macro passes
// them): a specification whose code does not fit the variable gives the
// error line instead of reading the wrong width.  A specification that
// names no type is left to vfpr(), which reports it.
int vtpr(FILE *out, const char *name, const void *value, int8_t type, size_t size, const char *spec)
{
	using namespace valio;
	int8_t code = vcode(spec);
	if (code < 0 || vfits(code, type, size))
		return vfpr(out, name, value, spec);
	if (out)
		fputs("vpr ERROR\n", out);
	return -1;
}
