// SPDX-License-Identifier: MIT
// A 32-bit specification into a 16-bit variable.
// expect: code<6>
// expect gcc: {"ld"}
// expect clang: specification<'l', 'd'>
// expect gcc: {"int32_t"}
// expect clang: wants<'i', 'n', 't', '3', '2', '_', 't'>
// expect gcc: given<short int>
// expect clang: given<short>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f()
{
	int16_t n;
	valio::ask<"ld">("Count", n, 0);
}
