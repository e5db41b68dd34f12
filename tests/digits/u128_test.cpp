// SPDX-License-Identifier: MIT
// The two-word 128-bit integer against the compiler's own, operation by
// operation, over random operands of every length (so that carries, borrows
// and the word boundary of the shifts all come up) and the edge values.
#include <gtest/gtest.h>

#include <stdint.h>

#include "digits/u128.h"

namespace {

using valio::wide::pair128;

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 native;

native of(pair128 x)
{
	return static_cast<native>(x.hi) << 64 | x.lo;
}

pair128 to_pair(native x)
{
	return {static_cast<uint64_t>(x >> 64), static_cast<uint64_t>(x)};
}

// splitmix64: a fixed sequence, so that a failure shows again.
struct bits {
	uint64_t s;
	uint64_t next()
	{
		uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
		z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
		return z ^ (z >> 31);
	}
	// A word of 0 to 64 significant bits, now and then all ones.
	uint64_t word()
	{
		uint64_t x = next();
		unsigned n = static_cast<unsigned>(next() % 66);
		if (n == 65)
			return ~uint64_t{0};
		return n == 64 ? x : x & ((uint64_t{1} << n) - 1);
	}
	native wide() { return static_cast<native>(word()) << 64 | word(); }
};

constexpr int ROUNDS = 400000;

TEST(U128, ProductOfTwoWords)
{
	bits r{1};
	const uint64_t edge[] = {0,
	                         1,
	                         2,
	                         0xffffffff,
	                         0x100000000,
	                         ~uint64_t{0},
	                         ~uint64_t{0} - 1,
	                         0x8000000000000000ULL,
	                         10000000000000000000ULL};
	for (uint64_t a : edge)
		for (uint64_t b : edge)
			ASSERT_EQ(of(valio::wide::mul_pair(a, b)), static_cast<native>(a) * b)
			        << a << " " << b;
	for (int i = 0; i < ROUNDS; ++i) {
		uint64_t a = r.word(), b = r.word();
		ASSERT_EQ(of(valio::wide::mul_pair(a, b)), static_cast<native>(a) * b)
		        << a << " " << b;
	}
}

TEST(U128, ArithmeticAndComparisons)
{
	bits r{2};
	for (int i = 0; i < ROUNDS; ++i) {
		native a = r.wide(), b = i % 8 == 0 ? a : r.wide();
		pair128 x = to_pair(a), y = to_pair(b);
		ASSERT_EQ(of(x + y), a + b);
		ASSERT_EQ(of(x - y), a - b);
		ASSERT_EQ(of(x & y), a & b);
		ASSERT_EQ(x == y, a == b);
		ASSERT_EQ(x != y, a != b);
		ASSERT_EQ(x < y, a < b);
		ASSERT_EQ(x > y, a > b);
		ASSERT_EQ(x <= y, a <= b);
		ASSERT_EQ(x >= y, a >= b);
		ASSERT_EQ(static_cast<uint64_t>(x), static_cast<uint64_t>(a));
		// A 64-bit operand converts as it does to the compiler's type.
		uint64_t w = r.word();
		ASSERT_EQ(of(x + w), a + w);
		ASSERT_EQ(of(x - w), a - w);
		ASSERT_EQ(x < w, a < w);
	}
}

TEST(U128, ShiftsByEveryCount)
{
	bits r{3};
	for (int i = 0; i < ROUNDS / 128; ++i) {
		native a = r.wide();
		for (int n = 0; n < 128; ++n) {
			ASSERT_EQ(of(to_pair(a) << n), a << n) << n;
			ASSERT_EQ(of(to_pair(a) >> n), a >> n) << n;
		}
	}
}
#else
TEST(U128, ProductOfTwoWords)
{
	GTEST_SKIP() << "the compiler has no 128-bit integer to compare the two-word one with";
}
#endif

} // namespace
