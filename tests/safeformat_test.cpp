// A caller's "%" specification never reaches the formatted output as it is:
// the directive is rebuilt with the argument the kit passes, and anything
// that could read another argument, write through one, or has no defined
// result gives the line "vpr ERROR" alone.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include "console.h"
#include "kit.h"
#include "valio/valio.h"
#include "value.h"
#include "vcode.h"

namespace {

struct Case {
	const char *spec;
	double num;       // the value, converted to the specification's type
	const char *text; // the value under code 1
	const char *out;  // what vpr writes with an empty name
};

std::string show(const Case &c)
{
	int8_t code = valio::vcode(c.spec);
	tv::Value v = code == 1 ? tv::Value::text(c.text) : tv::Value(code, c.num);
	Console con;
	vpr("", v.b, c.spec);
	return con.out();
}

// Each case gives exactly its text: the documented one, or the error
// line alone.
template <size_t N> void check(const Case (&cases)[N])
{
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << '"' << c.spec << '"');
		EXPECT_EQ(show(c), c.out);
	}
}

const char *const vpr_error = "vpr ERROR\n";

TEST(Refused, SecondConversion)
{
	const Case cases[] = {Case{"%d%d", 1, "", vpr_error}, Case{"%d and %d", 1, "", vpr_error},
                        Case{"%lf %lf", 1, "", vpr_error}, Case{"%s%s", 0, "ab", vpr_error},
                        Case{"%c%c", 65, "", vpr_error}, Case{"%5d%%%d", 1, "", vpr_error},
                        Case{"%%%d%s", 1, "", vpr_error}, Case{"%lu %", 1, "", vpr_error},
                        Case{"lf%", 1, "", vpr_error}, Case{"%", 0, "", "cf ERROR\nvpr ERROR\n"}};
	check(cases);
}

TEST(Refused, WriteThroughArgument)
{
	const Case cases[] = {Case{"%n d", 1, "", vpr_error}, Case{"%d%n", 1, "", vpr_error},
                        Case{"%lf%n", 1, "", vpr_error}, Case{"%hhnd", 1, "", vpr_error},
                        Case{"%ln lu", 1, "", vpr_error}, Case{"%s%n", 0, "ab", vpr_error},
                        // No letter of the kit at all: cf has its say first.
                        Case{"%n", 1, "", "cf ERROR\nvpr ERROR\n"},
                        Case{"%hhn", 1, "", "cf ERROR\nvpr ERROR\n"}};
	check(cases);
}

TEST(Refused, StarWidthOrPrecision)
{
	const Case cases[] = {Case{"%*d", 1, "", vpr_error}, Case{"%-*d", 1, "", vpr_error},
                        Case{"%.*lf", 1, "", vpr_error}, Case{"%*.*f", 1, "", vpr_error},
                        Case{"%5.*le", 1, "", vpr_error}, Case{"%*s", 0, "ab", vpr_error},
                        Case{"%1$d", 1, "", vpr_error}, Case{"%2$lf", 1, "", vpr_error}};
	check(cases);
}

TEST(Refused, LetterNotFittingTheCode)
{
	const Case cases[] = {Case{"%5.2f cm", 65, "", vpr_error},  // code 0: the c of cm
                        Case{"%d kg", 1, "", vpr_error},      // code 8: the g of kg
                        Case{"%d items", 0, "ab", vpr_error}, // code 1: the s of items
                        Case{"%x d", 1, "", vpr_error}, Case{"%o u", 1, "", vpr_error},
                        Case{"%X ld", 1, "", vpr_error}, Case{"%p s", 0, "ab", vpr_error},
                        Case{"%a lf", 1, "", vpr_error}, Case{"%hf", 1, "", vpr_error},
                        Case{"hf", 1, "", vpr_error}, Case{"%ld u", 1, "", vpr_error},
                        Case{"du", 1, "", vpr_error}, Case{"%C c", 65, "", vpr_error},
                        Case{"%S s", 0, "ab", vpr_error}, Case{"%jd", 1, "", vpr_error},
                        Case{"%zu", 1, "", vpr_error}, Case{"%'d", 1234, "", vpr_error},
                        Case{"%Id", 1, "", vpr_error}};
	check(cases);
}

// Flag combinations and sizes whose result the C library leaves undefined
// or that could not be shown whole.
TEST(Refused, UndefinedOrTooWide)
{
	const Case cases[] = {Case{"%#d", 1, "", vpr_error}, Case{"%#lu", 1, "", vpr_error},
                        Case{"%05c", 65, "", vpr_error}, Case{"%.2c", 65, "", vpr_error},
                        Case{"%#c", 65, "", vpr_error}, Case{"%#s", 0, "ab", vpr_error},
                        Case{"%010s", 0, "ab", vpr_error}, Case{"%1000d", 1, "", vpr_error},
                        Case{"%.1000lf", 1, "", vpr_error}, Case{"%999d", 1, "", vpr_error},
                        Case{"%.999lf", 1e308, "", vpr_error},
                        Case{"%.300lf", 1e308, "", vpr_error}};
	check(cases);
}

