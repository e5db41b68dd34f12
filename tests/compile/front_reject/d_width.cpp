// SPDX-License-Identifier: MIT
// A width of four digits.
// expect: code<4>
// reason: a width above 999
#include "valio/valio.hpp"

void f(int16_t n)
{
	valio::show<"%1000d">("n", n);
}
