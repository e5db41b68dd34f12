// SPDX-License-Identifier: MIT
// The engineering notation's tables of powers of ten and of the thresholds
// of its decimal exponent.  On every machine: each power against its exact
// value in big integers (the nearest double, or the nearest 64-bit
// significand, but for the few entries documented one unit above it), each
// threshold close below its power.  On x86-64 with glibc, whose arithmetic
// the kit's texts have always been made with: each entry is what pow, powl
// and log10 give there, and the decimal exponent is floor(log10(x)) for
// every double around every power of ten.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "settle_check.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

using valio::FLOORS_LO;
using valio::TENS_HI;
using valio::TENS_LO;
using valio::TENS_WIDE_HI;

// A nonnegative big integer, 32 bits a word, lowest first.
struct big {
	std::vector<uint32_t> w;

	static big of(uint64_t x)
	{
		big b;
		b.w = {static_cast<uint32_t>(x), static_cast<uint32_t>(x >> 32)};
		return b;
	}
	big &times(uint32_t m)
	{
		uint64_t carry = 0;
		for (uint32_t &d : w) {
			uint64_t t = uint64_t{d} * m + carry;
			d = static_cast<uint32_t>(t);
			carry = t >> 32;
		}
		if (carry)
			w.push_back(static_cast<uint32_t>(carry));
		return *this;
	}
	big &shifted(int n)
	{
		for (; n >= 16; n -= 16)
			times(1u << 16);
		return times(1u << n);
	}
	big &plus(const big &o)
	{
		uint64_t carry = 0;
		w.resize(std::max(w.size(), o.w.size()) + 1, 0);
		for (size_t i = 0; i < w.size(); ++i) {
			uint64_t t = uint64_t{w[i]} + (i < o.w.size() ? o.w[i] : 0) + carry;
			w[i] = static_cast<uint32_t>(t);
			carry = t >> 32;
		}
		return *this;
	}
	big &ten_to(int k)
	{
		for (int i = 0; i < k; ++i)
			times(10);
		return *this;
	}
	friend int compare(big a, big b)
	{
		size_t n = std::max(a.w.size(), b.w.size());
		a.w.resize(n, 0);
		b.w.resize(n, 0);
		for (size_t i = n; i-- > 0;)
			if (a.w[i] != b.w[i])
				return a.w[i] < b.w[i] ? -1 : 1;
		return 0;
	}
};

// The sign of 10^k - m * 2^e, exactly.
int against_power(int k, big m, int e)
{
	big ten = big::of(1);
	if (k >= 0)
		ten.ten_to(k);
	else
		m.ten_to(-k);
	if (e >= 0)
		m.shifted(e);
	else
		ten.shifted(-e);
	return compare(ten, m);
}

// A positive real, sig * 2^exp.
struct binary {
	uint64_t sig;
	int exp;
};

binary of_double(double x)
{
	uint64_t b;
	memcpy(&b, &x, sizeof b);
	int biased = static_cast<int>(b >> 52 & 0x7ff);
	uint64_t frac = b & ((uint64_t{1} << 52) - 1);
	return biased ? binary{frac | uint64_t{1} << 52, biased - 1075} : binary{frac, -1074};
}

// Whether x is 10^k rounded to nearest, ties to even: 10^k lies between
// the midpoints of x with its neighbours below and above (sig * 2^exp
// each).  10^23 is such a tie.
bool nearest(int k, binary below, binary x, binary above)
{
	auto mid = [](binary a, binary b) {
		// (a + b) / 2 as m * 2^e
		int e = std::min(a.exp, b.exp);
		big m = big::of(a.sig).shifted(a.exp - e);
		m.plus(big::of(b.sig).shifted(b.exp - e));
		return std::pair<big, int>(m, e - 1);
	};
	auto lo = mid(below, x), hi = mid(x, above);
	int a = against_power(k, lo.first, lo.second), b = against_power(k, hi.first, hi.second);
	bool even = (x.sig & 1) == 0; // a tie goes to the even one
	return (a > 0 || (a == 0 && even)) && (b < 0 || (b == 0 && even));
}

bool nearest_double(int k, double x)
{
	return nearest(k, of_double(nextafter(x, 0)), of_double(x),
	               of_double(nextafter(x, INFINITY)));
}

// With a 64-bit significand, as the wider entries have it.
bool nearest_wide(int k, const valio::wide_ten &t)
{
	binary x{t.sig, t.exp};
	binary below = t.sig == uint64_t{1} << 63 ? binary{~uint64_t{0}, t.exp - 1}
	                                          : binary{t.sig - 1, t.exp};
	binary above =
	        ~t.sig == 0 ? binary{uint64_t{1} << 63, t.exp + 1} : binary{t.sig + 1, t.exp};
	return nearest(k, below, x, above);
}

