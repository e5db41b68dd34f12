#include <math.h>

#include "digits/write.h"
#include "internal/kit.h"

namespace valio {

// floor(log10(x)) for x > 0, as the C library's log10 gives it.  Between
// two powers of ten of the table the integer part is read off the table;
// only within a relative 2^-40 of a power, where log10's rounding can
// carry into the next integer, is log10 itself asked.
static int tenexp(double x)
{
	uint64_t bits;
	__builtin_memcpy(&bits, &x, sizeof bits);
	int e2 = static_cast<int>(bits >> 52 & 0x7ff) - 1023;
	int k = (e2 * 78913) >> 18; // floor(e2 * log10(2)), one low at most
	if (k < TENS_LO || k >= TENS_HI)
		return static_cast<int>(floor(log10(x)));
	if (x < tens[k - TENS_LO])
		--k;
	else if (x >= tens[k + 1 - TENS_LO])
		++k;
	if (k < TENS_LO || k >= TENS_HI || x <= tens[k - TENS_LO] * (1 + 0x1p-40) ||
	    x >= tens[k + 1 - TENS_LO] * (1 - 0x1p-40))
		return static_cast<int>(floor(log10(x)));
	return k;
}

// The power of ten and the mantissa from 1 to below 1000 of a nonzero
// magnitude.  Every product is formed with a 64-bit significand and rounded
// to T (float or double) when the mantissa is stored.
template <class T> static T settle(T mag, int *exp)
{
	int e = tenexp(static_cast<double>(mag));
	// Below 1e-308 ten to the -e is beyond the double range; the wider type
	// still holds it.
	long double scale =
	        -e >= TENS_LO && -e <= TENS_HI ? static_cast<long double>(tens[-e - TENS_LO])
	        : e >= -308 ? static_cast<long double>(pow(10.0, -static_cast<double>(e)))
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

// Appends a finite real as "mantissa E exponent": the mantissa with the
// fewest decimals and its thousands separators, the exponent a multiple of
// three.  Zero shows as 0 E0, with its sign.  v is a float's value when
// single.
bool put_engineering(text_buffer &b, double v, bool single)
{
	int exp = 0;
	double m = v;
	if (single) {
		auto f = static_cast<float>(v);
		if (f != 0)
			m = f > 0 ? settle(f, &exp) : -settle(-f, &exp);
	} else if (v != 0) {
		m = v > 0 ? settle(v, &exp) : -settle(-v, &exp);
	}
	char t[48];
	if (vdec(t, sizeof t, m, single, 'f') < 0) {
		b.over = true;
		return false;
	}
	put_grouped(b, t, bounded_length(t, sizeof t));
	char e[24]; // room for any int, though an exponent has 3 digits at most
	char *x = put_exponent(e + sizeof e, exp, false, 1);
	*--x = 'E';
	*--x = ' ';
	size_t n = static_cast<size_t>(e + sizeof e - x);
	b.put(x, n);
	return b.ok();
}

} // namespace valio
