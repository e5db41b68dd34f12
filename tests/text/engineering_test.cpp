// SPDX-License-Identifier: MIT
// Engineering notation: a real whose text would hold an exponent is shown
// as a mantissa from 1 to below 1000, " E" and a power of ten that is a
// multiple of three, under the float (code 8) and the double (code 9) type.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <limits>
#include <string>

#include "show.h"
#include "table.h"

namespace {

// Each row is in one table only: the worked examples show several of the
// rules of the tables after them at once.
TEST(Eng, WorkedExamples)
{
	const table::shown rows[] = {
	        {"e", 12345.0f, "12.345 E3"},
	        {"le", 12345, "12.345 E3"},
	        {"le", 0.000123, "123 E-6"},
	        {"le", -0.00512, "-5.12 E-3"},
	        {"le", 1.5e-7, "150 E-9"},
	        {"le", 6.02214e23, "602.214 E21"},
	        {"le", 0.1, "100 E-3"},
	        {"e", 5.0f, "5 E0"},
	        {"lE", 12.5, "12.5 E0"},
	        {"g", -4.7e7f, "-47 E6"},
	        {"lg", -4.7e7, "-47 E6"},
	        {"g", 1e-5f, "10 E-6"},
	        {"e", 1.0f / 3, "333.33337 E-3"},
	        {"le", 1.0 / 3, "333.333333333 E-3"},
	        {"e", 6.674e-11f, "66.740005 E-12"},
	        {"le", 6.674e-11, "66.74 E-12"},
	        {"%10.2le\n", 12345, "12.345 E3\n"},
	        {"e mm\n", 12345.0f, "12.345 E3 mm\n"},
	};
	table::expect_shown(rows);
}

// The same values under the other variant (12345 under le is a worked
// example).
TEST(Eng, OtherVariant)
{
	const table::shown rows[] = {
	        {"e", 0.000123f, "123 E-6"},
	        {"e", -0.00512f, "-5.12 E-3"},
	        {"e", 1.5e-7f, "150 E-9"},
	        {"e", 6.02214e23f, "602.214 E21"},
	        {"e", 0.1f, "100 E-3"},
	        {"le", 5, "5 E0"},
	        {"E", 12.5f, "12.5 E0"},
	        {"lg", 1e-5, "10 E-6"},
	        {"%10.2e\n", 12345.0f, "12.345 E3\n"},
	        {"le mm\n", 12345, "12.345 E3 mm\n"},
	};
	table::expect_shown(rows);
}

TEST(Eng, MantissaAndExponent)
{
	// Shown by the worked examples alone: an exponent that is already a
	// multiple of three stays (5 E0, 12.5 E0, 602.214 E21), and the float
	// variant shows the float's own value (1/3 and 6.674e-11 under e and
	// le).
	const table::shown rows[] = {
	        // A negative exponent moves down to its multiple of three, as
	        // 123 E-6 and 100 E-3 of the worked examples do.
	        {"le", 0.01, "10 E-3"},
	        {"le", 1e-6, "1 E-6"},
	        // The letter's case makes no difference.
	        {"E", 12345.0f, "12.345 E3"},
	        {"LE", 12345, "12.345 E3"},
	        {"%lE", 0.1, "100 E-3"},
	        {"G", 1e-5f, "10 E-6"},
	        // "g" takes the exponent form only where the formatted output does.
	        {"g", 0.0001f, "0.0001"},
	        {"lg", 0.0001, "0.0001"},
	        {"lg", 299792458, "299,792,458"},
	        {"%lg", 299792458, "299.792458 E6"},
	        {"%g", 1e-5f, "10 E-6"},
	        // A caller's width, precision and flags play no part (and
	        // %10.2le of the worked examples).
	        {"%+le", 12345, "12.345 E3"},
	        {"%-20.1e|", 12345.0f, "12.345 E3|"},
	        {"%.0le", 0.00512, "5.12 E-3"},
	        // Literal text before the directive stays as it is.
	        {"at %le", 12345, "at 12.345 E3"},
	        {"1000 %le", 999.9999999999999, "1000 1,000 E0"},
	        // A unit follows the exponent (and e mm of the worked examples).
	        {"%le kg", 12345, "12.345 E3 kg"},
	        {"le\n", -0.00512, "-5.12 E-3\n"},
	        // The logarithm rounds up to 3; the mantissa written is grouped.
	        {"le", 999.9999999999999, "1,000 E0"},
	        {"%le", 999.9999999999999, "1,000 E0"},
	        // No precision up to 9 reproduces it: ten digits, then the
	        // mantissa's own fewest decimals.
	        {"le", 100.0 / 3, "33.333333333 E0"},
	        // The widest values.
	        {"le", DBL_MAX, "179.769313486 E306"},
	        {"le", -DBL_MAX, "-179.769313486 E306"},
	        {"e", FLT_MAX, "340.28235 E36"},
	        {"e", FLT_TRUE_MIN, "1.4012985 E-45"},
	};
	table::expect_shown(rows);
	EXPECT_EQ(show("x", 12345, "le\n"), "x = 12.345 E3\n");
}

TEST(Eng, Zero)
{
	const table::shown rows[] = {
	        {"e", 0.0f, "0 E0"},
	        {"le", 0.0, "0 E0"},
	        {"e", -0.0f, "-0 E0"},
	        {"le", -0.0, "-0 E0"},
	        {"lE", -0.0, "-0 E0"},
	        {"%le", 0.0, "0 E0"},
	        {"%10.3e", -0.0f, "-0 E0"},
	        {"le mm\n", 0.0, "0 E0 mm\n"},
	        {"e mm\n", -0.0f, "-0 E0 mm\n"},
	        {"lg", 0.0, "0"}, // no exponent form
	        {"lf", -0.0, "-0"},
	};
	table::expect_shown(rows);
}

TEST(Eng, BelowTheNormalDoubles)
{
	const table::shown rows[] = {
	        {"le", DBL_TRUE_MIN, "4.940656458 E-324"},
	        {"le", -DBL_TRUE_MIN, "-4.940656458 E-324"},
	        {"lg", DBL_TRUE_MIN, "4.940656458 E-324"},
	        {"%le\n", DBL_TRUE_MIN, "4.940656458 E-324\n"},
	        {"le", DBL_MIN, "22.250738585 E-309"},
	        // Below the normal doubles the exponent of the text still counts.
	        {"le", 5e-309, "5 E-309"},
	        {"le", -2e-309, "-2 E-309"},
	        {"le", 1e-310, "100 E-312"},
	        {"le", 2.5e-320, "24.99972168 E-321"},
	        {"le", 1e-320, "9.999888672 E-321"},
	        {"lf", DBL_TRUE_MIN, "0"},
	};
	table::expect_shown(rows);
}

// Values whose text once hung on the arithmetic of the machine: a float
// product kept wider than a float, a 64-bit or 113-bit product, a power of
// ten beyond the doubles, pow's last bit, log10 rounding up to a power.
// Each is exact here on every machine.  Two more are in the tables above:
// -4.7e7 under g, a worked example, and 999.9999999999999 under le.
TEST(Eng, SameOnEveryMachine)
{
	const table::shown rows[] = {
	        {"e", 99.5f, "99.5 E0"},
	        {"e", 1e-5f, "10 E-6"},
	        {"e", 0x1.fffffep-127f, "11.754943 E-39"},
	        {"le", 9.999999999999999e+263, "1 E264"},
	        {"le", 3.978822631244954e+218, "397.882263124 E216"},
	        {"le", 1e23, "100 E21"},
	        {"le", 1e210, "1 E210"},
	        {"le", 4e-320, "39.999554687 E-321"},
	        {"le", 0x1.fffffffffffffp-4, "125 E-3"},
	};
	table::expect_shown(rows);
}

TEST(Eng, NotFiniteAsTheFormattedOutputWritesIt)
{
	const double inf = std::numeric_limits<double>::infinity();
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const table::shown rows[] = {
	        {"le", inf, "inf"},         {"le", -inf, "-inf"},
	        {"lE", inf, "INF"},         {"lE", -inf, "-INF"},
	        {"le", nan, "nan"},         {"lE", nan, "NAN"},
	        {"lg", inf, "inf"},         {"lf", -inf, "-inf"},
	        {"e", inf, "inf"},          {"E", -inf, "-INF"},
	        {"e", nan, "nan"},          {"%10.2le", inf, "       inf"},
	        {"%-6lE|", nan, "NAN   |"}, {"le mm\n", inf, "inf mm\n"},
	};
	table::expect_shown(rows);
}

TEST(Eng, UnitLettersNeverTrigger)
{
	const table::shown rows[] = {
	        {"lf feet", 2.5, "2.5 feet"},   {"f Em", 12345.0f, "12,345 Em"},
	        {"%lf e", 2.5, "2.500000 e"},   {"lf E\n", 1e9, "1,000,000,000 E\n"},
	        {"lg Ee", 0.0001, "0.0001 Ee"}, {"%G EEE", 0.5f, "0.5 EEE"},
	};
	table::expect_shown(rows);
}

} // namespace
