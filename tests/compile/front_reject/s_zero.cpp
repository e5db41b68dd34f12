// SPDX-License-Identifier: MIT
// "0" on a text has no defined result.
// expect: code<1>
// reason: the 0 flag on a character or a text
#include "valio/valio.hpp"

void f()
{
	char text[40] = "";
	valio::show<"%010s">("t", text);
}
