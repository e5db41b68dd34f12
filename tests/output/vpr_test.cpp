// SPDX-License-Identifier: MIT
// The value display: whole vpr() calls through the public header.
#include <gtest/gtest.h>

#include <float.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "console.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "show.h"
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

TEST(Vpr, WorkedExamples)
{
	const table::shown rows[] = {
	        {"d", 14, "14"},
	        {"d", 12345, "12,345"},
	        {"u", 65535, "65,535"},
	        {"ld", -1234567, "-1,234,567"},
	        {"lu", 4294967295.0, "4,294,967,295"},
	        {"%8d", 1234, "    1,234"},
	        {"hd", 100, "100"},
	        {"c", 65, "A"},
	        {"lf", 112.0, "112"},
	        {"lf", 1234567.25, "1,234,567.25"},
	        {"lf", 1.0 / 3, "0.333333333"},
	        {"lf", 1e-12, "0"},
	        {"f", 0.1f, "0.1"},
	        {"g", 1234567.0f, "1,234,567"},
	        {"%8.3lf\n", 1234.5678, "1,234.568\n"},
	        {"le", 12345.0, "12.345 E3"},
	};
	table::expect_shown(rows);
	EXPECT_EQ(show("x", 1234, "d\n"), "x = 1,234\n");
}

TEST(Vpr, NamePart)
{
	EXPECT_EQ(show("", 14, "d"), "14");
	EXPECT_EQ(show("n", 14, "d"), "n = 14");
	EXPECT_EQ(show("Disk diameter", 2.5, "lf\n"), "Disk diameter = 2.5\n");
	EXPECT_EQ(show("nul", 0, "c\n"), "nul = \n");
	// The name is written as it is, never read as a format.
	EXPECT_EQ(show("100% %d %s", 7, "d"), "100% %d %s = 7");
	std::string longname(300, 'n');
	EXPECT_EQ(show(longname.c_str(), 7, "d"), longname + " = 7");
}

TEST(Vpr, NoSeparatorsForCodesZeroToThree)
{
	const table::shown rows[] = {
	        {"hu", 200, "200"},
	        {"hd", -56, "-56"},
	        {"hd", -128, "-128"},
	        {"hu", 255, "255"},
	        {"%8hd", 100, "     100"},
	        {"%-5hu", 200, "200  "},
	        {"c", '7', "7"},
	        {"%5c", '1', "    1"},
	        // The value text ends at its first NUL, as a C string does.
	        {"c", 0, ""},
	        {"%-3c|", 0, ""},
	        {"%3c|", 0, "  "},
	        {"%2c|", 0, " "},
	        {"<%c>", 0, "<"},
	        // Nothing after it is built, so a field too wide to show whole
	        // is no obstacle once the text has ended.
	        {"-881c", 0, ""},
	        {"%-999c and more", 0, ""},
	};
	table::expect_shown(rows);
	char text[] = "1234567";
	EXPECT_EQ(Console::capture([&] { vpr("", text, "s"); }), "1234567");
	EXPECT_EQ(Console::capture([&] { vpr("", text, "%10s"); }), "   1234567");
}

TEST(Vpr, SeparatorsForCodesFourToNine)
{
	const table::shown rows[] = {
	        {"d", 1000, "1,000"},
	        {"d", 999, "999"},
	        {"d", -32768, "-32,768"},
	        {"i", 32767, "32,767"},
	        {"u", 1000, "1,000"},
	        {"ld", -2147483648.0, "-2,147,483,648"},
	        {"li", 2147483647, "2,147,483,647"},
	        {"lu", 1000000, "1,000,000"},
	        {"f", 1234.5f, "1,234.5"},
	        {"lf", 1234.5, "1,234.5"},
	        {"lf", 123456.125, "123,456.125"},
	        {"lg", 299792458, "299,792,458"},
	        {"%08d", 1234, "00,001,234"},
	        {"%+d", 1234, "+1,234"},
	};
	table::expect_shown(rows);
}

TEST(Vpr, FieldWidthAndSign)
{
	const table::shown rows[] = {
	        {"%8d", 1234, "    1,234"}, // the separator widens the field
	        {"%-8d", 1234, "1,234    "},
	        {"d", -123, "-123"}, // never between the sign and the first digit
	        {"ld", -123456, "-123,456"},
	        {"%8d", -1234, "   -1,234"},
	        {"%8ld", -123456, " -123,456"},
	        {"%-10lu", 1234567, "1,234,567   "},
	        // A real's directive for the C library keeps widths of two and
	        // three digits.
	        {"%12lg", 2.5, "         2.5"},
	        {"%-23.4lG|", 0.5, "0.5                    |"},
	};
	table::expect_shown(rows);
	EXPECT_EQ(show(2.5, "%100lg"), std::string(97, ' ') + "2.5");
	EXPECT_EQ(show(2.5, "%+109.2lg"), std::string(105, ' ') + "+2.5");
}

