// The buffer form is checked as show is.
// expect: {"lf"}
// expect: code<9>
// expect: {"double"}
// expect: given<float>
#include "valio/valio.hpp"

int f(char *buf, size_t cap)
{
	float x = 0;
	return valio::format<"lf">(buf, cap, "x", x);
}
