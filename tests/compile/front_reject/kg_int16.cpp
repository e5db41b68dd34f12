// SPDX-License-Identifier: MIT
// The g of the unit makes this a float specification.
// expect: code<8>
// expect gcc: {"%d kg"}
// expect clang: specification<'%', 'd', ' ', 'k', 'g'>
// expect gcc: {"float"}
// expect clang: wants<'f', 'l', 'o', 'a', 't'>
// expect gcc: given<short int>
// expect clang: given<short>
// reason: the variable is not of the type the code wants
// letters: g of kg
#include "valio/valio.hpp"

void f()
{
	int16_t m;
	valio::ask<"%d kg">("Mass", m, 0);
}