TEST(Vpr, RealDecimals)
{
	const table::shown rows[] = {
	        {"8.3lf", 2.5, "2.5"}, // without "%" width and precision go
	        {"%8.3lf", 2.5, "   2.500"},
	        {"8.3lf\n", 112, "112\n"},
	        {"lf", 112.0, "112"},
	        {"lf", 1e9, "1,000,000,000"},
	        {"lf", 1e-12, "0"},
	        {"lf", -1e-12, "-0"},
	        {"lf", 0.0, "0"},
	        {"lf", -2.25, "-2.25"},
	        {"%lf", 112.0, "112.000000"},
	        {"%.2lf", 1234567.25, "1,234,567.25"},
	        {"Lf", 0.5, "0.5"},
	        {"lF", 1234.5, "1,234.5"},
	        {"f", 3.14159f, "3.14159"},
	        {"lg", 0.0001, "0.0001"},
	        // No precision up to 9 reproduces it: ten significant digits.
	        {"lg", 100.0 / 3, "33.33333333"},
	};
	table::expect_shown(rows);
}

// A caller's fixed notation on both sides of what 64- and 128-bit integers
// round: integers from 2^53 to 2^64, a zero and a carry into a new first
// digit at more than 19 decimals, a value beyond 2^64.
TEST(Vpr, FixedNotationAtTheIntegersEdges)
{
	const table::shown rows[] = {
	        {"%.1lf", 0x1p60, "1,152,921,504,606,846,976.0"},
	        {"%.3lf", 9007199254740994.0, "9,007,199,254,740,994.000"},
	        {"%.0lf", 18446744073709549568.0, "18,446,744,073,709,549,568"},
	        {"%.2lf", 0x1p64, "18,446,744,073,709,551,616.00"},
	        {"%.25lf", 0.0, "0.0000000000000000000000000"},
	        {"%.21lf", -0.0, "-0.000000000000000000000"},
	        {"%.28lf", 9.7e-28, "0.0000000000000000000000000010"},
	        {"%.22lf", 3e-23, "0.0000000000000000000000"}, // rounds to zero
	        {"%.30lf", -4e-31, "-0.000000000000000000000000000000"},
	        {"%.27lf", 0.9999999999999999, "0.999999999999999888977697537"},
	        {"%.19lf", 6e-20, "0.0000000000000000001"},
	        {"%.19lf", 5e-20, "0.0000000000000000000"}, // a little below it
	        {"%.20lf", 0.125, "0.12500000000000000000"},
	        {"%.2lf", 2.5e-300, "0.00"},
	};
	table::expect_shown(rows);
}

TEST(Vpr, NewlineWrittenOnce)
{
	const table::shown rows[] = {
	        {"lf\n", 2.5, "2.5\n"},
	        {"\nlf", 2.5, "2.5\n"}, // a newline before the real
	                                // letter goes to the end
	        {"%.1lf\n", 2.5, "2.5\n"},
	        {"d\n", 1234, "1,234\n"},
	        {"%d\n", 1234, "1,234\n"},
	        {"hd\n", 5, "5\n"},
	        {"c\n", 'x', "x\n"},
	        {"c\n", '\n', "\n\n"}, // the character, then the line end
	        {"\n%c", 'x', "\nx"},  // the text starts with the line end
	        {"le\n", 12345, "12.345 E3\n"},
	};
	table::expect_shown(rows);
}

TEST(Vpr, UnitAfterTheNumber)
{
	// A ".", an "e" or a digit of the unit is not part of the number.
	const table::shown rows[] = {
	        {"lf feet", 2.5, "2.5 feet"},
	        // Without "%", what stands before a real's letter is dropped.
	        {"x = lf", 2.5, "2.5"},
	        {"d m2", 1234, "1,234 m2"},
	        {"lf ft.", 1234.5, "1,234.5 ft."},
	        {"lf ft.", 1234, "1,234 ft."},
	        {"d yd.", 1234, "1,234 yd."},
	        // Literal text before a "%" directive is not grouped either.
	        {"n = %d", 1234, "n = 1,234"},
	        {"1000 %d", 1234, "1000 1,234"},
	        {"10%d", 123, "10123"},
	        {"10%ld", 123456, "10123,456"},
	        {"%d%%", 1234, "1,234%"},
	        {"%d%% %%%%", 5, "5% %%"},
	        {"%%x%%y %d%%z%%", 7, "%x%y 7%z%"},
	        {"100%% of %lf", 1234.5, "100% of 1,234.500000"},
	        {"lf .5", 1234, "1,234 .5"},
	        {"d mm", 1234, "1,234 mm"},
	        {"lf m2", 1234567.25, "1,234,567.25 m2"},
	        {"%lf feet", 2.5, "2.500000 feet"},
	        {"lf Em\n", 1e9, "1,000,000,000 Em\n"},
	        {"f e", 12345, "12,345 e"},
	        {"ld 1000", 1234, "1,234 1000"},
	};
	table::expect_shown(rows);
}

