// SPDX-License-Identifier: MIT
// A field of 640 characters never fits, whatever the value.
// expect: code<4>
// reason: no value fits in 639 characters
#include "valio/valio.hpp"

void f(int16_t n)
{
	valio::show<"%640d">("n", n);
}
