// SPDX-License-Identifier: MIT
// Only escaped percent signs: there is no directive to show the value.
// expect: code<9>
// reason: a % but no directive, only %% escapes
#include "valio/valio.hpp"

void f(double d)
{
	valio::show<"%%lf">("d", d);
}
