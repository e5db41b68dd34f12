// SPDX-License-Identifier: MIT
// A specification of 64 characters.
// expect: code<4>
// reason: longer than 63 characters
#include "valio/valio.hpp"

void f(int16_t n)
{
	valio::show<"%d                                                              ">("n", n);
}
