// SPDX-License-Identifier: MIT
// A character is not an 8-bit integer.
// expect: code<2>
// expect gcc: {"hi"}
// expect clang: specification<'h', 'i'>
// expect gcc: {"int8_t"}
// expect clang: wants<'i', 'n', 't', '8', '_', 't'>
// expect: given<char>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f()
{
	char c = 0;
	valio::show<"hi">("c", c);
}
