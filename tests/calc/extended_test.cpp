// SPDX-License-Identifier: MIT
// The integer arithmetic with a 64-bit significand next to the machine's own
// where long double is x87's extended format (x86, with its precision
// control at 64 bits): each operation over operands of every magnitude, and
// the plate's formula over millions of (N, D) pairs, with the formula's
// steps written in long double as the reference.
#include <float.h>
#include <gtest/gtest.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <thread>
#include <vector>

#include "bits.h"
#include "calc/disk.h"
#include "calc/extended.h"
#include "random.h"

namespace {

#if LDBL_MANT_DIG == 64

#ifdef VALIO_SANITIZE
constexpr uint64_t SCALE = 64; // a sanitized build checks a sample
#else
constexpr uint64_t SCALE = 1;
#endif

using test_bits::bits_of;
using test_bits::double_of;
using Random = test_random::splitmix64;

// x87's extended format in memory: the significand, then sign and exponent.
extended of_long_double(long double v)
{
	uint64_t sig;
	uint16_t se;
	memcpy(&sig, &v, sizeof sig);
	memcpy(&se, reinterpret_cast<const char *>(&v) + 8, sizeof se);
	bool neg = se >> 15;
	int e = se & 0x7fff;
	if (e == 0x7fff)
		return {sig, 0, neg, (sig << 1) ? extended::nan : extended::infinite};
	if (e == 0 && sig == 0)
		return {0, 0, neg, extended::zero};
	return {sig, e - 16383, neg, extended::finite};
}

// Whether two values are the same datum: kind, sign, and the significand
// and exponent where they mean something.
bool same(extended a, extended b)
{
	if (a.kind != b.kind || a.neg != b.neg)
		return false;
	if (a.kind == extended::finite)
		return a.sig == b.sig && a.exp == b.exp;
	if (a.kind == extended::nan)
		return a.sig == b.sig;
	return true;
}

std::string show(extended v)
{
	char t[80];
	snprintf(t, sizeof t, "{kind %d, %s, sig %016llx, exp %d}", v.kind, v.neg ? "-" : "+",
	         static_cast<unsigned long long>(v.sig), v.exp);
	return t;
}

// A long double of every kind: mostly finite with a random significand,
// whose low bits are often zero (ties and exact results), and an exponent
// within a few hundred of one another's; now and then a zero, an infinity,
// a NaN, or a value one unit away from a power of two.
long double operand(Random &r)
{
	uint64_t sig = r.next() | (uint64_t{1} << 63);
	switch (r.below(16)) {
	case 0: return r.below(2) ? 0.0L : -0.0L;
	case 1: return r.below(2) ? INFINITY : -INFINITY;
	case 2: return copysignl(__builtin_nanl(""), r.below(2) ? 1.0L : -1.0L);
	case 3: sig = ~uint64_t{0} << r.below(3); break;
	case 4:
	case 5:
	case 6: sig &= ~uint64_t{0} << r.below(64); break;
	}
	long double v =
	        ldexpl(static_cast<long double>(sig), static_cast<int>(r.below(600)) - 300 - 63);
	return r.below(2) ? -v : v;
}

TEST(Extended, OperationsAsX87)
{
	Random r{1};
	const uint64_t count = 3000000 / SCALE;
	int failures = 0;
	for (uint64_t i = 0; i < count && failures < 10; ++i) {
		long double x = operand(r), y = operand(r);
		if (r.below(8) == 0)
			y = x *
			    (1 + ldexpl(static_cast<long double>(r.below(64)) - 32, -63)); // near x
		if (isnan(x) && isnan(y))
			continue; // two NaNs: x87 picks one by its payload, the arithmetic the
			          // first
		volatile long double vx = x, vy = y; // the machine's own operations, not folded
		const long double want[] = {vx * vy, vx - vy, vx / vy};
		const extended a = of_long_double(x), b = of_long_double(y);
		const extended got[] = {mul(a, b), sub(a, b), div(a, b)};
		const char *names[] = {"*", "-", "/"};
		for (int k = 0; k < 3; ++k) {
			if (!same(got[k], of_long_double(want[k])) && ++failures <= 10)
				ADD_FAILURE() << show(a) << ' ' << names[k] << ' ' << show(b)
				              << " gives " << show(got[k]) << ", x87 "
				              << show(of_long_double(want[k]));
		}
	}
}

// A 64-bit value to double as x87 stores it, from every part of the range:
// normal, rounded up to the next binade or to infinity, subnormal, and
// rounded to zero or up to the smallest normal.
TEST(Extended, ToDoubleAsX87)
{
	Random r{2};
	const uint64_t count = 3000000 / SCALE;
	int failures = 0;
	for (uint64_t i = 0; i < count && failures < 10; ++i) {
		long double x = operand(r);
		if (r.below(2)) // near the ends of double's range
			x = ldexpl(x, r.below(2) ? 1000 : -1000);
		volatile long double vx = x;
		volatile double want = static_cast<double>(vx);
		uint64_t got = bits_of(to_double(of_long_double(x)));
		if (got != bits_of(want) && ++failures <= 10)
			ADD_FAILURE() << show(of_long_double(x)) << " gives " << std::hex << got
			              << ", x87 " << bits_of(want);
	}
	// And back: every double exactly.
	for (uint64_t i = 0; i < count; ++i) {
		uint64_t b = r.next();
		if ((b >> 52 & 0x7ff) == 0x7ff && (b & 0x0008000000000000u) == 0)
			continue; // a signalling NaN, which x87 quiets when it loads it
		long double x = double_of(b);
		ASSERT_TRUE(same(extended_of(double_of(b)), of_long_double(x))) << std::hex << b;
	}
}

// The plate's formula, as x86-64 has always computed it: each step in
// x87's long double, each stored result a double.
int reference(int16_t n, double d, double *out)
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
	*out = dia == 0 ? 0.0 : dia;
	return 0;
}

