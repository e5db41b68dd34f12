#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kit.h"
#include "vcode.h"

namespace valio {

// The smallest precision p from 0 to 9 at which the value, written under
// "%.p" and the real letter and read back, lies strictly within 1e-9 of
// itself, or 10.  A float only has to read back as the same float.  The
// text of the last attempt stays in buf, so a caller showing the value at
// that precision need not write it again; -1 when it does not fit.
int vdectext(const void *value, bool single, char letter, char *buf, size_t cap, size_t *len)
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
		int n = vsnr(buf, cap, fmt, d);
		if (n < 0 || static_cast<size_t>(n) >= cap)
			return -1;
		*len = static_cast<size_t>(n);
		if (!isfinite(d) || p == 10)
			return p;
		double back = vstod(buf);
		long double diff = single ? static_cast<long double>(f) - vfloat(back)
		                          : static_cast<long double>(d) - back;
		if (fabsl(diff) < 1e-9)
			return p;
	}
	return 10;
}

int vdec(const void *value, const char *spec)
{
	const char *r = spec ? vany(spec, "eEfFgG") : nullptr;
	if (!value || !r)
		return 0;
	char buf[VDECBUF];
	size_t len;
	int p = vdectext(value, vcode(spec) == 8, *r, buf, sizeof buf, &len);
	return p < 0 ? 0 : p;
}

} // namespace valio
