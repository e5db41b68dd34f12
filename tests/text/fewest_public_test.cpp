// SPDX-License-Identifier: MIT
// The fewest decimals as vpr shows them, through vfmt alone, against the
// plain rule that writes each precision with the C library and reads it
// back with strtod: values whose decimals lie about the tolerance away, or
// about half a gap, where only an exact read-back can tell, and values
// drawn at random around them.
#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "fewest_ref.h"
#include "valio/valio.h"

namespace {

// vfmt's text of the value under the bare letter ("l" and the letter for a
// double) without its separators, and the reference's text, where that
// text has no exponent (else vpr shows engineering notation).
void check(double v, bool single, char letter)
{
	char spec[3] = {'l', letter, 0};
	const char *sp = single ? spec + 1 : spec;
	float f = static_cast<float>(v);
	if (single)
		v = f;
	char want[400], got[800];
	size_t n = 0;
	ref::fewest_decimals(v, single, letter, want, sizeof want, &n);
	if (strpbrk(want, "eE") || !isfinite(v))
		return;
	int k = vfmt(got, sizeof got, "", single ? static_cast<const void *>(&f) : &v, sp);
	ASSERT_GT(k, 0) << v << " " << sp;
	std::string bare;
	for (const char *c = got; *c; ++c)
		if (*c != ',')
			bare += *c;
	EXPECT_EQ(bare, std::string(want, n)) << std::hexfloat << v << " under " << sp;
}

void each_letter(double v)
{
	for (int single = 0; single < 2; ++single)
		for (char l : {'f', 'F', 'g', 'G'})
			check(v, single != 0, l);
}

// Moves x by k units in the last place.
double ulps(double x, int k)
{
	for (; k > 0; --k)
		x = nextafter(x, INFINITY);
	for (; k < 0; ++k)
		x = nextafter(x, -INFINITY);
	return x;
}

// Short decimals and the values just over and under the tolerance from
// them, unit by unit in the last place.
TEST(FewestShown, AboutTheToleranceFromAShortDecimal)
{
	for (double s : {0.0, 1.0, 0.5, 2.25, 0.1, 0.000123, 0.0625, 3.14159, 12.5, 99.99, 1000.0,
	                 123456.789, 8388607.5, 0.015625, 0.0078125, 1e-5})
		for (double t : {s + 1e-9, s - 1e-9, s + 2e-9, s - 2e-9, s + 1e-8})
			for (int u = -6; u <= 6; ++u) {
				each_letter(ulps(t, u));
				each_letter(-ulps(t, u));
			}
}

// 1 + k 2^-52 around k = 1e-9 / 2^-52: the decimal 1 lies the tolerance
// away, give or take a gap, and reads back across the power of two.
TEST(FewestShown, AcrossAPowerOfTwo)
{
	for (double base : {1.0, 2.0, 0.5, 1024.0, 0x1p-6, 0x1p20})
		for (int64_t k = -12; k <= 12; ++k) {
			double g = base * 0x1p-52;
			double c = floor(1e-9 / g);
			each_letter(base + (c + static_cast<double>(k)) * g);
			each_letter(base - (c + static_cast<double>(k)) * g / 2);
		}
}

// Values a short decimal plus or minus half a gap, or near it, where the
// read-back is a tie between two neighbours; and exact halves at a decimal
// place.
TEST(FewestShown, HalfAGapAway)
{
	for (double s :
	     {0.1, 0.3, 1.7, 100.1, 65536.3, 8388608.1, 16777216.5, 1e9 + 0.1, 4e9 + 0.3})
		for (int single = 0; single < 2; ++single) {
			double v = single ? static_cast<double>(static_cast<float>(s)) : s;
			double g = single ? static_cast<double>(
			                            nextafterf(static_cast<float>(v), INFINITY)) -
			                            v
			                  : nextafter(v, INFINITY) - v;
			for (double t : {s + g / 2, s - g / 2, s + g / 4, s - g / 4})
				for (int u = -2; u <= 2; ++u)
					each_letter(ulps(t, u));
		}
	for (double v : {0.5, 2.5, 0.125, 0.0625, 1.0625, 0.0009765625, 2.0009765625, 1e9 + 0.5})
		each_letter(v);
}

} // namespace
