// SPDX-License-Identifier: MIT
// "#" on an integer has no defined result.
// expect: code<4>
// expect gcc: {"%#d\012"}
// expect clang: specification<'%', '#', 'd', '\n'>
// reason: the # flag, which only a real takes
#include "valio/valio.hpp"

void f(int16_t n)
{
	valio::show<"%#d\n">("n", n);
}
