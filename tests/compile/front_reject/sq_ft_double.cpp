// SPDX-License-Identifier: MIT
// The s of "sq. ft" makes the specification a text's, whatever the
// directive says.
// expect: code<1>
// expect: given<double>
// reason: the variable is not of the type the code wants
// letters: s of sq.
#include "valio/valio.hpp"

void f()
{
	double area = 12.5;
	valio::show<"%.1lf sq. ft\n">("Area", area);
}