TEST(Tens, EachPowerIsTheNearestDoubleButTwo)
{
	for (int k = TENS_LO; k <= TENS_HI; ++k) {
		double t = valio::tens[k - TENS_LO];
		if (k == 23 || k == 210) {
			// One unit above the nearest, as the kit has always scaled.
			EXPECT_FALSE(nearest_double(k, t)) << k;
			EXPECT_TRUE(nearest_double(k, nextafter(t, 0))) << k;
		} else {
			EXPECT_TRUE(nearest_double(k, t)) << k;
		}
	}
	// From 10^0 to 10^22 they are exact.
	for (int k = 0; k <= 22; ++k)
		EXPECT_EQ(against_power(k, big::of(of_double(valio::tens[k - TENS_LO]).sig),
		                        of_double(valio::tens[k - TENS_LO]).exp),
		          0)
		        << k;
}

TEST(Tens, EachWidePowerIsTheNearestButThree)
{
	for (int k = TENS_HI + 1; k <= TENS_WIDE_HI; ++k) {
		valio::wide_ten t = valio::tens_wide[k - TENS_HI - 1];
		ASSERT_GE(t.sig, uint64_t{1} << 63) << k; // 64 significant bits
		if (k == 316 || k == 321 || k == 324) {
			EXPECT_FALSE(nearest_wide(k, t)) << k;
			EXPECT_TRUE(nearest_wide(k, {t.sig - 1, t.exp})) << k;
		} else {
			EXPECT_TRUE(nearest_wide(k, t)) << k;
		}
	}
}

// Each threshold is at most the least double of 10^k or more (a logarithm
// of a value from 10^k on is k or more), and no lower than the rounding of
// the logarithm to a double can carry: 10^k (1 - 2^-43).
TEST(Tens, ThresholdsCloseBelowTheirPowers)
{
	double last = 0;
	for (int k = FLOORS_LO; k <= TENS_HI; ++k) {
		double t = valio::ten_floors[k - FLOORS_LO];
		ASSERT_GT(t, last) << k;
		last = t;
		binary below = of_double(nextafter(t, 0)), at = of_double(t);
		EXPECT_GT(against_power(k, big::of(below.sig), below.exp), 0) << k;
		big lowest = big::of(at.sig).shifted(43);
		big bound = big::of((uint64_t{1} << 43) - 1);
		if (k >= 0)
			bound.ten_to(k);
		else
			lowest.ten_to(-k);
		if (at.exp >= 0)
			lowest.shifted(at.exp);
		else
			bound.shifted(-at.exp);
		EXPECT_GT(compare(lowest, bound), 0) << k;
	}
}

// What x86-64's glibc gives.
TEST(Tens, AsTheCLibraryGivesThem)
{
	if (!settle_check::REFERENCE_HERE)
		GTEST_SKIP() << "the tables are those of x86-64 with glibc";
	for (int k = TENS_LO; k <= TENS_HI; ++k)
		EXPECT_EQ(valio::tens[k - TENS_LO], pow(10.0, k)) << k;
	for (int k = TENS_HI + 1; k <= TENS_WIDE_HI; ++k) {
		valio::wide_ten t = valio::tens_wide[k - TENS_HI - 1];
		EXPECT_EQ(ldexpl(static_cast<long double>(t.sig), t.exp), powl(10.0L, k)) << k;
	}
}

// floor(log10(x)) and the kit's exponent agree for every double within
// 2^11 units of every power of ten and of every threshold, and at both
// ends of the doubles.
TEST(Tens, ExponentAsLog10GivesIt)
{
	if (!settle_check::REFERENCE_HERE)
		GTEST_SKIP() << "the thresholds are those of x86-64's glibc log10";
	auto check = [](double x) {
		return valio::ten_exponent(x) == static_cast<int>(floor(log10(x)));
	};
	int bad = 0;
	for (int k = FLOORS_LO; k <= TENS_HI && bad < 10; ++k)
		for (double at : {pow(10.0, k), valio::ten_floors[k - FLOORS_LO]}) {
			uint64_t b;
			memcpy(&b, &at, sizeof b);
			for (uint64_t i = b > 2048 ? b - 2048 : 1; i <= b + 2048; ++i) {
				double x;
				memcpy(&x, &i, sizeof x);
				if (!check(x) && ++bad < 10)
					ADD_FAILURE() << x << " " << valio::ten_exponent(x);
			}
		}
	for (double x : {DBL_TRUE_MIN, DBL_MIN, nextafter(DBL_MIN, 0), DBL_MAX, 1e308, 9e307})
		EXPECT_TRUE(check(x)) << x;
}

} // namespace
