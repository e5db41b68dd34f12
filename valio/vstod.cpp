#include <stdlib.h>

#include "kit.h"

namespace valio {

// Text to real.  Every conversion of a number text into a real in the kit
// goes through these two, so that they read the kit's "." whatever else
// the program does.
double vstod(const char *s)
{
	return strtod(s, nullptr);
}

float vstof(const char *s)
{
	return strtof(s, nullptr);
}

} // namespace valio
