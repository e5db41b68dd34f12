/* SPDX-License-Identifier: MIT */
/* The same dialogue as divplate, written the plainest way the C library
   allows: the yardstick for what the program costs to run. */
#include <math.h>
#include <stdio.h>

int main(void)
{
	char line[40];
	short n = 14;
	double d = 112.0;
	puts("DIVISION PLATE CALCULATION\n");
	fputs("Number of divisions [14] ? ", stdout);
	fflush(stdout);
	if (fgets(line, sizeof line, stdin) && sscanf(line, "%hd", &n) != 1)
		n = 14;
	fputs("Diameter of mounting circle [112] ? ", stdout);
	fflush(stdout);
	if (fgets(line, sizeof line, stdin) && sscanf(line, "%lf", &d) != 1)
		d = 112.0;
	double r = d * 0.5;
	double a = 360.0 / n;
	double s = sin(a * 0.5 * 0.017453292519943334);
	double x = r * s / (1.0 - s);
	printf("Disk diameter = %lf\n", x * 2.0);
	return fflush(stdout) != 0;
}
