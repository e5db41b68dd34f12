#include <stdio.h>

#include "kit.h"

namespace valio {

// One real written by the C library under a printf directive.  Every real
// the kit has the C library write goes through here, so that its text uses
// the kit's "." whatever else the program does.
int vsnr(char *buf, size_t cap, const char *fmt, double v)
{
	return snprintf(buf, cap, fmt, v);
}

} // namespace valio
