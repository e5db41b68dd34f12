// SPDX-License-Identifier: MIT
// A C++ program on the installed kit, found through find_package(valio).
#include <cstdio>

#include <valio/valio.h>
#include <valio/valio.hpp>

static_assert(valio::code<"lf"> == 9);

int main()
{
	float cap = 0;
	uint16_t rpm = 0;
	vin("Capacitance", &cap, "e", 0.001, "F");
	vpr("Capacitance", &cap, "e F\n");
	vin("Speed", &rpm, "u", 1500.0, "rpm");
	vpr("Speed", &rpm, "u rpm\n");
	std::printf("code of hd: %d\n", cf("hd"));
	int32_t total = 100000;
	valio::show<"ld\n">("Total", total);
	vpr("Bad", &rpm, "x");
	return 0;
}
