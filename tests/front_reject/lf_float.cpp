// A double specification shows a float.
// expect: {"lf\012"}
// expect: code<9>
// expect: {"double"}
// expect: given<float>
#include "valio/valio.hpp"

void f()
{
	float x = 1;
	valio::show<"lf\n">("x", x);
}
