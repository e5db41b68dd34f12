// SPDX-License-Identifier: MIT
// The stream form of ask is checked as ask is.
// expect: code<4>
// expect gcc: {"d"}
// expect clang: specification<'d'>
// expect gcc: {"int16_t"}
// expect clang: wants<'i', 'n', 't', '1', '6', '_',
// expect: given<int>
// reason: the variable is not of the type the code wants
#include <stdio.h>

#include "valio/valio.hpp"

int f()
{
	int n = 0;
	return valio::fask<"d">(stdin, stderr, "N", n, 14.0);
}
