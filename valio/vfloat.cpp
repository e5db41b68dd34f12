#include <float.h>
#include <math.h>

#include "kit.h"

namespace valio {

// The float nearest to x.  Beyond the float range the conversion is left
// undefined by the language, so the rounding to FLT_MAX or infinity is done
// here: half a unit above FLT_MAX and more rounds to infinity.
float vfloat(double x)
{
	if (!(fabs(x) > FLT_MAX))
		return static_cast<float>(x);
	float big = fabs(x) < 0x1.ffffffp127 ? FLT_MAX : INFINITY;
	return x < 0 ? -big : big;
}

} // namespace valio
