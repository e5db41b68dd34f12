// SPDX-License-Identifier: MIT
// x is no letter of the kit: the d of the text makes the code 4.
// expect: code<4>
// reason: a conversion letter the code does not take
#include "valio/valio.hpp"

void f(int16_t n)
{
	valio::show<"%x d">("n", n);
}
