// SPDX-License-Identifier: MIT
// A float specification for a double.
// expect: code<8>
// expect gcc: {"f"}
// expect clang: specification<'f'>
// expect gcc: {"float"}
// expect clang: wants<'f', 'l', 'o', 'a', 't'>
// expect: given<double>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f()
{
	double d;
	valio::ask<"f">("Length", d, 1.0);
}
