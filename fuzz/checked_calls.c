/* SPDX-License-Identifier: MIT */
/* VIN and VPR as a C11 program writes them, for the fuzz targets, which are
 * C++ and cannot expand them: a variable of the type that the code stands
 * for (a char array of size bytes for a text, the value's own block) on the
 * streams given, which stand in for stdin and stdout during the call. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "checked_calls.h"
#include "valio/valio.h"

/* The macro on a variable of the type, its value copied in from value and,
 * when the call may store one, back out. */
#define ON_VARIABLE(type, call)                                                                    \
	do {                                                                                       \
		type var;                                                                          \
		memcpy(&var, value, sizeof var);                                                   \
		r = call;                                                                          \
		memcpy(value, &var, sizeof var);                                                   \
	} while (0)

#define ON_TYPE(type_code, call)                                                                   \
	switch (type_code) {                                                                       \
	case VALIO_CHAR: ON_VARIABLE(char, call); break;                                           \
	case VALIO_INT8: ON_VARIABLE(int8_t, call); break;                                         \
	case VALIO_UINT8: ON_VARIABLE(uint8_t, call); break;                                       \
	case VALIO_INT16: ON_VARIABLE(int16_t, call); break;                                       \
	case VALIO_UINT16: ON_VARIABLE(uint16_t, call); break;                                     \
	case VALIO_INT32: ON_VARIABLE(int32_t, call); break;                                       \
	case VALIO_UINT32: ON_VARIABLE(uint32_t, call); break;                                     \
	case VALIO_FLOAT: ON_VARIABLE(float, call); break;                                         \
	case VALIO_DOUBLE: ON_VARIABLE(double, call); break;                                       \
	default: ON_VARIABLE(long long, call); break;                                              \
	}

int checked_show(FILE *out, const char *name, void *value, int type, size_t size, const char *spec)
{
	FILE *saved = stdout;
	int r;
	stdout = out;
	if (type == VALIO_TEXT) {
		char(*text)[size] = value;
		r = VPR(name, *text, spec);
	} else {
		ON_TYPE(type, VPR(name, var, spec));
	}
	stdout = saved;
	return r;
}

int checked_ask(FILE *in, FILE *out, const char *prompt, void *value, int type, size_t size,
                const char *spec, double def, const char *unit)
{
	FILE *saved_in = stdin, *saved_out = stdout;
	int r;
	stdin = in;
	stdout = out;
	if (type == VALIO_TEXT) {
		char(*text)[size] = value;
		r = VIN(prompt, *text, spec, def, unit);
	} else {
		ON_TYPE(type, VIN(prompt, var, spec, def, unit));
	}
	stdin = saved_in;
	stdout = saved_out;
	return r;
}
