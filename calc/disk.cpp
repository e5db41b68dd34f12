// SPDX-License-Identifier: MIT
#include <math.h>

#include "disk.h"
#include "extended.h"

// Each step is carried with a 64-bit significand and rounded to double when
// it is stored, as the plate's reference figures were computed; the steps
// run in the integer arithmetic of extended.h, so that every machine gives
// the same figures.  The degree factor is the double that 3.1415926535898 /
// 180 gives, not the 64-bit value nearest to those digits.
int disk(int16_t n, double d, double *out)
{
	const extended rad = extended_of(0.017453292519943334);
	if (n == 0)
		return 1;
	// Halving and doubling are exact: scaled by a power of two.
	double r = to_double(scaled(extended_of(d), -1));
	double a = to_double(div(extended_of(360.0), extended_of(static_cast<double>(n))));
	double arg = to_double(mul(scaled(extended_of(a), -1), rad));
	extended s = extended_of(sin(arg));
	extended den = sub(extended_of(1.0), s);
	if (den.kind == extended::zero)
		return 2;
	double x = to_double(div(mul(extended_of(r), s), den));
	double dia = to_double(scaled(extended_of(x), 1));
	if (isinf(dia) && isfinite(d))
		return 3;
	// A zero of negative sign shows as 0.000000; a tiny negative that only
	// rounds to zero keeps its minus sign.
	*out = dia == 0 ? 0.0 : dia;
	return 0;
}
