/* A C program on the installed kit, built with pkg-config. */
#include <stdio.h>

#include <valio/valio.h>

int main(void)
{
	double len = 0;
	int32_t count = 0;
	vin("Length", &len, "lf", 2.5, "mm");
	vpr("Length", &len, "lf mm\n");
	vin("Count", &count, "ld", 1000.0, "");
	vpr("Count", &count, "ld\n");
	printf("code of lu: %d\n", cf("lu"));
	cf("x");
	return 0;
}
