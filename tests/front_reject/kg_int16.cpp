// The g of the unit makes this a float specification.
// expect: {"%d kg"}
// expect: code<8>
// expect: {"float"}
// expect: given<short int>
#include "valio/valio.hpp"

void f()
{
	int16_t m;
	valio::ask<"%d kg">("Mass", m, 0);
}
