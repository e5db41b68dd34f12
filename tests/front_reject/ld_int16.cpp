// A 32-bit specification into a 16-bit variable.
// expect: {"ld"}
// expect: code<6>
// expect: {"int32_t"}
// expect: given<short int>
#include "valio/valio.hpp"

void f()
{
	int16_t n;
	valio::ask<"ld">("Count", n, 0);
}