// The letters of a unit count towards the type like any other, so a unit
// that holds one reads the variable as another type: the README's and the
// manual's warnings, byte for byte.  A narrower type takes the first bytes
// of the variable, so what it shows depends on the byte order: the manuals
// show a little-endian machine's.
TEST(Vpr, UnitLettersCountTowardsTheType)
{
	double t = 12.5, x = 2.5;
	int32_t e = 100000;
	const uint16_t one = 1;
	unsigned char first;
	memcpy(&first, &one, 1);
	const bool little = first == 1;
	const struct {
		const char *name;
		const void *value;
		const char *spec;
		const char *shown;     // little-endian
		const char *shown_big; // big-endian, where it differs
	} cases[] = {
	        // h and l cancel: a float, and 16 bits
	        {"t", &t, "lf h\n", "t = 0 h\n", "t = 2.640625 h\n"},
	        {"E", &e, "ld kWh\n", "E = -31,072 kWh\n", "E = 1 kWh\n"},
	        {"t", &t, "lf cm\n", "vpr ERROR\n", nullptr},      // c: a character
	        {"t", &t, "lf s\n", "vpr ERROR\n", nullptr},       // s: a text
	        {"x", &x, "e\n", "x = 0 E0\n", "x = 2.0625 E0\n"}, // e alone: a float
	        {"x", &x, "Lf\n", "x = 2.5\n", nullptr},           // L is l: a double
	        {"t", &t, "lf mm\n", "t = 12.5 mm\n", nullptr},    // none of the letters
	        {"t", &t, "%.2lf m\n", "t = 12.50 m\n", nullptr},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.spec);
		EXPECT_EQ(Console::capture([&] { vpr(c.name, c.value, c.spec); }),
		          little || !c.shown_big ? c.shown : c.shown_big);
	}
}

TEST(Vpr, CannotClassify)
{
	int16_t v = 1234;
	for (const char *spec : {"x", "", "hx", "D", "%%"}) {
		SCOPED_TRACE(spec);
		EXPECT_EQ(Console::capture([&] { vpr("name", &v, spec); }),
		          "cf ERROR\nvpr ERROR\n");
	}
}

// Every value under a specification without "%" is shown whole.
TEST(Vpr, WidestValuesShownWhole)
{
	EXPECT_EQ(show(DBL_MAX, "lf"), dbl_max);
	EXPECT_EQ(show(-DBL_MAX, "lf"), std::string("-") + dbl_max);
	EXPECT_EQ(show("x", -DBL_MAX, "Lf kg\n"), std::string("x = -") + dbl_max + " kg\n");
	EXPECT_EQ(show(DBL_MAX, "lF"), dbl_max);
	EXPECT_EQ(show(DBL_MAX, "%lf"), std::string(dbl_max).append(".000000"));
	EXPECT_EQ(show(FLT_MAX, "f"), "340,282,346,638,528,859,811,704,183,484,516,925,440");
	EXPECT_EQ(show(-FLT_MAX, "F"), "-340,282,346,638,528,859,811,704,183,484,516,925,440");
	EXPECT_EQ(show(1e30, "lf"), "1,000,000,000,000,000,019,884,624,838,656");
	EXPECT_EQ(show(DBL_TRUE_MIN, "lf"), "0");

	char text[200];
	memset(text, 't', sizeof text - 1);
	text[sizeof text - 1] = 0;
	EXPECT_EQ(Console::capture([&] { vpr("", text, "s"); }), text);
}

