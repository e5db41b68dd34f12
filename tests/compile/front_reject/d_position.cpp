// SPDX-License-Identifier: MIT
// An argument position.
// expect: code<4>
// reason: an argument position ($)
#include "valio/valio.hpp"

void f(int16_t n)
{
	valio::show<"%1$d">("n", n);
}
