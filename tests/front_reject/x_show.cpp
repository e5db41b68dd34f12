// A specification that names no type.
// expect: {"x"}
// expect: code<-1>
// expect: {"no type: cf refuses this specification"}
#include "valio/valio.hpp"

void f()
{
	int16_t n = 1;
	valio::show<"x">("n", n);
}
