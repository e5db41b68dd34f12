// SPDX-License-Identifier: MIT
// A width from an argument.
// expect: code<9>
// reason: a width from an argument
#include "valio/valio.hpp"

void f(double d)
{
	valio::show<"%*lf\n">("d", d);
}
