// SPDX-License-Identifier: MIT
// A caller's "%" specification never reaches the formatted output as it is:
// the directive is rebuilt with the argument the kit passes, and anything
// that could read another argument, write through one, or has no defined
// result gives the line "vpr ERROR" alone.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include "console.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "table.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio/valio.h"
#include "value/value.h"

namespace {

// Each case gives exactly its text: the documented one, or the error
// line alone.  A text's value is given as a text.
const char *const vpr_error = "vpr ERROR\n";

TEST(Refused, SecondConversion)
{
	const table::shown cases[] = {{"%d%d", 1, vpr_error},
	                              {"%d and %d", 1, vpr_error},
	                              {"%lf %lf", 1, vpr_error},
	                              {"%s%s", "ab", vpr_error},
	                              {"%c%c", 65, vpr_error},
	                              {"%5d%%%d", 1, vpr_error},
	                              {"%%%d%s", 1, vpr_error},
	                              {"%lu %", 1, vpr_error},
	                              {"lf%", 1, vpr_error},
	                              {"%", 0, "cf ERROR\nvpr ERROR\n"},
	                              // Only escaped percent signs: no directive at all.
	                              {"%%lf", 1, vpr_error},
	                              {"%%d%%", 1, vpr_error}};
	table::expect_shown(cases);
}

TEST(Refused, NothingBeyondTheEnd)
{
	// Only escaped percent signs up to the terminator: what lies after it
	// is never read as a directive.
	const char spec[] = "%%lf\0f";
	double v = 2.5;
	EXPECT_EQ(Console::capture([&] { vpr("", &v, spec); }), "vpr ERROR\n");
}

TEST(Refused, WriteThroughArgument)
{
	const table::shown cases[] = {{"%n d", 1, vpr_error},
	                              {"%d%n", 1, vpr_error},
	                              {"%lf%n", 1, vpr_error},
	                              {"%hhnd", 1, vpr_error},
	                              {"%ln lu", 1, vpr_error},
	                              {"%s%n", "ab", vpr_error},
	                              // No letter of the kit at all: cf has its say first.
	                              {"%n", 1, "cf ERROR\nvpr ERROR\n"},
	                              {"%hhn", 1, "cf ERROR\nvpr ERROR\n"}};
	table::expect_shown(cases);
}

TEST(Refused, StarWidthOrPrecision)
{
	const table::shown cases[] = {{"%*d", 1, vpr_error},    {"%-*d", 1, vpr_error},
	                              {"%.*lf", 1, vpr_error},  {"%*.*f", 1, vpr_error},
	                              {"%5.*le", 1, vpr_error}, {"%*s", "ab", vpr_error},
	                              {"%1$d", 1, vpr_error},   {"%2$lf", 1, vpr_error}};
	table::expect_shown(cases);
}

TEST(Refused, LetterNotFittingTheCode)
{
	const table::shown cases[] = {
	        {"%5.2f cm", 65, vpr_error},   // code 0: the c of cm
	        {"%d kg", 1, vpr_error},       // code 8: the g of kg
	        {"%d items", "ab", vpr_error}, // code 1: the s of items
	        {"%x d", 1, vpr_error},        {"%o u", 1, vpr_error},    {"%X ld", 1, vpr_error},
	        {"%p s", "ab", vpr_error},     {"%a lf", 1, vpr_error},   {"%hf", 1, vpr_error},
	        {"hf", 1, vpr_error},          {"%ld u", 1, vpr_error},   {"du", 1, vpr_error},
	        {"%C c", 65, vpr_error},       {"%S s", "ab", vpr_error}, {"%jd", 1, vpr_error},
	        {"%zu", 1, vpr_error},         {"%'d", 1234, vpr_error},  {"%Id", 1, vpr_error}};
	table::expect_shown(cases);
}

// Flag combinations and sizes whose result the C library leaves undefined
// or that could not be shown whole.
TEST(Refused, UndefinedOrTooWide)
{
	const table::shown cases[] = {{"%#d", 1, vpr_error},         {"%#lu", 1, vpr_error},
	                              {"%05c", 65, vpr_error},       {"%.2c", 65, vpr_error},
	                              {"%#c", 65, vpr_error},        {"%#s", "ab", vpr_error},
	                              {"%010s", "ab", vpr_error},    {"%1000d", 1, vpr_error},
	                              {"%.1000lf", 1, vpr_error},    {"%999d", 1, vpr_error},
	                              {"%.999lf", 1e308, vpr_error}, {"%.300lf", 1e308, vpr_error}};
	table::expect_shown(cases);
}

// Every "%" specification of the documented tables, with its result.
TEST(Kept, Documented)
{
	const table::shown cases[] = {{"%8d", 1234, "    1,234"},
	                              {"%-8d", 1234, "1,234    "},
	                              {"%8.3lf\n", 1234.5678, "1,234.568\n"},
	                              {"%8.3lf", 2.5, "   2.500"},
	                              {"%10.2le\n", 12345, "12.345 E3\n"},
	                              {"%c", 65, "A"},
	                              {"%20s", "abc", "                 abc"},
	                              {"%hd", 100, "100"},
	                              {"%hd", -56, "-56"},
	                              {"%5d", 14, "   14"},
	                              {"%ld\n", -1234567, "-1,234,567\n"},
	                              {"%8.3f", 3.14159, "   3.142"},
	                              {"%10.4lf\n", 1.0 / 3, "    0.3333\n"},
	                              {"%d m", 1234, "1,234 m"},
	                              {"%lf\n", 112, "112.000000\n"}};
	table::expect_shown(cases);
}

// The size letters describe the kit's own widths: "lc" and "ls" are a
// character and a text, "Lf" a double, "h" an 8-bit integer.
TEST(Kept, KitSizes)
{
	const table::shown cases[] = {{"%lc", 65, "A"},
	                              {"%ls", "abc", "abc"},
	                              {"%-6ls|", "abc", "abc   |"},
	                              {"%.2ls", "abc", "ab"},
	                              {"%Lf", 2.5, "2.500000"},
	                              {"%Lf", 1e20, "100,000,000,000,000,000,000.000000"},
	                              {"%.3Lf", 1.0 / 3, "0.333"},
	                              {"%Le", 12345, "12.345 E3"},
	                              {"%hhd", -56, "-56"},
	                              {"%hu", 200, "200"},
	                              {"%hhu", 255, "255"},
	                              {"%lu", 4294967295.0, "4,294,967,295"},
	                              {"%Lu", 4294967295.0, "4,294,967,295"},
	                              {"%ld", -2147483648.0, "-2,147,483,648"},
	                              {"%lld", 70000, "70,000"},
	                              {"%hld", 70000, "4,464"},
	                              {"%i", -12345, "-12,345"},
	                              {"%u", 65535, "65,535"},
	                              {"%e", 12345, "12.345 E3"},
	                              {"%G", 1e-5, "10 E-6"}};
	table::expect_shown(cases);
}

// Flags, literal text and percent signs that stay safe.
TEST(Kept, FlagsAndText)
{
	const table::shown cases[] = {{"%+d", 5, "+5"},
	                              {"% d", 5, " 5"},
	                              {"%05d", 42, "00,042"},
	                              {"%-+ 0-8d|", 42, "+42     |"},
	                              {"%#.0lf", 3, "3."},
	                              {"%+.2lf", 2.5, "+2.50"},
	                              {"%%%d%%", 5, "%5%"},
	                              {"n = %d\n", 12, "n = 12\n"},
	                              {"%-5c|", 65, "A    |"},
	                              {"%.0d", 0, ""},
	                              {"%lf", -1.0 / 0.0, "-inf"},
	                              {"%LE", NAN, "NAN"}};
	table::expect_shown(cases);
}

TEST(SafeFormat, VinRefusesWithoutReading)
{
	int16_t n = 7;
	Console con("12\n");
	vin("Q", &n, "%n d", 14.0, "");
	EXPECT_EQ(con.out(), "Q [VIN ERROR\n");
	EXPECT_EQ(n, 7);
	EXPECT_EQ(con.rest(), "12\n");
}

TEST(SafeFormat, TextIsShownWholeOrNotAtAll)
{
	char text[valio::detail::TEXT_MAX + 1];
	memset(text, 'a', sizeof text);
	text[valio::detail::TEXT_MAX - 1] = 0;
	{
		Console con;
		vpr("", text, "s");
		EXPECT_EQ(con.out(), std::string(valio::detail::TEXT_MAX - 1, 'a'));
	}
	text[valio::detail::TEXT_MAX - 1] = 'a';
	text[valio::detail::TEXT_MAX] = 0;
	Console con;
	vpr("", text, "s");
	EXPECT_EQ(con.out(), vpr_error);
}

TEST(SafeFormat, OverlongSpecificationIsRefused)
{
	int16_t n = 5;
	std::string spec = "d" + std::string(valio::detail::SPEC_MAX, ' ');
	Console con;
	vpr("", &n, spec.c_str());
	spec.pop_back();
	vpr("", &n, spec.c_str());
	EXPECT_EQ(con.out(), "vpr ERROR\n5" + std::string(valio::detail::SPEC_MAX - 1, ' '));
}

} // namespace
