// SPDX-License-Identifier: MIT
// A double specification shows a float.
// expect: code<9>
// expect gcc: {"lf\012"}
// expect clang: specification<'l', 'f', '\n'>
// expect gcc: {"double"}
// expect clang: wants<'d', 'o', 'u', 'b', 'l', 'e'>
// expect: given<float>
// reason: the variable is not of the type the code wants
// letters: l, f
#include "valio/valio.hpp"

void f()
{
	float x = 1;
	valio::show<"lf\n">("x", x);
}
