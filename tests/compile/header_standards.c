/* SPDX-License-Identifier: MIT */
/* valio.h in a program of the oldest standards it supports: every routine
 * called as a program of that standard calls it, compiled as C89 to C2x and
 * as C++98 to C++23 (header_standards.cmake).  The checked calls exist from
 * C11 on. */
#include <stdio.h>

#include "valio/valio.h"

int main(void)
{
	char text[40] = "abc";
	int16_t n = 12;
	double d = 2.5;
	char line[80];
	int8_t code = cf("lf");
	const char *why = vwhy("lf Ohm", VALIO_DOUBLE);
	enum valio_answer got = VALIO_READ;

	vin("Count", &n, "d", 14.0, "");
	vpr("d", &d, "lf\n");
	(void)vfmt(line, sizeof line, "d", &d, "lf");
	(void)vfmt(NULL, 0, "d", &d, "lf");
	(void)vfpr(stdout, "n", &n, "d\n");
	got = (enum valio_answer)vfin(stdin, stdout, "Name", text, "s", 0.0, "");
	(void)vtin(stdin, stdout, "Count", &n, VALIO_INT16, sizeof n, "d", 14.0, "");
	(void)vtpr(stdout, "text", text, VALIO_TEXT, sizeof text, "s\n");
#if !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
	(void)VIN("Count", n, "d", 14.0, "");
	(void)VPR("n", n, "d\n");
#endif
	return code + (why[0] != 0) + (got == VALIO_END);
}