TEST(Vpr, CallersFormatThatDoesNotFit)
{
	// Refused whole: not a truncated number, not even the name.
	int16_t n = 1234;
	double third = 1.0 / 3;
	char text[] = "abc";
	EXPECT_EQ(Console::capture([&] { vpr("n", &n, "%999d"); }), "vpr ERROR\n");
	EXPECT_EQ(Console::capture([&] { vpr("n", &third, "%.999lf"); }), "vpr ERROR\n");
	EXPECT_EQ(Console::capture([&] { vpr("n", &third, "%999.3lf\n"); }), "vpr ERROR\n");
	EXPECT_EQ(Console::capture([&] { vpr("n", text, "%999s"); }), "vpr ERROR\n");
	EXPECT_EQ(Console::capture([&] { vpr("n", &n, "%999hd"); }), "vpr ERROR\n");
	// Zeros of a precision or of the "0" flag beyond the value text.
	EXPECT_EQ(Console::capture([&] { vpr("n", &n, "%.999d"); }), "vpr ERROR\n");
	char nul = 0;
	EXPECT_EQ(Console::capture([&] { vpr("n", &nul, "%999c"); }), "vpr ERROR\n");
	// A real's text from the C library that does not fit, or just fits.
	EXPECT_EQ(Console::capture([&] { vpr("n", &third, "%700lg"); }), "vpr ERROR\n");
	EXPECT_EQ(Console::capture([&] { vpr("n", &third, "%640lg"); }), "vpr ERROR\n");
	double half = 2.5;
	EXPECT_EQ(Console::capture([&] { vpr("", &half, "%639lg"); }),
	          std::string(636, ' ') + "2.5");
	int32_t wide = 1234;
	EXPECT_EQ(Console::capture([&] { vpr("n", &wide, "%0999ld"); }), "vpr ERROR\n");
	double big = DBL_MAX;
	EXPECT_EQ(Console::capture([&] { vpr("n", &big, "%.300lf"); }), "vpr ERROR\n");
	// A precision too long for any exponent form, where the value's own
	// digits end early: %.700lg of 2^-20 is 9.5367431640625e-07, which fits
	// and is shown in engineering notation; 1e-300 / 3 has more than 700
	// digits, which do not fit.
	double short_digits = 0x1p-20, tiny_third = 1e-300 / 3;
	EXPECT_EQ(Console::capture([&] { vpr("n", &short_digits, "%.700lg"); }),
	          "n = 953.674316406 E-9");
	EXPECT_EQ(Console::capture([&] { vpr("n", &tiny_third, "%.700lg"); }), "vpr ERROR\n");

	// At the edge of the value text, which holds 639 characters: the
	// separator must fit too.
	const size_t room = 639;
	std::string fits = std::string("%").append(std::to_string(room - 1)).append("d");
	std::string over = std::string("%").append(std::to_string(room)).append("d");
	EXPECT_EQ(Console::capture([&] { vpr("", &n, fits.c_str()); }),
	          std::string(room - 5, ' ') + "1,234");
	EXPECT_EQ(Console::capture([&] { vpr("n", &n, over.c_str()); }), "vpr ERROR\n");
	int16_t small = 12;
	EXPECT_EQ(Console::capture([&] { vpr("", &small, over.c_str()); }),
	          std::string(room - 2, ' ') + "12");
}

TEST(Vpr, LongSpecification)
{
	// Specifications hold at most 63 characters.
	int16_t n = 1234;
	double d = 2.5;
	std::string d63 = std::string("d").append(62, ' ');
	std::string d64 = d63 + " ";
	std::string lf63 = std::string("lf").append(61, ' ');
	std::string lf64 = lf63 + " ";
	EXPECT_EQ(Console::capture([&] { vpr("", &n, d63.c_str()); }),
	          std::string("1,234").append(62, ' '));
	EXPECT_EQ(Console::capture([&] { vpr("n", &n, d64.c_str()); }), "vpr ERROR\n");
	EXPECT_EQ(Console::capture([&] { vpr("", &d, lf63.c_str()); }),
	          std::string("2.5").append(61, ' '));
	EXPECT_EQ(Console::capture([&] { vpr("d", &d, lf64.c_str()); }), "vpr ERROR\n");
	std::string pct = std::string("%lf").append(61, 'x');
	EXPECT_EQ(Console::capture([&] { vpr("d", &d, pct.c_str()); }), "vpr ERROR\n");
}

TEST(Vpr, ValueLeftAsItWas)
{
	const double d = 1234567.25;
	const float f = 0.1f;
	const int32_t l = -1234567;
	Console::capture([&] {
		vpr("", &d, "lf");
		vpr("", &f, "e");
		vpr("", &l, "ld");
	});
	EXPECT_EQ(d, 1234567.25);
	EXPECT_EQ(f, 0.1f);
	EXPECT_EQ(l, -1234567);
}

} // namespace
