// SPDX-License-Identifier: MIT
// A question cannot store into a constant.
// expect: code<4>
// expect gcc: {"d"}
// expect clang: specification<'d'>
// expect gcc: {"int16_t"}
// expect clang: wants<'i', 'n', 't', '1', '6', '_', 't'>
// expect gcc: given<const short int>
// expect clang: given<const short>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f()
{
	const int16_t n = 0;
	valio::ask<"d">("Count", n, 14.0);
}
