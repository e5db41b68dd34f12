/* SPDX-License-Identifier: MIT */
// VIN and VPR on given streams (checked_calls.c), for a variable of the type
// that type stands for (-1: long long, which has none) held in value; a
// text is a char array of size bytes.
#ifndef FUZZ_CHECKED_CALLS_H
#define FUZZ_CHECKED_CALLS_H

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

int checked_show(FILE *out, const char *name, void *value, int type, size_t size, const char *spec);
int checked_ask(FILE *in, FILE *out, const char *prompt, void *value, int type, size_t size,
                const char *spec, double def, const char *unit);

#ifdef __cplusplus
}
#endif

#endif
