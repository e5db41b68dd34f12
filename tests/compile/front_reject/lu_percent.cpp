// SPDX-License-Identifier: MIT
// A lone "%" after the directive is a second one.
// expect: code<7>
// reason: two directives
#include <stdio.h>

#include "valio/valio.hpp"

int f(uint32_t n)
{
	return valio::fshow<"%lu %">(stdout, "n", n);
}
