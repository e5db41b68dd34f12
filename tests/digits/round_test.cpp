// SPDX-License-Identifier: MIT
// Division by powers of ten through reciprocals, which the old exact
// rounding of the fewest decimals (the reference search in fewest_old.h)
// uses in place of a division: each reciprocal and each quotient checked
// by products alone, over random dividends of every length.
#include <gtest/gtest.h>

#include <stdint.h>

#include "fewest_old.h"

namespace {

using old_fewest::divide_ten;
using old_fewest::P10;
using old_fewest::RECIPROCALS;
using old_fewest::ten_bits;
using valio::wide::mul;
using valio::wide::u128;

// floor(2^(64 + e) / 10^s): r 10^s <= 2^(64 + e) < (r + 1) 10^s.
TEST(Round, Reciprocals)
{
	for (int s = 1; s < 20; ++s) {
		uint64_t r = RECIPROCALS.of[s];
		u128 num = u128{1} << (64 + ten_bits(s));
		EXPECT_GE(r, uint64_t{1} << 63) << s;
		EXPECT_LE(mul(r, P10[s]), num) << s;
		EXPECT_GT(mul(r, P10[s]) + P10[s], num) << s;
		EXPECT_LE(u128{1} << ten_bits(s), u128{P10[s]}) << s;
		EXPECT_GT(u128{1} << (ten_bits(s) + 1), u128{P10[s]}) << s;
	}
}

// k 10^s <= x < (k + 1) 10^s for quotients below 2^60.
TEST(Round, Quotients)
{
	uint64_t z = 7;
	auto next = [&z] {
		z += 0x9e3779b97f4a7c15ULL;
		uint64_t t = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
		t = (t ^ (t >> 27)) * 0x94d049bb133111ebULL;
		return t ^ (t >> 31);
	};
	for (int i = 0; i < 200000; ++i) {
		int s = 1 + static_cast<int>(next() % 19);
		uint64_t q = next() >> (4 + next() % 60); // below 2^60
		uint64_t rest = next() % P10[s];
		// Every third dividend is an exact multiple, or one below one.
		if (i % 3 == 1)
			rest = 0;
		else if (i % 3 == 2 && q)
			rest = P10[s] - 1, --q;
		u128 x = mul(q, P10[s]) + rest;
		ASSERT_EQ(divide_ten(x, s), q) << s << " " << q << " " << rest;
	}
	// The dividends of the rounding: every integer part below 2^53.
	for (int s = 1; s < 20; ++s)
		for (uint64_t x : {uint64_t{0}, uint64_t{1}, P10[s] - 1, P10[s], P10[s] + 1,
		                   (uint64_t{1} << 53) - 1, uint64_t{9007199254740991} / 3})
			ASSERT_EQ(divide_ten(x, s), x / P10[s]) << s << " " << x;
}

} // namespace
