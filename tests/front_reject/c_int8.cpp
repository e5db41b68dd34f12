// An 8-bit integer is not a character.
// expect: {"c"}
// expect: code<0>
// expect: {"char"}
// expect: given<signed char>
#include "valio/valio.hpp"

void f()
{
	int8_t b = 0;
	valio::show<"c">("b", b);
}
