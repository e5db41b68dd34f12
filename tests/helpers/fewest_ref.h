// The decimal places search and the engineering notation as the kit had
// them before they were rebuilt on exact integer rounding: each precision
// written with the C library and read back, and the mantissa settled with
// log10 and pow.  Kept here, outside the kit, as the reference that the
// rebuilt routines must match byte for byte.
#ifndef VALIO_FEWEST_REF_H
#define VALIO_FEWEST_REF_H

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "internal/kit.h"
#include "printf_ref.h"

namespace ref {

// The smallest precision p from 0 to 9 at which the value, written under
// "%.p" and the real letter and read back, lies strictly within 1e-9 of
// itself, or 10.  The text of the last attempt stays in buf; -1 when it
// does not fit.
inline int vdectext(const void *value, bool single, char letter, char *buf, size_t cap, size_t *len)
{
	float f = 0;
	double d = 0;
	if (single) {
		memcpy(&f, value, sizeof f);
		d = f;
	} else {
		memcpy(&d, value, sizeof d);
	}
	char fmt[8] = {'%', '.', '0', letter, 0};
	for (int p = 0; p <= 10; ++p) {
		if (p < 10) {
			fmt[2] = static_cast<char>('0' + p);
		} else {
			fmt[2] = '1';
			fmt[3] = '0';
			fmt[4] = letter;
		}
		int n = c_real(buf, cap, fmt, d);
		if (n < 0 || static_cast<size_t>(n) >= cap)
			return -1;
		*len = static_cast<size_t>(n);
		if (!isfinite(d) || p == 10)
			return p;
		double back = valio::text_to_double(buf);
		long double diff = single ? static_cast<long double>(f) - valio::to_float(back)
		                          : static_cast<long double>(d) - back;
		if (fabsl(diff) < 1e-9)
			return p;
	}
	return 10;
}

template <class T> T settle(T mag, int *exp)
{
	int e = static_cast<int>(floor(log10(static_cast<double>(mag))));
	long double scale = e >= -308 ? static_cast<long double>(pow(10.0, -static_cast<double>(e)))
	                              : powl(10.0L, -e);
	T m = static_cast<T>(mag * scale);
	for (int i = 0; i < 8 && !(e % 3 == 0 && m >= 1); ++i) {
		m = static_cast<T>(m * 10.0L);
		--e;
	}
	*exp = e;
	return m;
}

// "mantissa E exponent" at buf; *mant is the length of the mantissa.
inline bool put_engineering(char *buf, size_t cap, size_t *len, size_t *mant, const void *value,
                            bool single)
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

// The engineering text as vpr showed it: the mantissa grouped.
inline bool eng(valio::text_buffer &b, double v, bool single)
{
	char t[valio::TEXT_MAX];
	size_t n, mant;
	float f = static_cast<float>(v);
	if (!put_engineering(t, sizeof t, &n, &mant, single ? static_cast<const void *>(&f) : &v,
	                     single))
		return false;
	valio::put_grouped(b, t, mant);
	b.put(t + mant, n - mant);
	return b.ok();
}

} // namespace ref

#endif
