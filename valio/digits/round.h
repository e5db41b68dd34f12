// Exact decimal rounding of a binary real, shared by the routines that
// write reals in the kit's own digits: the value as integers, its rounding
// at a decimal place (half to even, as printf rounds), and the digits.
#ifndef VALIO_DIGITS_ROUND_H
#define VALIO_DIGITS_ROUND_H

#include <math.h>
#include <stddef.h>
#include <stdint.h>

#include "digits/u128.h"
#include "digits/write.h"

namespace valio::rounding {

using wide::mul;
using wide::u128;

constexpr uint64_t P10[20] = {1ULL,
                              10ULL,
                              100ULL,
                              1000ULL,
                              10000ULL,
                              100000ULL,
                              1000000ULL,
                              10000000ULL,
                              100000000ULL,
                              1000000000ULL,
                              10000000000ULL,
                              100000000000ULL,
                              1000000000000ULL,
                              10000000000000ULL,
                              100000000000000ULL,
                              1000000000000000ULL,
                              10000000000000000ULL,
                              100000000000000000ULL,
                              1000000000000000000ULL,
                              10000000000000000000ULL};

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

// floor(x / 10^s) for s from 1 to 19 and a quotient below 2^60.  The top 64
// bits of x times the reciprocal fall at most three short of it, and the
// products make that up.
inline uint64_t divide_ten(u128 x, int s)
{
	int w = wide::width(x);
	int cut = w > 64 ? w - 64 : 0;
	auto top = static_cast<uint64_t>(x >> cut);
	auto k = static_cast<uint64_t>(mul(top, RECIPROCALS.of[s]) >> (64 + ten_bits(s) - cut));
	while (mul(k + 1, P10[s]) <= x)
		++k;
	return k;
}

// The value as integers: |v| = m / 2^j exactly, with j >= 0.  Its own type
// (float or double) has the significand g of bits binary digits and
// neighbours 2^eg apart.
struct form {
	uint64_t m;
	int j;
	uint64_t g;
	int bits;
	int eg;
	bool single;
	double mag;
};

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

inline double two(int e)
{
	uint64_t bits = static_cast<uint64_t>(e + 1023) << 52;
	double d;
	__builtin_memcpy(&d, &bits, sizeof d);
	return d;
}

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

// The value, finite, nonzero and below 2^53, as integers.
inline form integers(double v, bool single)
{
	uint64_t bits;
	__builtin_memcpy(&bits, &v, sizeof bits);
	form f{};
	f.mag = fabs(v);
	f.single = single;
	f.m = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
	f.j = 1075 - static_cast<int>(bits >> 52 & 0x7ff);
	if (single) {
		// The float's own 24 bits, so that its gaps are whole units.
		f.g = f.m >> 29;
		f.bits = 24;
		f.eg = 29 - f.j;
		f.m = f.g;
		f.j -= 29;
		if (f.j < 0) {
			f.m <<= -f.j;
			f.j = 0;
		}
	} else {
		f.g = f.m;
		f.bits = 53;
		f.eg = -f.j;
	}
	return f;
}

} // namespace valio::rounding

#endif
