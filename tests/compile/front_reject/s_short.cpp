// SPDX-License-Identifier: MIT
// A text array too short for the longest line.
// expect: code<1>
// expect gcc: {"s"}
// expect clang: specification<'s'>
// expect gcc: {"char[40]+ or string"}
// expect clang: wants<'c', 'h', 'a', 'r', '[', '4', '0', ']', '+', ' ', 'o', 'r'
// expect gcc: given<char [10]>
// expect clang: given<char[10]>
// reason: the variable is not of the type the code wants
#include "valio/valio.hpp"

void f()
{
	char name[10] = "";
	valio::ask<"s">("Name", name, 0);
}
