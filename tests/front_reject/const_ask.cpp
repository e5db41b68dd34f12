// A question cannot store into a constant.
// expect: {"d"}
// expect: code<4>
// expect: {"int16_t"}
// expect: given<const short int>
#include "valio/valio.hpp"

void f()
{
	const int16_t n = 0;
	valio::ask<"d">("Count", n, 14.0);
}