// N from the whole range, mostly the plates' own; D of every magnitude:
// any bit pattern (subnormals, NaNs of both signs and infinities among
// them), near the ends of the range, and the decimal sizes of real plates.
void pair(Random &r, int16_t &n, double &d)
{
	n = static_cast<int16_t>(r.below(4) ? static_cast<int>(r.below(400)) + 1
	                                    : static_cast<int>(r.below(65536)) - 32768);
	switch (r.below(6)) {
	case 0: d = double_of(r.next()); break;
	case 1: // near overflow
		d = double_of((r.next() & 0x800fffffffffffffu) |
		              (uint64_t{0x7fb + r.below(4)} << 52));
		break;
	case 2: // subnormal, or the first binades above
		d = double_of((r.next() & 0x800fffffffffffffu) | (uint64_t{r.below(4)} << 52));
		break;
	case 3: // any exponent, a significand with few bits
		d = ldexp(static_cast<double>(r.below(1u << 20)),
		          static_cast<int>(r.below(2100)) - 1100);
		break;
	default: // a mounting circle in millimetres or beyond, to a few decimals
		d = static_cast<double>(r.below(uint64_t{1} << 53)) /
		    static_cast<double>(1 + r.below(10000));
		d = ldexp(d, static_cast<int>(r.below(60)) - 45);
		break;
	}
}

struct Mismatch {
	int16_t n;
	double d;
};

TEST(Extended, FormulaAsX87)
{
	constexpr uint64_t pairs = 10000000 / SCALE;
	const unsigned threads = 4;
	std::vector<std::vector<Mismatch>> found(threads);
	std::vector<std::thread> pool;
	for (unsigned t = 0; t < threads; ++t) {
		pool.emplace_back([t, &found] {
			Random r{1000 + t};
			for (uint64_t i = t; i < pairs && found[t].size() < 10; i += threads) {
				int16_t n;
				double d;
				pair(r, n, d);
				double want = 0, got = 0;
				int why_want = reference(n, d, &want), why_got = disk(n, d, &got);
				if (why_want != why_got || bits_of(want) != bits_of(got))
					found[t].push_back({n, d});
			}
		});
	}
	for (std::thread &t : pool)
		t.join();
	for (const auto &list : found)
		for (const Mismatch &m : list) {
			double want = 0, got = 0;
			int why_want = reference(m.n, m.d, &want), why_got = disk(m.n, m.d, &got);
			ADD_FAILURE()
			        << "N " << m.n << ", D " << std::hexfloat << m.d << ": " << why_got
			        << ' ' << got << ", x87 " << why_want << ' ' << want;
		}
}

// The cases the program's edges take: zeros, infinities, NaNs of either
// sign, the reasons, and results that overflow or underflow only in double.
TEST(Extended, FormulaEdgesAsX87)
{
	const double nan = __builtin_nan("");
	const double ds[] = {0.0,      -0.0,  INFINITY, -INFINITY,  nan,       -nan,     DBL_MAX,
	                     -DBL_MAX, 1e308, 1e307,    4.9e-324,   -4.9e-324, 2.2e-308, 1e-310,
	                     112.0,    7e10,  3732e6,   84746000.5, 89731000.5};
	for (int n : {0, 1, -1, 2, -2, 3, -3, 4, 6, 14, 90, 331, 360, 32767, -32768})
		for (double d : ds) {
			double want = 0, got = 0;
			int why_want = reference(static_cast<int16_t>(n), d, &want);
			int why_got = disk(static_cast<int16_t>(n), d, &got);
			EXPECT_EQ(why_got, why_want) << "N " << n << ", D " << d;
			EXPECT_EQ(bits_of(got), bits_of(want)) << "N " << n << ", D " << d;
		}
}

#else
TEST(Extended, AsX87)
{
	GTEST_SKIP() << "long double is not x87's extended format here (LDBL_MANT_DIG is "
	             << LDBL_MANT_DIG << ")";
}
#endif

} // namespace
