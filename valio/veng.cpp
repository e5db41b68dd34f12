#include <math.h>
#include <stdio.h>
#include <string.h>

#include "kit.h"

namespace valio {

// The power of ten and the mantissa from 1 to below 1000 of a nonzero
// magnitude.  Every product is formed with a 64-bit significand and rounded
// to T (float or double) when the mantissa is stored.
template <class T> static T settle(T mag, int *exp)
{
	int e = static_cast<int>(floor(log10(static_cast<double>(mag))));
	// Below 1e-308 ten to the -e is beyond the double range; the wider type
	// still holds it.
	long double scale = e >= -308 ? static_cast<long double>(pow(10.0, -static_cast<double>(e)))
	                              : powl(10.0L, -e);
	T m = static_cast<T>(mag * scale);
	// The first mantissa can fall just short of 1 when the logarithm of a
	// value below a power of ten rounds up, so the loop also demands m >= 1.
	for (int i = 0; i < 8 && !(e % 3 == 0 && m >= 1); ++i) {
		m = static_cast<T>(m * 10.0L);
		--e;
	}
	*exp = e;
	return m;
}

// Writes a finite real as "mantissa E exponent" at buf, the mantissa with
// the fewest decimals, the exponent a multiple of three.  *mant receives the
// length of the mantissa text.  Zero shows as 0 E0, with its sign.
bool veng(char *buf, size_t cap, size_t *len, size_t *mant, const void *value, bool single)
{
	int exp = 0;
	size_t n;
	int p;
	if (single) {
		float v;
		memcpy(&v, value, sizeof v);
		float m = v;
		if (v != 0)
			m = v > 0 ? settle(v, &exp) : -settle(-v, &exp);
		p = vdectext(&m, true, 'f', buf, cap, &n);
	} else {
		double v;
		memcpy(&v, value, sizeof v);
		double m = v;
		if (v != 0)
			m = v > 0 ? settle(v, &exp) : -settle(-v, &exp);
		p = vdectext(&m, false, 'f', buf, cap, &n);
	}
	if (p < 0)
		return false;
	int k = snprintf(buf + n, cap - n, " E%d", exp);
	if (k < 0 || static_cast<size_t>(k) >= cap - n)
		return false;
	*mant = n;
	*len = n + static_cast<size_t>(k);
	return true;
}

} // namespace valio
