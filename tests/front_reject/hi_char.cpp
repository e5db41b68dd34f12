// A character is not an 8-bit integer.
// expect: {"hi"}
// expect: code<2>
// expect: {"int8_t"}
// expect: given<char>
#include "valio/valio.hpp"

void f()
{
	char c = 0;
	valio::show<"hi">("c", c);
}
