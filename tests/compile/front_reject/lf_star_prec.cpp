// SPDX-License-Identifier: MIT
// A precision from an argument, in the buffer form.
// expect: code<9>
// reason: a precision from an argument
#include "valio/valio.hpp"

int f(char *buf, size_t cap, double d)
{
	return valio::format<"%.*lf">(buf, cap, "d", d);
}
