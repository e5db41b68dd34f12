// h with no type letter.
// expect: {"hx"}
// expect: code<-3>
// expect: {"no type: cf refuses this specification"}
#include "valio/valio.hpp"

void f()
{
	int8_t b = 0;
	valio::show<"hx">("b", b);
}
