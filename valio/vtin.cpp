#include <stdio.h>

#include "kit.h"
#include "valio.h"

// vfin() for a variable of a known type and size (the VIN macro passes
// them): a specification whose code does not fit the variable is refused
// like any other unusable one, before anything is read or stored.  A
// specification that names no type is left to vfin(), which reports it.
int vtin(FILE *in, FILE *out, const char *prompt, void *value, int8_t type, size_t size,
         const char *spec, double def, const char *unit)
{
	using namespace valio;
	int8_t code = vcode(spec);
	if (code < 0 || vfits(code, type, size))
		return vfin(in, out, prompt, value, spec, def, unit);
	if (out) {
		fputs(prompt ? prompt : "", out);
		fputs(" [VIN ERROR\n", out);
	}
	return -2;
}
