// A float specification for a double.
// expect: {"f"}
// expect: code<8>
// expect: {"float"}
// expect: given<double>
#include "valio/valio.hpp"

void f()
{
	double d;
	valio::ask<"f">("Length", d, 1.0);
}
