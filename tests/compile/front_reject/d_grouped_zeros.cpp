// SPDX-License-Identifier: MIT
// The zeros of "0" are grouped: 480 digits take 639 characters, and the
// unit two more, even at 0 or -1, the shortest values.
// expect: code<4>
// reason: no value fits in 639 characters
#include "valio/valio.hpp"

void f(int16_t &n)
{
	valio::ask<"%0480d m">("n", n, 0);
}
