/* SPDX-License-Identifier: MIT */
/* Checked calls whose constant specification the compiler can check.  Each
 * line marked "warns" must draw one warning, and no other line any. */
#include "valio/valio.h"

int checked(void);

int checked(void)
{
	int16_t n = 0;
	int i = 0;
	long l = 0;
	uint8_t u = 0;
	float f = 0;
	double d = 0;
	char c = 0;
	char name[20] = "";
	char text[40] = "";
	const char *unit = "mm";
	char *p = text;
	int r = 0;
	r += VIN("n", n, "d", 14, "");
	r += VIN("i", i, "ld", 0, "");
	r += VIN("u", u, "hu", 0, "");
	r += VIN("f", f, "%8.3f", 0, "");
	r += VIN("d", d, "lf", 0, "mm");
	r += VIN("c", c, "c", 65, "");
	r += VIN("t", text, "s", 0, "");
	r += VPR("n", n, "d\n");
	r += VPR("t", text, "%10s\n");
	r += VPR("name", name, "s\n");
	r += VPR("unit", unit, "s\n");
	r += VPR("p", p, "%-8s|");
	r += VIN("i", i, "d", 14, "");      /* warns: "d" */
	r += VIN("n", n, "ld", 14, "");     /* warns: "ld" */
	r += VPR("n", n, "d kg\n");         /* warns: "d kg\n" */
	r += VPR("l", l, "ld");             /* warns: "ld" */
	r += VIN("name", name, "s", 0, ""); /* warns: "s" */
	r += VPR("d", d, "f");              /* warns: "f" */
	r += VIN("f", f, "lf", 0, "");      /* warns: "lf" */
	r += VIN("p", p, "s", 0, "");       /* warns: "s" */
	r += VPR("unit", unit, "d");        /* warns: "d" */
	return r;
}
