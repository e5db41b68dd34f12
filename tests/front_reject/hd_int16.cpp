// An 8-bit specification into a 16-bit variable.
// expect: {"hd"}
// expect: code<2>
// expect: {"int8_t"}
// expect: given<short int>
#include "valio/valio.hpp"

void f()
{
	int16_t n;
	valio::ask<"hd">("Count", n, 0);
}
