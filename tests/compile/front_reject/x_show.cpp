// SPDX-License-Identifier: MIT
// A specification that names no type.
// expect: code<-1>
// expect gcc: {"x"}
// expect clang: specification<'x'>
// expect gcc: {"none"}
// expect clang: wants<'n', 'o', 'n', 'e'>
// reason: the specification names no value type
#include "valio/valio.hpp"

void f()
{
	int16_t n = 1;
	valio::show<"x">("n", n);
}
