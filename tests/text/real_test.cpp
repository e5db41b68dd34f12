// SPDX-License-Identifier: MIT
// A real under a caller's e, E, f, F, g or G directive, written in the
// kit's own digits, against the C library's printf writing the same
// directive: every flag, widths, precisions from 0 to 60 and up to the
// limit of 999, values of every class (halfway cases, subnormals, huge,
// floats), and what vpr shows of it.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "chars.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "fewest_cases.h"
#include "platform.h"
#include "read/read.h"
#include "real_cases.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

using rc::letters;
using rc::spec_of;
const char *const flagsets[] = {"",    "-",   "+",   " ",   "#",   "0",     "-+",   "- ",
                                "-#",  "-0",  "+ ",  "+#",  "+0",  " #",    " 0",   "#0",
                                "-+#", "-+0", "- #", "+#0", " #0", "-+ #0", "+ #0", "-#0"};

// Whether the kit writes what printf writes; adds a failure when not.
bool same(const std::string &spec, double v)
{
	std::string want = rc::printed(spec, v), got = rc::kit(spec, v);
	if (got == want)
		return true;
	char head[64];
	snprintf(head, sizeof head, "%a", v);
	ADD_FAILURE() << spec << " of " << head << ": " << got << "\n  printf: " << want;
	return false;
}

// Values where the digits are hard to get right.
std::vector<double> specials()
{
	std::vector<double> v = {0.0,
	                         -0.0,
	                         INFINITY,
	                         -INFINITY,
	                         NAN,
	                         -NAN,
	                         0.5,
	                         1.5,
	                         2.5,
	                         -2.5,
	                         0.125,
	                         0.375,
	                         9.5,
	                         99.5,
	                         0.05,
	                         0.15,
	                         0.25,
	                         0.35,
	                         1.0,
	                         1.0 / 3,
	                         2.0 / 3,
	                         9.9999999999,
	                         999999.5,
	                         9999995.0,
	                         0.000099999995,
	                         0.0001,
	                         0.00009999995,
	                         123456789.0,
	                         1e15,
	                         1e16,
	                         1e21,
	                         1e22,
	                         1e23,
	                         2.5e21,
	                         1.5e22,
	                         0x1p53,
	                         0x1p63,
	                         0x1p64,
	                         0x1p-1,
	                         0x1p-30,
	                         0x1p-100,
	                         1e100,
	                         9.5e99,
	                         9.999999e99,
	                         1e-100,
	                         9.9999999e-101,
	                         1e300,
	                         1e-300,
	                         DBL_MAX,
	                         -DBL_MAX,
	                         DBL_MIN,
	                         nextafter(DBL_MIN, 0),
	                         DBL_TRUE_MIN,
	                         -DBL_TRUE_MIN,
	                         FLT_MAX,
	                         FLT_MIN,
	                         static_cast<double>(0.1f),
	                         static_cast<double>(1.0f / 3)};
	return v;
}

// Every flag set and letter, widths around the text's length, precisions
// from none and 0 to 60.
TEST(RealWriter, EveryFlagWidthAndPrecision)
{
	SKIP_ON_WINDOWS(windows_printf);
	int bad = 0;
	for (double v : specials())
		for (const char *l = letters; *l && bad < 20; ++l) {
			for (int prec = -1; prec <= 60; ++prec)
				bad += !same(spec_of("", -1, prec, *l), v);
			for (const char *f : flagsets)
				for (int width : {-1, 0, 1, 5, 12, 30, 80})
					for (int prec : {-1, 0, 1, 2, 5, 6, 16, 17, 25})
						bad += !same(spec_of(f, width, prec, *l), v);
		}
}

// Precisions up to the limit the directive allows, and widths as wide.
TEST(RealWriter, UpToTheLimit)
{
	int bad = 0;
	for (double v : {1.0 / 3, -0.1, 1e-300, DBL_TRUE_MIN, DBL_MAX, 5e-324 * 3, 1e22, 0.0})
		for (const char *l = letters; *l && bad < 20; ++l)
			for (int prec :
			     {99, 100, 308, 309, 340, 500, 640, 700, 766, 767, 768, 998, 999})
				for (const char *f : {"", "#", "-", "+0"})
					bad += !same(spec_of(f, -1, prec, *l), v) +
					       !same(spec_of(f, 999, prec % 20, *l), v);
}

// One random directive on one value; ties are made by cutting the exact
// decimal just before its last digit, a 5 for every value with a fraction.
bool random_case(cases::rng &r, double v)
{
	char l = letters[r.below(6)];
	const char *f = flagsets[r.below(sizeof flagsets / sizeof *flagsets)];
	int width = r.below(3) ? -1 : r.in(0, 40);
	int prec;
	switch (r.below(4)) {
	case 0: prec = -1; break;
	case 1: prec = r.in(0, 20); break;
	case 2: prec = r.in(0, 60); break;
	default: prec = rc::before_last(v, l) + r.in(-1, 1); break;
	}
	if (prec > 999)
		prec = 999;
	return same(spec_of(f, width, prec, l), v);
}

