/* SPDX-License-Identifier: MIT */
/* A C program on the installed kit, built with pkg-config. */
#include <stdio.h>

#include <valio/valio.h>

int main(int argc, char **argv)
{
	double len = 0;
	int32_t count = 0;
	vin("Length", &len, "lf", 2.5, "mm");
	vpr("Length", &len, "lf mm\n");
	vin("Count", &count, "ld", 1000.0, "");
	vpr("Count", &count, "ld\n");
	printf("code of lu: %d\n", cf("lu"));
	cf("x");

	/* A value's text into a buffer, a question on another stream, and the
	 * checked calls with the variable itself. */
	char line[64];
	int n = vfmt(line, sizeof line, "Total", &len, "%.1lf mm");
	printf("vfmt %d: %s\n", n, line);
	int16_t parts = 0;
	int got = VIN("Parts", parts, "d", 4, "");
	printf("\nVIN gave %d\n", got);
	VPR("Parts", parts, "d\n");
	/* A specification only known when the program runs: refused then. */
	const char *spec = argc > 1 ? argv[1] : "d\n";
	printf("VPR of a 32-bit variable under d: %d\n", VPR("Count", count, spec));
	return 0;
}
