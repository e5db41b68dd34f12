/*
 * Classifies a specification by returning valio::vcf's result unchanged, with stdout as its
 * stream.
 */
#include <stdio.h>

#include "kit.h"
#include "valio.h"

int8_t cf(const char *spec)
{
	return valio::vcf(stdout, spec);
}
