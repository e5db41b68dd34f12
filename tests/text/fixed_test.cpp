// SPDX-License-Identifier: MIT
// A real under a caller's "%" directive in fixed notation, which the kit
// writes itself: every flag, width and precision, next to the C library
// writing the same directive and the display's separator pass on its text.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "chars.h"
#include "text/text.h"

namespace {

std::string shown(const std::string &spec, double v, bool single)
{
	char buf[valio::detail::TEXT_MAX];
	float f = static_cast<float>(v);
	int n = single ? valio::text_of(buf, sizeof buf, &f, spec.c_str(), 8)
	               : valio::text_of(buf, sizeof buf, &v, spec.c_str(), 9);
	return n < 0 ? "(refused)" : std::string(buf, static_cast<size_t>(n));
}

std::string expected(const std::string &dir, double v)
{
	char buf[4096];
	snprintf(buf, sizeof buf, dir.c_str(), v);
	return tc::separated(buf);
}

// Values that meet each branch: zeros of both signs, ties at every place,
// values that round up into a new digit or to zero, and the edges of the
// doubles that the kit writes itself (below 2^53) and those it does not.
std::vector<double> values()
{
	std::vector<double> v = {
	        0.0,      -0.0,      1.0,     -1.0,         0.5,        1.5,
	        2.5,      -2.5,      0.125,   0.375,        1234.5678,  -1234.5678,
	        999.9995, 999.99949, 9.5,     99.5,         0.05,       0.0049,
	        -0.0004,  1e-7,      -1e-20,  123456789.25, 0x1p53 - 1, 0x1p53,
	        -0x1p53,  1e300,     1.0 / 3, 2.0 / 3,      1e15 + 0.3, 4503599627370495.5,
	        INFINITY, -INFINITY, NAN};
	std::mt19937_64 rng(7);
	for (int i = 0; i < 50; ++i) {
		double m = static_cast<double>(rng() % 100000000) / 1000;
		v.push_back(i % 2 ? m : -m);
		uint64_t bits = rng();
		double r;
		memcpy(&r, &bits, sizeof r);
		if (isfinite(r))
			v.push_back(r);
	}
	return v;
}

TEST(RealDirective, FixedNotationAgainstTheCLibrary)
{
	const char *const flagsets[] = {"",   "-",  "+",  " ",  "0",  "#",   "-+",
	                                "+0", " 0", "-0", "#0", "-#", "+ #0"};
	const char *const widths[] = {"", "1", "8", "12", "30"};
	const char *const precisions[] = {"",   ".",  ".0",  ".1",  ".3",
	                                  ".6", ".9", ".15", ".19", ".20"};
	const std::vector<double> vals = values();
	for (const char *f : flagsets)
		for (const char *w : widths)
			for (const char *p : precisions)
				for (const char *size : {"l", ""})
					for (char conv : {'f', 'F'}) {
						std::string dir =
						        std::string("%") + f + w + p + conv;
						std::string spec =
						        std::string("%") + f + w + p + size + conv;
						bool single = !*size;
						for (double v : vals) {
							double x =
							        single ? static_cast<float>(v) : v;
							SCOPED_TRACE(spec + " with " +
							             std::to_string(v));
							ASSERT_EQ(shown(spec, x, single),
							          expected(dir, x));
						}
					}
}

TEST(RealDirective, TooWideIsRefused)
{
	// The field does not fit the value text: refused whole, as the C
	// library's text would be.
	EXPECT_EQ(shown("%700.2lf", 1.5, false), "(refused)");
	EXPECT_EQ(shown("%-700lf", -0.0, false), "(refused)");
	EXPECT_EQ(shown("%630.1lf", 1.5, false), std::string(627, ' ') + "1.5");
}

} // namespace
