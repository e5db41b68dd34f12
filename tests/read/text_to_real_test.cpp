// SPDX-License-Identifier: MIT
// Number texts to reals: the kit's own conversion gives exactly what the C
// library gives under the "C" locale, bit for bit, for the short texts of
// every day as for the edges of the ranges.
#include <gtest/gtest.h>

#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "float_read.h"
#include "kit_read.h"
#include "random.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

void same(const std::string &t)
{
	double d = kit_read::text_to_double(t.c_str()), wd = strtod(t.c_str(), nullptr);
	float f = kit_text_to_float(t.c_str()), wf = strtof(t.c_str(), nullptr);
	ASSERT_EQ(memcmp(&d, &wd, sizeof d), 0) << t << ": " << d << " against " << wd;
	ASSERT_EQ(memcmp(&f, &wf, sizeof f), 0) << t << ": " << f << " against " << wf;
}

TEST(Vstod, EdgesOfTheExactConversion)
{
	const char *const texts[] = {
	        "0",
	        "-0",
	        "+0",
	        "0.0",
	        "-0.000",
	        "1",
	        "-1",
	        ".5",
	        "5.",
	        "-.25",
	        "0.1",
	        "0.2",
	        "0.3",
	        "1234.5",
	        "112",
	        "14",
	        "1e3",
	        "1E3",
	        "1e+3",
	        "1e-3",
	        "1e22",
	        "1e23",
	        "1e-22",
	        "1e-23",
	        "9007199254740992",
	        "9007199254740993",
	        "9007199254740991e1",
	        "16777216",
	        "16777217",
	        "16777215e-10",
	        "1677721.7",
	        "1234567890123456789",
	        "12345678901234567890",
	        "0.00000000000000000000000000001",
	        "00000000000000000000000000001.5",
	        "1.00000000000000000000",
	        "3.4028234e38",
	        "3.4028236e38",
	        "1e39",
	        "1e-46",
	        "4.9e-324",
	        "2.4703282292062328e-324",
	        "1e400",
	        "-1e400",
	        "1e-400",
	        "123e",
	        "123e+",
	        "1.5e-x",
	        "12abc",
	        "1.2.3",
	        "1e99999",
	        "1e-99999",
	        "0e5000",
	        "179769313486231580793728971405301e276",
	};
	for (const char *t : texts) {
		SCOPED_TRACE(t);
		same(t);
	}
}

// A program may round otherwise than to nearest: the reading stays the
// nearest value, ties to even, as under the default rounding.  The texts
// are short ones that one multiplication or division could settle, each
// way of rounding off them, and some that only the integers settle.
TEST(Vstod, SameUnderEveryRounding)
{
	const char *const texts[] = {"0.3",
	                             "0.1",
	                             "-0.3",
	                             "3.842989",
	                             "-838026.8",
	                             "1e22",
	                             "7e-22",
	                             "16777217",
	                             "1677721.7",
	                             "2.5e-10",
	                             "123456789e-5",
	                             "1e23",
	                             "9007199254740993",
	                             "0.1e-30"};
	double nearest[sizeof texts / sizeof *texts];
	float nearest_f[sizeof texts / sizeof *texts];
	for (size_t i = 0; i < sizeof texts / sizeof *texts; ++i) {
		nearest[i] = kit_read::text_to_double(texts[i]);
		nearest_f[i] = kit_text_to_float(texts[i]);
	}
	for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
		if (fesetround(mode) != 0)
			continue; // a target without that rounding
		for (size_t i = 0; i < sizeof texts / sizeof *texts; ++i) {
			double d = kit_read::text_to_double(texts[i]);
			float f = kit_text_to_float(texts[i]);
			EXPECT_EQ(memcmp(&d, &nearest[i], sizeof d), 0)
			        << texts[i] << " rounding " << mode;
			EXPECT_EQ(memcmp(&f, &nearest_f[i], sizeof f), 0)
			        << texts[i] << " rounding " << mode;
		}
		fesetround(FE_TONEAREST);
	}
	for (size_t i = 0; i < sizeof texts / sizeof *texts; ++i)
		same(texts[i]);
}

// Random texts in the kit's number syntax: digit runs of any length around
// a point, exponents near and beyond the exact powers.
TEST(Vstod, RandomTextsAgainstTheCLibrary)
{
	test_random::splitmix64 rng{12345};
	auto digits = [&](size_t n) {
		std::string s;
		for (size_t i = 0; i < n; ++i)
			s += static_cast<char>('0' + rng() % 10);
		return s;
	};
	for (int i = 0; i < 300000; ++i) {
		std::string t;
		if (rng() % 4 == 0)
			t += rng() % 2 ? '-' : '+';
		size_t whole = rng() % 21;
		t += digits(whole);
		if (rng() % 2 || whole == 0) {
			t += '.';
			t += digits(1 + rng() % 20);
		}
		if (rng() % 2) {
			t += rng() % 2 ? 'e' : 'E';
			t += std::to_string(static_cast<int>(rng() % 81) - 40);
		}
		same(t);
		if (HasFatalFailure())
			return;
	}
}

} // namespace
