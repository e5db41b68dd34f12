// SPDX-License-Identifier: MIT
// A question cannot fill a char pointer: its room is not known.
// expect: code<1>
// expect gcc: given<char*>
// expect clang: given<char *>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f(char *t)
{
	valio::ask<"s">("t", t, 0);
}
