// SPDX-License-Identifier: MIT
// The h of the unit Ohm cancels the l, so the specification is a float's;
// the error names the letter and the word it stands in.
// expect: code<8>
// expect: given<double>
// reason: the variable is not of the type the code wants
// letters: l, f, h of Ohm
#include "valio/valio.hpp"

void f()
{
	double r = 4700;
	valio::show<"lf Ohm\n">("R", r);
}
