// SPDX-License-Identifier: MIT
// An 8-bit specification into a 16-bit variable.
// expect: code<2>
// expect gcc: {"hd"}
// expect clang: specification<'h', 'd'>
// expect gcc: {"int8_t"}
// expect clang: wants<'i', 'n', 't', '8', '_', 't'>
// expect gcc: given<short int>
// expect clang: given<short>
// reason: the variable is not of the type the code wants
// letters: h, d
#include "valio/valio.hpp"

void f()
{
	int16_t n;
	valio::ask<"hd">("Count", n, 0);
}
