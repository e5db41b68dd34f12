// SPDX-License-Identifier: MIT
#include <math.h>

#include "disk.h"

// Each step is carried with a 64-bit significand and rounded to double when
// it is stored, as the plate's reference figures were computed.  The degree
// factor is the double that 3.1415926535898 / 180 gives, widened, not the
// long double nearest to those digits.
int disk(int16_t n, double d, double *out)
{
	const double rad = 0.017453292519943334;
	if (n == 0)
		return 1;
	double r = static_cast<double>(d * 0.5L);
	double a = static_cast<double>(360.0L / n);
	double arg = static_cast<double>(a * 0.5L * static_cast<long double>(rad));
	double s = sin(arg);
	long double den = 1.0L - s;
	if (den == 0)
		return 2;
	double x = static_cast<double>(r * static_cast<long double>(s) / den);
	double dia = static_cast<double>(x * 2.0L);
	if (isinf(dia) && isfinite(d))
		return 3;
	// A zero of negative sign shows as 0.000000; a tiny negative that only
	// rounds to zero keeps its minus sign.
	*out = dia == 0 ? 0.0 : dia;
	return 0;
}
