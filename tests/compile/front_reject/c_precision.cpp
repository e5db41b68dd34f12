// SPDX-License-Identifier: MIT
// A precision on a character has no defined result.
// expect: code<0>
// reason: a precision for a character
#include "valio/valio.hpp"

void f(char c)
{
	valio::show<"%.2c">("c", c);
}
