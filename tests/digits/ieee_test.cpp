// SPDX-License-Identifier: MIT
// The IEEE formats read from their bits, and a float's NaN kept bit for bit
// wherever the kit widens or narrows a float: the expected bits are
// those x86-64's cvtss2sd and cvtsd2ss give (the quiet bit set, the payload
// moved between the tops of the two fractions), written out here as bits,
// so that a target whose conversions give a canonical NaN is caught.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include "bits.h"
#include "digits/ieee.h"

namespace {

using test_bits::bits_of;
using test_bits::double_of;
using test_bits::float_of;
using valio::real_bits;

TEST(Ieee, Parts)
{
	struct {
		double v;
		bool sign;
		int biased;
		uint64_t significand;
		int exponent;
	} rows[] = {
	        {1.0, false, 1023, uint64_t{1} << 52, -52},
	        {-2.5, true, 1024, uint64_t{5} << 50, -51},
	        {0x1p-1074, false, 0, 1, -1074},
	        {-0.0, true, 0, 0, -1074},
	};
	for (const auto &r : rows) {
		auto b = real_bits<double>::of(r.v);
		EXPECT_EQ(b.sign(), r.sign) << r.v;
		EXPECT_EQ(b.biased(), r.biased) << r.v;
		EXPECT_EQ(b.significand(), r.significand) << r.v;
		EXPECT_EQ(b.exponent(), r.exponent) << r.v;
		EXPECT_TRUE(b.finite());
		EXPECT_EQ(bits_of(b.value()), bits_of(r.v));
	}
	auto f = real_bits<float>::of(float_of(0xff812345));
	EXPECT_TRUE(f.nan());
	EXPECT_TRUE(f.sign());
	EXPECT_EQ(f.fraction(), 0x012345u);
	EXPECT_TRUE(real_bits<float>::of(float_of(0x7f800000)).infinite());
	EXPECT_FALSE(real_bits<float>::of(float_of(0x7f800000)).nan());
}

TEST(Ieee, FloatWidenedByItsBits)
{
	struct {
		uint32_t f;
		uint64_t d;
	} rows[] = {
	        {0x7fc00000, 0x7ff8000000000000}, {0xffc00000, 0xfff8000000000000},
	        {0x7f800001, 0x7ff8000020000000}, {0xff812345, 0xfff82468a0000000},
	        {0x7fffffff, 0x7fffffffe0000000}, {0xffbfffff, 0xffffffffe0000000},
	        {0x7f800000, 0x7ff0000000000000}, {0x3f800000, 0x3ff0000000000000},
	        {0x00000001, 0x36a0000000000000}, {0x80000000, 0x8000000000000000},
	};
	for (const auto &r : rows)
		EXPECT_EQ(bits_of(valio::to_double(float_of(r.f))), r.d) << std::hex << r.f;
}

TEST(Ieee, DoubleNarrowedByItsBits)
{
	struct {
		uint64_t d;
		uint32_t f;
	} rows[] = {
	        {0xfff8000000000000, 0xffc00000}, {0x7ff0000000000001, 0x7fc00000},
	        {0x7ff4000000000000, 0x7fe00000}, {0xfff82468a0000000, 0xffc12345},
	        {0xffffffffffffffff, 0xffffffff}, {0x7fefffffffffffff, 0x7f800000},
	        {0x47efffffe0000000, 0x7f7fffff}, {0x47efffffefffffff, 0x7f7fffff},
	        {0x47effffff0000000, 0x7f800000}, {0xc7effffff0000000, 0xff800000},
	        {0x3ff0000000000000, 0x3f800000}, {0x36a0000000000000, 0x00000001},
	};
	for (const auto &r : rows)
		EXPECT_EQ(bits_of(valio::to_float(double_of(r.d))), r.f) << std::hex << r.d;
}

// Every float NaN goes to double and back quieted, its sign and payload
// kept; where the hardware is x86-64's, its conversions agree bit for bit.
TEST(Ieee, NanRoundTripsAndMatchesX86)
{
	for (uint32_t frac = 1; frac < (uint32_t{1} << 23); frac += 4099) {
		for (uint32_t sign : {0u, 0x80000000u}) {
			uint32_t f = sign | 0x7f800000 | frac;
			double d = valio::to_double(float_of(f));
			EXPECT_EQ(bits_of(valio::to_float(d)), f | 0x400000) << std::hex << f;
#if defined(__x86_64__)
			volatile float hf = float_of(f);
			EXPECT_EQ(bits_of(d), bits_of(static_cast<double>(hf))) << std::hex << f;
			volatile double hd = d;
			EXPECT_EQ(bits_of(valio::to_float(hd)), bits_of(static_cast<float>(hd)));
#endif
		}
	}
}

} // namespace
