// SPDX-License-Identifier: MIT
// The directive itself is "%n", with a size letter.
// expect: code<7>
// reason: %n is never accepted
#include "valio/valio.hpp"

void f(uint32_t n)
{
	valio::show<"%ln lu">("n", n);
}
