// SPDX-License-Identifier: MIT
// A question under code 1 reads the text whatever the directive says, but
// not under a specification of 64 characters.
// expect: code<1>
// reason: longer than 63 characters
#include "valio/valio.hpp"

void f()
{
	char text[40] = "";
	valio::ask<"s                                                               ">("t", text,
	                                                                               0);
}
