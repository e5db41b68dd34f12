// SPDX-License-Identifier: MIT
// Asks for a text and then for a number, as a program of the kit's user
// would, and shows both answers.
#include <stdint.h>

#include "valio/valio.h"

int main()
{
	char name[40] = "plate";
	int16_t count = 0;
	vin("Name", name, "s", 0, "");
	vin("Count", &count, "d", 3, "");
	vpr("Name", name, "s\n");
	vpr("Count", &count, "d\n");
	return 0;
}
