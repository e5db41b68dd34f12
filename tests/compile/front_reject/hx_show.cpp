// SPDX-License-Identifier: MIT
// h with no type letter.
// expect: code<-3>
// expect gcc: {"hx"}
// expect clang: specification<'h', 'x'>
// expect gcc: {"none"}
// expect clang: wants<'n', 'o', 'n', 'e'>
// reason: the specification names no value type
#include "valio/valio.hpp"

void f()
{
	int8_t b = 0;
	valio::show<"hx">("b", b);
}
