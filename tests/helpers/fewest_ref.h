/* SPDX-License-Identifier: MIT */
// The fewest decimals by their plain rule, written with the C library
// alone, and the engineering notation as the kit had it before it was
// rebuilt on exact integer rounding: the mantissa settled with log10 and
// pow.  Kept here, outside the kit, as the references that the kit's
// routines must match byte for byte.
#ifndef VALIO_FEWEST_REF_H
#define VALIO_FEWEST_REF_H

#include <float.h>
#include <locale.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "grouped_ref.h"
#include "printf_ref.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace ref {

// The C locale while in scope, whatever locale the program has set: the
// texts are written and read with a "." between the digits.  Windows has no
// thread locale to switch to; the tests there never leave the C locale that
// a program starts in.
#ifndef _WIN32
inline locale_t c_locale()
{
	static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
	return c;
}

struct in_c_locale {
	locale_t was = uselocale(c_locale());
	in_c_locale() = default;
	in_c_locale(const in_c_locale &) = delete;
	in_c_locale &operator=(const in_c_locale &) = delete;
	~in_c_locale() { uselocale(was); }
};
#else
struct in_c_locale {};
#endif

// The float nearest to a double, ties to the even one.  Beyond the float
// range the language leaves the conversion undefined: from half a unit
// above FLT_MAX on a value rounds to infinity, below that to FLT_MAX.
inline double nearest_float(double x)
{
	if (!(fabs(x) > FLT_MAX))
		return static_cast<float>(x);
	return copysign(fabs(x) < 0x1.ffffffp127 ? FLT_MAX : INFINITY, x);
}

// |a - b| < t, decided on the exact difference of the finite doubles a and
// b (t positive): the rounded difference s and its exact error e (Knuth's
// two-sum) make a - b = s + e, so no wider type or FPU has a say.  Rounding
// keeps the order, so s alone decides unless |s| is t itself; then e tells
// on which side of t the exact difference lies.
inline bool nearer_than(double a, double b, double t)
{
	double s = a - b;
	if (!isfinite(s))
		return false;
	double bv = s - a;
	double e = (a - (s - bv)) + (-b - bv);
	if (fabs(s) != t)
		return fabs(s) < t;
	return e != 0 && (e < 0) != (s < 0);
}

// The fewest decimals of a real (a float's value when single): the smallest
// precision p from 0 to 9 at which the value, written under "%.p" and the
// letter and read back with strtod (for a float, the double read rounded to
// the nearest float), lies strictly within 1e-9 of itself; else 10.  A value
// that is not finite has the same text at every precision: 0.  The text at
// that precision stays in buf, its length in *len.  -1 when a text up to
// it does not fit cap; buf then holds what snprintf left.
inline int fewest_decimals(double v, bool single, char letter, char *buf, size_t cap, size_t *len)
{
	[[maybe_unused]] in_c_locale scope;
	char fmt[] = {'%', '.', '0', letter, 0, 0};
	int p = 0;
	for (;; ++p) {
		if (p == 10) {
			fmt[2] = '1';
			fmt[3] = '0';
			fmt[4] = letter;
		} else {
			fmt[2] = static_cast<char>('0' + p);
		}
		int n = snprintf(buf, cap, fmt, v);
		if (n < 0 || static_cast<size_t>(n) >= cap) {
			p = -1;
			break;
		}
		*len = static_cast<size_t>(n);
		if (p == 10 || !isfinite(v))
			break;
		double back = strtod(buf, nullptr);
		if (nearer_than(v, single ? nearest_float(back) : back, 1e-9))
			break;
	}
	return p;
}

// The old settle below rounds with the x87's 64-bit significand and asks
// glibc's log10 and pow: only on x86-64 with glibc is it the kit's old
// routine to the bit, and only there is it a reference.
#if defined(__x86_64__) && defined(__GLIBC__)
constexpr bool SETTLE_HERE = true;
#else
constexpr bool SETTLE_HERE = false;
#endif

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
		p = fewest_decimals(m, true, 'f', buf, cap, &n);
	} else {
		double v;
		memcpy(&v, value, sizeof v);
		double m = v;
		if (v != 0)
			m = v > 0 ? settle(v, &exp) : -settle(-v, &exp);
		p = fewest_decimals(m, false, 'f', buf, cap, &n);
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
	char t[valio::detail::TEXT_MAX];
	size_t n, mant;
	float f = static_cast<float>(v);
	if (!put_engineering(t, sizeof t, &n, &mant, single ? static_cast<const void *>(&f) : &v,
	                     single))
		return false;
	ref::put_grouped(b, t, mant);
	b.put(t + mant, n - mant);
	return b.ok();
}

} // namespace ref

#endif