// Every "%" specification of the documented tables, with its result.
TEST(Kept, Documented)
{
	const Case cases[] = {Case{"%8d", 1234, "", "    1,234"}, Case{"%-8d", 1234, "", "1,234    "},
                        Case{"%8.3lf\n", 1234.5678, "", "1,234.568\n"},
                        Case{"%8.3lf", 2.5, "", "   2.500"},
                        Case{"%10.2le\n", 12345, "", "12.345 E3\n"}, Case{"%c", 65, "", "A"},
                        Case{"%20s", 0, "abc", "                 abc"}, Case{"%hd", 100, "", "100"},
                        Case{"%hd", -56, "", "-56"}, Case{"%5d", 14, "", "   14"},
                        Case{"%ld\n", -1234567, "", "-1,234,567\n"},
                        Case{"%8.3f", 3.14159, "", "   3.142"},
                        Case{"%10.4lf\n", 1.0 / 3, "", "    0.3333\n"},
                        Case{"%d m", 1234, "", "1,234 m"}, Case{"%lf\n", 112, "", "112.000000\n"}};
	check(cases);
}

// The size letters describe the kit's own widths: "lc" and "ls" are a
// character and a text, "Lf" a double, "h" an 8-bit integer.
TEST(Kept, KitSizes)
{
	const Case cases[] = {Case{"%lc", 65, "", "A"}, Case{"%ls", 0, "abc", "abc"},
                        Case{"%-6ls|", 0, "abc", "abc   |"}, Case{"%.2ls", 0, "abc", "ab"},
                        Case{"%Lf", 2.5, "", "2.500000"},
                        Case{"%Lf", 1e20, "", "100,000,000,000,000,000,000.000000"},
                        Case{"%.3Lf", 1.0 / 3, "", "0.333"}, Case{"%Le", 12345, "", "12.345 E3"},
                        Case{"%hhd", -56, "", "-56"}, Case{"%hu", 200, "", "200"},
                        Case{"%hhu", 255, "", "255"},
                        Case{"%lu", 4294967295.0, "", "4,294,967,295"},
                        Case{"%Lu", 4294967295.0, "", "4,294,967,295"},
                        Case{"%ld", -2147483648.0, "", "-2,147,483,648"},
                        Case{"%lld", 70000, "", "70,000"}, Case{"%hld", 70000, "", "4,464"},
                        Case{"%i", -12345, "", "-12,345"}, Case{"%u", 65535, "", "65,535"},
                        Case{"%e", 12345, "", "12.345 E3"}, Case{"%G", 1e-5, "", "10 E-6"}};
	check(cases);
}

// Flags, literal text and percent signs that stay safe.
TEST(Kept, FlagsAndText)
{
	const Case cases[] = {Case{"%+d", 5, "", "+5"}, Case{"% d", 5, "", " 5"},
                        Case{"%05d", 42, "", "00,042"}, Case{"%-+ 0-8d|", 42, "", "+42     |"},
                        Case{"%#.0lf", 3, "", "3."}, Case{"%+.2lf", 2.5, "", "+2.50"},
                        Case{"%%%d%%", 5, "", "%5%"}, Case{"n = %d\n", 12, "", "n = 12\n"},
                        Case{"%-5c|", 65, "", "A    |"}, Case{"%.0d", 0, "", ""},
                        Case{"%lf", -1.0 / 0.0, "", "-inf"}, Case{"%LE", NAN, "", "NAN"}};
	check(cases);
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
	char text[valio::VTEXT + 1];
	memset(text, 'a', sizeof text);
	text[valio::VTEXT - 1] = 0;
	{
		Console con;
		vpr("", text, "s");
		EXPECT_EQ(con.out(), std::string(valio::VTEXT - 1, 'a'));
	}
	text[valio::VTEXT - 1] = 'a';
	text[valio::VTEXT] = 0;
	Console con;
	vpr("", text, "s");
	EXPECT_EQ(con.out(), vpr_error);
}

TEST(SafeFormat, OverlongSpecificationIsRefused)
{
	int16_t n = 5;
	std::string spec = "d" + std::string(valio::VSPEC, ' ');
	Console con;
	vpr("", &n, spec.c_str());
	spec.pop_back();
	vpr("", &n, spec.c_str());
	EXPECT_EQ(con.out(), "vpr ERROR\n5" + std::string(valio::VSPEC - 1, ' '));
}

} // namespace
