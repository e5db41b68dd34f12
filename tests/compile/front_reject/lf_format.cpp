// SPDX-License-Identifier: MIT
// The buffer form is checked as show is.
// expect: code<9>
// expect gcc: {"lf"}
// expect clang: specification<'l', 'f'>
// expect gcc: {"double"}
// expect clang: wants<'d', 'o', 'u', 'b', 'l', 'e'>
// expect: given<float>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

int f(char *buf, size_t cap)
{
	float x = 0;
	return valio::format<"lf">(buf, cap, "x", x);
}
