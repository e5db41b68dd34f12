// SPDX-License-Identifier: MIT
// A precision of four digits.
// expect: code<9>
// reason: a precision above 999
#include "valio/valio.hpp"

void f(double d)
{
	valio::show<"%.1000lf">("d", d);
}
