// The stream form of show is checked as show is.
// expect: {"s\012"}
// expect: code<1>
// expect: given<char [8]>
#include <stdio.h>

#include "valio/valio.hpp"

int f()
{
	char name[8] = "";
	return valio::fshow<"s\n">(stderr, "name", name);
}
