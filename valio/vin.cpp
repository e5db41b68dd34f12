/*
 * Asks through vfin() on stdin and stdout, dropping its status result.
 */
#include <stdio.h>

#include "valio.h"

void vin(const char *prompt, void *value, const char *spec, double def, const char *unit)
{
	vfin(stdin, stdout, prompt, value, spec, def, unit);
}
