/* SPDX-License-Identifier: MIT */
// The fewest decimals as the kit found them before the search was rebuilt
// on one scaled product: each precision rounded exactly from the binary
// significand (roundat), filtered in doubles or from the fraction times
// 10^10, and read back from the same integers, through the kit's reader
// where they cannot tell.  Kept here, outside the kit, as the reference
// that the new search must match for every value the kit gives it:
// fewest_fixed() under f, fewest_text() under e and g.
#ifndef VALIO_FEWEST_OLD_H
#define VALIO_FEWEST_OLD_H

#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "digits/binary_form.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "digits/write.h"
#include "read/read.h"
#include "text/fewest.h"
#include "text/text.h"

namespace old_fewest {

using namespace valio;
using namespace valio::detail;
using namespace valio::rounding;

constexpr const uint64_t *P10 = valio::powers_of_ten.p;

// The value as integers, as the old search held it: |v| = m / 2^j exactly,
// with j >= 0; its own type (float or double) has the significand g of bits
// binary digits and neighbours 2^eg apart.
struct form {
	uint64_t m;
	int j;
	uint64_t g;
	int bits;
	int eg;
	bool single;
	double mag;
};

inline double two(int e)
{
	uint64_t bits = static_cast<uint64_t>(e + 1023) << 52;
	double d;
	memcpy(&d, &bits, sizeof d);
	return d;
}

// The value, finite, nonzero and below 2^53, as integers.
inline form integers(double v, bool single)
{
	valio::rounding::binary_form r =
	        single ? valio::rounding::integers<float>(v) : valio::rounding::integers<double>(v);
	return {r.m, r.j, r.g, single ? 24 : 53, r.eg, single, fabs(v)};
}

// Division by a power of ten with products only, which every target does
// in a few instructions where a 64-bit division needs a helper routine on
// 32-bit ones.  reciprocal(s) is floor(2^(64 + e) / 10^s) for 2^e <= 10^s <
// 2^(e + 1), from 2^63 to below 2^64, found by long division one bit at a
// time while the tables are compiled.
constexpr int ten_bits(int s)
{
	return 63 - __builtin_clzll(P10[s]);
}

constexpr uint64_t reciprocal(int s)
{
	uint64_t d = P10[s], q = 0, r = 0;
	for (int i = 64 + ten_bits(s); i >= 0; --i) {
		uint64_t bit = i == 64 + ten_bits(s) ? 1 : 0;
		// r = 2r + bit, less d when that reaches d; r stays below d.
		bool sub = r >= d - r - bit;
		r = sub ? r - (d - r - bit) : 2 * r + bit;
		q = q << 1 | (sub ? 1 : 0);
	}
	return q;
}

struct reciprocals {
	uint64_t of[20];
};

constexpr reciprocals ten_reciprocals()
{
	reciprocals t{};
	for (int s = 1; s < 20; ++s)
		t.of[s] = reciprocal(s);
	return t;
}

inline constexpr reciprocals RECIPROCALS = ten_reciprocals();

// The number of significant bits of x, 0 for 0.
inline int width(u128 x)
{
	auto hi = static_cast<uint64_t>(x >> 64), lo = static_cast<uint64_t>(x);
	if (hi)
		return 128 - __builtin_clzll(hi);
	return lo ? 64 - __builtin_clzll(lo) : 0;
}

// floor(x / 10^s) for s from 1 to 19 and a quotient below 2^60.  The top 64
// bits of x times the reciprocal fall at most three short of it, and the
// products make that up.
inline uint64_t divide_ten(u128 x, int s)
{
	int w = width(x);
	int cut = w > 64 ? w - 64 : 0;
	auto top = static_cast<uint64_t>(x >> cut);
	auto k = static_cast<uint64_t>(mul(top, RECIPROCALS.of[s]) >> (64 + ten_bits(s) - cut));
	while (mul(k + 1, P10[s]) <= x)
		++k;
	return k;
}

// The value rounded at one decimal place, and how far the rounding moved
// it: the decimal is hi + lo / 10^s when s >= 0, hi * 10^-s otherwise, and
// it lies a / q of a neighbour gap below the value (above when !below).
struct dec {
	uint64_t hi, lo;
	int s;
	u128 a;
	uint64_t q;
	bool below;
};

// Rounds the value at 10^-s, half to even as printf does.  s lies within
// the 64-bit powers of ten, from -19 to 19: the fewest decimals are sought
// this way only for magnitudes from 1e-9 to below 2^53, at most 10 places.
inline dec roundat(const form &f, int s)
{
	dec r{};
	r.s = s;
	int c = f.eg + f.j; // gaps of the value's type, in units of 2^-j
	uint64_t ip = f.j < 64 ? f.m >> f.j : 0;
	uint64_t fp = f.j < 64 ? f.m & ((uint64_t{1} << f.j) - 1) : f.m;
	if (s >= 0) {
		if (f.j == 0) {
			r.hi = ip;
			return r; // an integer: every decimal of it is exact
		}
		u128 x = mul(fp, P10[s]);
		uint64_t lo = static_cast<uint64_t>(x >> f.j);
		u128 rem = x & ((u128{1} << f.j) - 1);
		u128 half = u128{1} << (f.j - 1);
		bool odd = ((ip * P10[s] + lo) & 1) != 0;
		bool up = rem > half || (rem == half && odd);
		r.below = !up;
		r.a = up ? (u128{1} << f.j) - rem : rem;
		if (up)
			++lo;
		if (lo == P10[s]) {
			lo = 0;
			++ip;
		}
		r.hi = ip;
		r.lo = lo;
		r.q = P10[s] << c;
		return r;
	}
	uint64_t p = P10[-s];
	uint64_t q = divide_ten(ip, -s), rest = ip - q * p;
	u128 x = (static_cast<u128>(rest) << f.j) + fp; // below the decimal
	u128 full = static_cast<u128>(p) << f.j;
	bool up = (x << 1) > full || ((x << 1) == full && (q & 1));
	r.below = !up;
	r.a = up ? full - x : x;
	r.hi = q + up;
	r.q = uint64_t{1} << c;
	return r;
}

inline size_t digits(char *o, uint64_t x)
{
	size_t n = count_digits(x);
	put_digits(o + n, x, n);
	return n;
}

// x in exactly w digits, zeros in front.
inline void padded(char *o, uint64_t x, size_t w)
{
	put_digits(o + w, x, w);
}

// f: the integer part, and p decimals after a point when p > 0.
inline size_t fixedtext(char *o, const dec &r, int p)
{
	size_t n = digits(o, r.hi);
	if (p > 0 && p < 20) {
		o[n++] = '.';
		padded(o + n, r.lo, static_cast<size_t>(p));
		n += static_cast<size_t>(p);
	}
	return n;
}

// A whole text read by the kit's reader, rounded to a double.
inline double read_back(const char *s)
{
	digit_string d;
	scan_number(s, strlen(s), &d);
	return decimal_to_double(d);
}

constexpr double TOL = FEWEST_TOLERANCE;

// The tolerance as integers: TOL_SIG * 2^TOL_EXP.
constexpr uint64_t TOL_BITS = __builtin_bit_cast(uint64_t, TOL);
constexpr uint64_t TOL_SIG = (TOL_BITS & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
constexpr int TOL_EXP = static_cast<int>(TOL_BITS >> 52) - 1075;

// The fewest whole gaps of 2^eg that reach the tolerance: n gaps lie
// within it when n < reach(eg).  A value of 1e-9 or more has gaps of
// 2^TOL_EXP or more.
inline uint64_t reach(int eg)
{
	int cut = eg - TOL_EXP; // TOL / 2^eg = TOL_SIG / 2^cut, rounded up
	return cut >= 53 ? 1 : ((TOL_SIG - 1) >> cut) + 1;
}

// 1: the decimal reads back within the tolerance, 0: it does not, -1: the
// integers cannot tell, as when the read-back crosses a power of two.  All
// in integers: the distance a / q in gaps, the neighbour n that strtod
// gives, and n against the gaps that reach the tolerance.
inline int readback(const form &f, const dec &r)
{
	if (r.a == 0)
		return 1; // the decimal is the value itself
	if (r.hi == 0 && r.lo == 0)
		return 0; // zero reads back as zero, at least 1e-9 away
	uint64_t c = reach(f.eg);
	// c + 2 gaps or more away, the neighbour is too (c < 2^53).
	if (r.a >= mul(c + 2, r.q))
		return 0;
	// The whole gaps k and the rest of the distance, exactly: q is 10^s
	// when s > 0, else 2^(eg + j).
	uint64_t k = r.s > 0 ? divide_ten(r.a, r.s) : static_cast<uint64_t>(r.a >> (f.eg + f.j));
	uint64_t rest = static_cast<uint64_t>(r.a - mul(k, r.q));
	// Which neighbour strtod gives: the nearest, ties to the even one.  A
	// float is read as a double first, so a decimal within half a double
	// gap of a midpoint between floats reads as that midpoint and then as
	// the even float.
	int side; // -1 nearer k, 1 nearer k + 1, 0 a tie
	if (f.single) {
		u128 t = static_cast<u128>(rest) << 31, mid = static_cast<u128>(r.q) << 30;
		u128 w = u128{r.q} << 1;
		side = t + w < mid ? -1 : t > mid + w ? 1 : 0;
	} else {
		u128 t = u128{rest} << 1;
		side = t < r.q ? -1 : t > r.q ? 1 : 0;
	}
	uint64_t n = k + (side > 0);
	if (side == 0) {
		uint64_t g = r.below ? f.g - k : f.g + k;
		n = k + (g & 1);
	}
	uint64_t low = uint64_t{1} << (f.bits - 1), high = (uint64_t{1} << f.bits) - 1;
	uint64_t g = r.below ? f.g - n : f.g + n;
	if (n < low && g > low && g < high)
		return n < c;
	// Into the neighbouring binade the gaps change: bound the distance.
	if (n >= c + 2)
		return 0;
	if (n + 2 < c)
		return 1;
	return -1;
}

// Whether a read-back lies strictly within the tolerance of the value v (a
// float's value when single, read back as the float nearest the double
// read).  The text read is a rounding of v, so the read-back is 0, or
// infinite, or lies from v/2 to 2v, where the difference of two doubles
// (two floats) is a double itself: the subtraction is exact on any FPU, and
// so the comparison is.
inline bool within(double v, bool single, double back)
{
	double b = single ? static_cast<double>(to_float(back)) : back;
	return fabs(v - b) < TOL;
}

// The e-style exponent as printf writes it: a sign and two digits or more.
inline size_t exponent(char *o, char letter, int x)
{
	size_t nd = count_digits(static_cast<uint32_t>(x < 0 ? -x : x));
	size_t n = 2 + (nd > 2 ? nd : 2);
	o[0] = letter;
	put_exponent(o + n, x, true, 2);
	return n;
}

// The first sig significant digits of the decimal of r, for e and g: the
// integer part and the s decimals, without the zeros in front of a value
// below 1.  Returns sig.
inline size_t sigdigits(char *d, const dec &r, int sig)
{
	char t[48];
	size_t nd = digits(t, r.hi);
	if (r.s > 0 && r.s < 20) {
		padded(t + nd, r.lo, static_cast<size_t>(r.s));
		nd += static_cast<size_t>(r.s);
	}
	size_t z = 0;
	while (z + 1 < nd && t[z] == '0')
		++z;
	auto k = static_cast<size_t>(sig);
	for (size_t i = 0; i < k; ++i)
		d[i] = z + i < nd ? t[z + i] : '0';
	return k;
}

// g in fixed style: the digits d[0, nd) with x + 1 of them before the
// point, trailing zeros of the decimals dropped, and the point with them.
inline size_t gfixed(char *o, const char *d, size_t nd, int x)
{
	size_t n = 0;
	if (x < 0) {
		o[n++] = '0';
		o[n++] = '.';
		for (int i = 0; i < -x - 1; ++i)
			o[n++] = '0';
	}
	for (size_t i = 0; i < nd; ++i) {
		if (x >= 0 && i == static_cast<size_t>(x) + 1)
			o[n++] = '.';
		o[n++] = d[i];
	}
	if (contains(o, n, '.')) {
		while (o[n - 1] == '0')
			--n;
		if (o[n - 1] == '.')
			--n;
	}
	return n;
}

// e style: one digit, the point and the others (trailing zeros dropped
// under g), then the exponent.
inline size_t etext(char *o, const char *d, size_t nd, bool g, char e, int x)
{
	size_t n = 0;
	o[n++] = d[0];
	size_t last = nd;
	if (g)
		while (last > 1 && d[last - 1] == '0')
			--last;
	if (last > 1) {
		o[n++] = '.';
		for (size_t i = 1; i < last; ++i)
			o[n++] = d[i];
	}
	return n + exponent(o + n, e, x);
}

// The decimal of r written as printf writes it under the letter at
// precision p, without the sign.  x is the decimal exponent of the first
// significant digit, for e and g.
// Whether the letter at precision p writes the e style, x the decimal
// exponent of the first significant digit.
inline bool e_style(char letter, int p, int x)
{
	if (letter == 'f' || letter == 'F')
		return false;
	bool g = letter == 'g' || letter == 'G';
	int sig = g ? (p ? p : 1) : p + 1;
	return !(g && sig > x && x >= -4);
}

inline size_t text(char *o, const dec &r, char letter, int p, int x)
{
	if (letter == 'f' || letter == 'F')
		return fixedtext(o, r, p);
	bool g = letter == 'g' || letter == 'G';
	int sig = g ? (p ? p : 1) : p + 1;
	char d[48] = {}; // sigdigits() fills sig >= 1 of them; room as in its own buffer
	size_t nd = sigdigits(d, r, sig);
	if (g && !e_style(letter, p, x))
		return gfixed(o, d, nd, x);
	return etext(o, d, nd, g, letter == 'E' || letter == 'G' ? 'E' : 'e', x);
}

// |v| >= 10^k, exactly, for k from -10 to 15.
inline bool atleast(const form &f, int k)
{
	if (k >= 0)
		return f.mag >= tens[k - TENS_LO];
	return mul(f.m, P10[-k]) >= (u128{1} << f.j);
}

// floor(log10 |v|), exactly, for 1e-9 <= |v| < 2^53.
inline int tenfloor(const form &f)
{
	uint64_t bits;
	__builtin_memcpy(&bits, &f.mag, sizeof bits);
	int e2 = static_cast<int>(bits >> 52 & 0x7ff) - 1023;
	int x = (e2 * 78913) >> 18; // floor(e2 * log10(2))
	while (x < 15 && atleast(f, x + 1))
		++x;
	while (x > -10 && !atleast(f, x))
		--x;
	return x;
}

// True when the value times 10^s lies so far from an integer, even with
// the rounding of the product in doubles counted against it, that the
// decimal at 10^-s cannot read back within the tolerance.  room is the
// tolerance and a gap in the value's units; base the value (or, under f,
// its fraction, which a double holds exactly).
inline bool farfrom(double base, double room, int s)
{
	double y, lim;
	if (s >= 0) {
		y = base * tens[(s < 20 ? s : 19) - TENS_LO];
		lim = room * tens[(s < 20 ? s : 19) - TENS_LO];
	} else {
		y = base / tens[(-s < 20 ? -s : 19) - TENS_LO];
		lim = room / tens[(-s < 20 ? -s : 19) - TENS_LO];
	}
	double k = (y + 0x1p52) - 0x1p52; // the nearest integer
	return fabs(y - k) > lim + y * 0x1p-50;
}

// The filter of farfrom() under f in integers: frac is the value's
// fraction times 10^10, rounded down, and lim a bound of the room times
// 10^10.  The decimal at 10^-p is a multiple of unit = 10^(10 - p) in those
// units; the value lies from frac to below frac + 1, so it is at least
// frac mod unit from the multiple below and more than unit - 1 - (frac mod
// unit) from the one above.  One product gives every precision.
inline bool farfrom_fixed(uint64_t frac, uint64_t lim, int p)
{
	uint64_t unit = P10[10 - p], t = frac % unit;
	uint64_t low = t < unit - t ? t : unit - t - 1;
	return low > lim;
}

// Whether the decimal r reads back within the tolerance: from the
// integers, or from strtod where they cannot tell.
inline bool passes(const form &f, const dec &r, char letter, int p, int x)
{
	int ok = readback(f, r);
	if (ok >= 0)
		return ok != 0;
	char t[48];
	size_t k = text(t, r, letter, p, x);
	t[k] = 0;
	return within(f.mag, f.single, read_back(t));
}

// The fewest decimals of a finite v below 2^53 and not within the
// tolerance of 0: the precision, the decimal at it and the decimal exponent
// of its first digit (for e and g).
inline int search(double v, bool single, char letter, dec *found, int *xfound)
{
	double mag = fabs(v);
	bool fixed = letter == 'f' || letter == 'F';
	form f = integers(v, single);
	int x0 = fixed ? 0 : tenfloor(f);
	bool g = letter == 'g' || letter == 'G';
	// Most precisions are ruled out in doubles; under f only the fraction
	// matters.
	double base = mag;
	uint64_t fp = 0;
	if (fixed) {
		fp = f.j < 64 ? f.m & ((uint64_t{1} << f.j) - 1) : f.m;
		// fp < 2^53 as a double, exactly, from its two halves: no
		// conversion routine of 64-bit integers on 32-bit targets.
		double whole = static_cast<double>(static_cast<uint32_t>(fp >> 32)) * 0x1p32 +
		               static_cast<double>(static_cast<uint32_t>(fp));
		base = whole * two(-f.j);
	}
	// Where the neighbours lie farther apart than twice the tolerance,
	// only the value itself passes, so a decimal must lie within half a
	// gap of it; else within the tolerance and a gap.
	double gap = two(f.eg);
	double room = (gap > 2 * TOL ? gap / 2 : TOL + gap) * (1 + 0x1p-20);
	// Under f, with the room below 0.2 (ten digits of it then fit 31
	// bits), every precision is filtered exactly from one product: the
	// fraction times 10^10 (below 2^87, since fp < 2^53; j < 96 for every
	// value of 1e-9 or more).
	bool exact = fixed && f.j < 96 && room < 0.2;
	uint64_t frac = 0, lim = 0;
	if (exact) {
		frac = static_cast<uint64_t>(mul(fp, P10[10]) >> f.j);
		lim = static_cast<uint32_t>(room * 1e10) + uint64_t{2};
	}
	int p = 0, x = x0;
	dec r{};
	for (; p <= 10; ++p) {
		int sig = g ? (p ? p : 1) : p + 1;
		int s = fixed ? p : sig - 1 - x0;
		if (p < 10 && (exact ? farfrom_fixed(frac, lim, p) : farfrom(base, room, s)))
			continue;
		r = roundat(f, s);
		// A carry into a new digit: the decimal is 10^(x0 + 1).
		uint64_t nv = r.s >= 0 ? r.hi * P10[r.s] + r.lo : r.hi;
		x = !fixed && nv == P10[sig] ? x0 + 1 : x0;
		if (p == 10 || passes(f, r, letter, p, x))
			break;
	}
	*found = r;
	*xfound = x;
	return p;
}

// The text of the fewest decimals into buf, which has room for 40
// characters: the precision, the length in *len, and in *e whether the text
// holds an exponent.
inline int by_integers(char *buf, double v, bool single, char letter, size_t *len, bool *e)
{
	dec r{};
	int x;
	int p = search(v, single, letter, &r, &x);
	size_t n = 0;
	if (__builtin_signbit(v))
		buf[n++] = '-';
	n += text(buf + n, r, letter, p, x);
	buf[n] = 0;
	*len = n;
	*e = e_style(letter, p, x);
	return p;
}

inline valio::fixed_digits fewest_fixed(double v, bool single)
{
	dec r{};
	int x;
	int p = search(v, single, 'f', &r, &x);
	return {r.hi, r.lo, p};
}

inline size_t fewest_text(char *buf, double v, bool single, char letter, bool *e)
{
	size_t n;
	by_integers(buf, v, single, letter, &n, e);
	return n;
}

} // namespace old_fewest

#endif
