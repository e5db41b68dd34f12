// SPDX-License-Identifier: MIT
// The c of cm makes the specification a character's, before every other
// letter.
// expect: code<0>
// expect: given<double>
// reason: the variable is not of the type the code wants
// letters: c of cm
#include "valio/valio.hpp"

void f()
{
	double d = 2.5;
	valio::ask<"lf cm">("Length", d, 2.5);
}
