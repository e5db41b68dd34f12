/*
 * Shows through vfpr() on stdout, dropping the byte count or -1.
 */
#include <stdio.h>

#include "valio.h"

void vpr(const char *name, const void *value, const char *spec)
{
	vfpr(stdout, name, value, spec);
}
