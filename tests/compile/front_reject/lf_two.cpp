// SPDX-License-Identifier: MIT
// A second directive would read an argument that is not there.
// expect: code<9>
// expect gcc: {"%lf %lf\012"}
// reason: two directives
#include "valio/valio.hpp"

void f(double d)
{
	valio::show<"%lf %lf\n">("d", d);
}
