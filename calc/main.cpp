#include <signal.h>
#include <stdint.h>
#include <stdio.h>

#include "disk.h"
#include "valio/valio.hpp"

int main()
{
	// A reader that goes away is a failed write, reported like any other.
	// (Windows has no such signal: the write fails there by itself.)
#ifdef SIGPIPE
	signal(SIGPIPE, SIG_IGN);
#endif
	fputs("DIVISION PLATE CALCULATION\n\n", stdout);
	int16_t n;
	double d;
	valio::ask<"d">("Number of divisions", n, 14.0);
	valio::ask<"lf">("Diameter of mounting circle", d, 112.0);

	static const char *const why[] = {
	        "",
	        "the number of divisions must not be 0",
	        "2 divisions give disks of unbounded size",
	        "the disk diameter exceeds the range of a double",
	};
	double dia = 0;
	int bad = disk(n, d, &dia);
	if (!bad)
		printf("Disk diameter = %lf\n", dia);
	if (fflush(stdout) != 0 || ferror(stdout)) {
		fputs("divplate: cannot write standard output\n", stderr);
		return 1;
	}
	if (bad) {
		fprintf(stderr, "divplate: %s\n", why[bad]);
		return 1;
	}
	return 0;
}