TEST(RealWriter, RandomValuesOfEveryClass)
{
	SKIP_ON_WINDOWS(windows_printf);
	for (int single = 0; single < 2; ++single)
		for (int k = 0; k < cases::kinds; ++k) {
			SCOPED_TRACE(cases::name(k));
			cases::rng r{static_cast<uint64_t>(k * 2 + single) + 301};
			int bad = 0;
			for (int i = 0; i < 1500 && bad < 5; ++i) {
				double v = cases::draw(r, k, single != 0);
				if (single)
					v = static_cast<float>(v);
				bad += !random_case(r, v);
			}
		}
}

// Exact ties at every place: odd multiples of a power of two, written just
// before their last digit, and halfway between two decimals of a few digits.
TEST(RealWriter, HalfwayCases)
{
	int bad = 0;
	for (int n = 1; n <= 80 && bad < 20; ++n)
		for (uint64_t odd : {1ull, 3ull, 5ull, 7ull, 9ull, 11ull, 13ull, 15ull, 25ull,
		                     12345ull, (1ull << 52) + 1, (1ull << 53) - 1}) {
			double v = ldexp(static_cast<double>(odd), -n);
			for (char l : {'e', 'f', 'g'}) {
				int at = rc::before_last(v, l);
				bad += !same(spec_of("", -1, at, l), v) +
				       !same(spec_of("", -1, at, l), -v);
			}
		}
	for (int k = 1; k <= 300 && bad < 20; ++k) {
		// Huge integers end in zeros or any digit; their ties are exact too.
		double v = ldexp(1.0 + k / 64.0, 60 + 3 * k);
		bad += !same(spec_of("", -1, rc::before_last(v, 'e'), 'e'), v) +
		       !same(spec_of("#", -1, rc::before_last(v, 'g'), 'g'), v);
	}
}

// What vpr shows under a caller's e or g, as it was shown when the C library
// wrote the text: refused when the text is too long for the value text, in
// engineering notation when it holds an exponent, else grouped.
// Where an exponent's text only just fits the value text, or only just
// does not: the precisions and widths at the edge, with exponents of two
// and of three digits, and g on both sides of its change of form.
TEST(RealWriter, ShownAtTheEdge)
{
	int bad = 0;
	for (double v : {1.5, -1.5, 1e-300, -1e300, 9.9999e99, 9.99999e-100, 1e22, 9.5e-5, 8.9e-5,
	                 0.0001, 123456.0, 1e-5})
		for (char l : {'e', 'g', 'E', 'G'})
			for (int prec = 628; prec <= 634 && bad < 10; ++prec)
				for (int width : {-1, 20, 638, 639, 640, 641})
					for (const char *f : {"", "+", "#", "-#"}) {
						std::string spec = spec_of(f, width, prec, l);
						std::string got = rc::shown(spec, v, false);
						std::string want = rc::shown_before(spec, v, false);
						if (got != want) {
							++bad;
							ADD_FAILURE()
							        << spec << " of " << v << ": "
							        << got << "\n  before: " << want;
						}
					}
	// g up to 10^P, where the exponent form begins without rounding.
	for (int p = 1; p <= 24; ++p)
		for (double v : {pow(10, p), nextafter(pow(10, p), 0), pow(10, p - 1) * 9.99999999})
			for (const char *f : {"", "#"}) {
				std::string spec = spec_of(f, -1, p, 'g');
				EXPECT_EQ(rc::shown(spec, v, false),
				          rc::shown_before(spec, v, false))
				        << spec << " of " << v;
			}
}

TEST(RealWriter, ShownAsBefore)
{
	SKIP_ON_WINDOWS(windows_printf);
	cases::rng r{77};
	int bad = 0;
	for (int i = 0; i < 20000 && bad < 10; ++i) {
		int k = static_cast<int>(r.below(cases::kinds));
		bool single = r.below(2);
		double v = cases::draw(r, k, single);
		if (single)
			v = static_cast<float>(v);
		if (r.below(50) == 0)
			v = r.below(2) ? INFINITY * (r.below(2) ? 1 : -1) : NAN;
		char l = letters[r.below(6)];
		const char *f = flagsets[r.below(sizeof flagsets / sizeof *flagsets)];
		int width = r.below(4) ? r.in(-1, 20) : r.in(600, 660);
		int prec = r.below(4) ? r.in(-1, 30) : r.in(600, 660);
		std::string spec = spec_of(f, width, prec, l);
		if (single)
			spec.erase(spec.size() - 2, 1); // no "l": a float
		std::string want = rc::shown_before(spec, v, single),
		            got = rc::shown(spec, v, single);
		if (got != want) {
			++bad;
			ADD_FAILURE()
			        << spec << " of " << v << ": " << got << "\n  before: " << want;
		}
	}
}

} // namespace
