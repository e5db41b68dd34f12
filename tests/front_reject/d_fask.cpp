// The stream form of ask is checked as ask is.
// expect: {"d"}
// expect: code<4>
// expect: {"int16_t"}
// expect: given<int>
#include <stdio.h>

#include "valio/valio.hpp"

int f()
{
	int n = 0;
	return valio::fask<"d">(stdin, stderr, "N", n, 14.0);
}
