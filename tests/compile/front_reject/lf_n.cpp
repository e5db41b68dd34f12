// SPDX-License-Identifier: MIT
// "%n" after the directive would write through an argument.
// expect: code<9>
// expect gcc: {"%lf%n\012"}
// expect clang: specification<'%', 'l', 'f', '%', 'n', '\n'>
// reason: %n is never accepted
#include "valio/valio.hpp"

void f(double d)
{
	valio::show<"%lf%n\n">("d", d);
}
