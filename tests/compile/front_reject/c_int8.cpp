// SPDX-License-Identifier: MIT
// An 8-bit integer is not a character.
// expect: code<0>
// expect gcc: {"c"}
// expect clang: specification<'c'>
// expect gcc: {"char"}
// expect clang: wants<'c', 'h', 'a', 'r'>
// expect: given<signed char>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f()
{
	int8_t b = 0;
	valio::show<"c">("b", b);
}
