// SPDX-License-Identifier: MIT
// A question whose directive ends before its letter.
// expect: code<9>
// reason: a directive without a conversion letter
#include "valio/valio.hpp"

void f(double &d)
{
	valio::ask<"lf%">("d", d, 1.0);
}
