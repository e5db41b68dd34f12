// SPDX-License-Identifier: MIT
// Prompted value input: the question written, the value stored, and what
// of standard input is left for the next question.
#include <gtest/gtest.h>

#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <bit>
#include <limits>
#include <string>

#include "console.h"
#include "table.h"
#include "valio/valio.h"
#include "value.h"

namespace {

struct Asked {
	std::string out;
	std::string rest;
	tv::Value slot;
};

// One vin() call on a fresh console: what it wrote, what it stored, and
// what of standard input it left.
Asked ask(const std::string &input, const char *spec, double def, const char *unit = "",
          tv::Value slot = tv::Value(), const char *prompt = "Q")
{
	Asked a;
	a.slot = slot;
	Console con(input);
	vin(prompt, a.slot.b, spec, def, unit);
	a.out = con.out();
	a.rest = con.rest();
	return a;
}

TEST(Vin, Question)
{
	Asked a = ask("", "d", 14.0, "", tv::Value(), "Number of divisions");
	EXPECT_EQ(a.out, "Number of divisions [14] ? ");
	a = ask("", "lf", 2.5, "mm", tv::Value(), "Length");
	EXPECT_EQ(a.out, "Length [2.5 mm] ? ");
	a = ask("", "lf", 112.0, "", tv::Value(), "Diameter of mounting circle");
	EXPECT_EQ(a.out, "Diameter of mounting circle [112] ? ");
	a = ask("", "ld", 1234567, "steps");
	EXPECT_EQ(a.out, "Q [1,234,567 steps] ? ");
	a = ask("", "le", 12345, "Hz");
	EXPECT_EQ(a.out, "Q [12.345 E3 Hz] ? ");
	a = ask("", "lf", 1234.5, "sq. ft");
	EXPECT_EQ(a.out, "Q [1,234.5 sq. ft] ? ");
	a = ask("", "lf feet", 2.5, "");
	EXPECT_EQ(a.out, "Q [2.5 feet] ? ");
	a = ask("", "%5d", 14, "", tv::Value(), "Count");
	EXPECT_EQ(a.out, "Count [   14] ? ");
	a = ask("", "c", 'y', "", tv::Value(), "Again");
	EXPECT_EQ(a.out, "Again [y] ? ");
	// A default whose text is empty still makes a question, and an empty
	// answer stores it.
	a = ask("\n", "%.0d", 0);
	EXPECT_EQ(a.out, "Q [] ? ");
	EXPECT_EQ(a.slot.as<int16_t>(), 0);
	a = ask("\n", "%.0u", 0, "mm");
	EXPECT_EQ(a.out, "Q [ mm] ? ");
	EXPECT_EQ(a.slot.as<uint16_t>(), 0);
	a = ask("5\n", "%.0u", 0);
	EXPECT_EQ(a.out, "Q [] ? ");
	EXPECT_EQ(a.slot.as<uint16_t>(), 5);
	// A character 0 shows as nothing: the kit never writes a NUL byte.
	a = ask("", "c", 0, "");
	EXPECT_EQ(a.out, "Q [] ? ");
	// The prompt is written as it is, never read as a format.
	a = ask("", "d", 1, "", tv::Value(), "100% %s");
	EXPECT_EQ(a.out, "100% %s [1] ? ");
	// No unit at all reads as an empty one.
	a = ask("", "d", 5, nullptr);
	EXPECT_EQ(a.out, "Q [5] ? ");
	// The widest default the value text holds: 639 characters.
	a = ask("", "%639hd", 1, "");
	EXPECT_EQ(a.out, "Q [" + std::string(638, ' ') + "1] ? ");
	a = ask("", "%640hd", 1, "");
	EXPECT_EQ(a.out, "Q [VIN ERROR\n");
}

// One line under the specification and the default: what is stored, and
// the line after it left unread.
TEST(Vin, IntegerLines)
{
	const table::asked rows[] = {
	        {"d", 14, "\n", 14},
	        {"d", 14, "12\n", 12},
	        {"d", 14, "abc\n", 14},
	        {"d", 14, "7x\n", 7},
	        {"d", 14, "     \n", 14},
	        {"d", 14, "-\n", 14},
	        {"d", 14, "40000\n", -25536},
	        {"d", 14, "12abc\n", 12},
	        {"d", 14, "  12  \n", 12},
	        {"d", 14, "12.7\n", 12},
	        {"d", 14, "-5\n", -5},
	        {"d", 14, "+5\n", 5},
	        {"d", 14, "+\n", 14},
	        {"d", 14, "- 5\n", 14},
	        {"d", 14, "--5\n", 14},
	        {"d", 14, ".5\n", 14},
	        {"d", 14, "70000\n", 4464},
	        {"d", 14, "-32768\n", -32768},
	        {"d", 14, "32768\n", -32768},
	        {"i", 14, "123\n", 123},
	        {"u", 14, "-1\n", 65535},
	        {"u", 14, "65536\n", 0},
	        {"u", 14, "-65535\n", 1},
	        {"lu", 14, "-1\n", 4294967295},
	        {"hu", 14, "-1\n", 255},
	        {"hu", 14, "300\n", 44},
	        {"hd", 14, "200\n", -56},
	        {"hd", 14, "-129\n", 127},
	        {"ld", 14, "3000000000\n", -1294967296},
	        {"ld", 14, "-2147483648\n", -2147483648},
	        {"lu", 14, "4294967296\n", 0},
	        {"lu", 14, "4294967301\n", 5},
	        // Hexadecimal is not read: the number stops at the x.
	        {"d", 14, "0x10\n", 0},
	        {"lu", 14, "0x10\n", 0},
	        {"d", 14, "x10\n", 14},
	        // Blanks before a number: space, tab, vertical tab, form feed,
	        // carriage return; nothing else.
	        {"d", 14, " \t\v\f\r12\n", 12},
	        {"ld", 14, "\t-7\n", -7},
	        {"d", 14, "\b12\n", 14},
	        {"d", 14, "\r\n", 14},
	        // A character is a number here.
	        {"c", 65, "\n", 'A'},
	        {"c", 65, " x\n", ' '},
	        {"c", 65, "xyz\n", 'x'},
	        {"c", 65, "\t\n", '\t'},
	        {"%c", 66, "\n", 'B'},
	};
	table::expect_asked(rows);
}

TEST(Vin, HugeNumbersWrapToTheLowBits)
{
	// The low bits of the exact value, however many digits: no saturation.
	// 12345678901234567890123 = 0x29D42B64E76714244CB (low 32 bits 0x7142_44CB).
	const table::asked rows[] = {
	        {"ld", 0, "12345678901234567890123\n", 1900168395},
	        {"lu", 0, "12345678901234567890123\n", 1900168395},
	        {"d", 0, "12345678901234567890123\n", 17611},
	        {"u", 0, "12345678901234567890123\n", 17611},
	        {"hd", 0, "12345678901234567890123\n", -53},
	        {"hu", 0, "12345678901234567890123\n", 203},
	        {"ld", 0, "-12345678901234567890123\n", -1900168395},
	        {"lu", 0, "-12345678901234567890123\n", 2394798901},
	        {"d", 0, "-12345678901234567890123\n", -17611},
	        {"hu", 0, "-12345678901234567890123\n", 53},
	        {"ld", 0, "99999999999999999999999\n", -159383553},
	        {"lu", 0, "99999999999999999999999\n", 4135583743},
	        {"d", 0, "99999999999999999999999\n", -1},
	        {"hd", 0, "99999999999999999999999\n", -1},
	        // Beyond 64 bits: 2^64 + 1, and 39 digits, the longest line.
	        {"lu", 0, "18446744073709551617\n", 1},
	        {"lu", 0, "123456789012345678901234567890123456789\n", 2923004181},
	        {"ld", 0, "123456789012345678901234567890123456789\n", -1371963115},
	        {"d", 0, "123456789012345678901234567890123456789\n", -32491},
	        {"hd", 0, "123456789012345678901234567890123456789\n", 21},
	};
	table::expect_asked(rows);
}

TEST(Vin, IntegerDefaults)
{
	// No input at all: the default is stored, and the question shows it
	// as it is stored.
	const table::asked rows[] = {
	        {"d", 14, nullptr, 14, "Q [14] ? "},
	        {"ld", -7, nullptr, -7, "Q [-7] ? "},
	        {"d", 2.9, nullptr, 2, "Q [2] ? "},
	        {"d", -2.9, nullptr, -2, "Q [-2] ? "},
	        {"d", 70000.0, nullptr, 4464, "Q [4,464] ? "},
	        {"u", 70000.0, nullptr, 4464, "Q [4,464] ? "},
	        {"u", -1.0, nullptr, 65535, "Q [65,535] ? "},
	        {"ld", 3000000000.0, nullptr, -1294967296, "Q [-1,294,967,296] ? "},
	        {"lu", 3000000000.0, nullptr, 3000000000, "Q [3,000,000,000] ? "},
	        {"hd", 300.0, nullptr, 44, "Q [44] ? "},
	        {"hu", 300.0, nullptr, 44, "Q [44] ? "},
	        {"hd", 200.0, nullptr, -56, "Q [-56] ? "},
	        {"hu", 200.0, nullptr, 200, "Q [200] ? "},
	        {"lu", -1.0, nullptr, 4294967295, "Q [4,294,967,295] ? "},
	        {"ld", -0.5, nullptr, 0, "Q [0] ? "},
	        {"ld", 1e18, nullptr, -1486618624, "Q [-1,486,618,624] ? "},
	        {"lu", -9e18, nullptr, 494665728, "Q [494,665,728] ? "},
	        // From 2^63 on the low 32 bits are still those of the integer.
	        {"lu", 1e19, nullptr, 2313682944, "Q [2,313,682,944] ? "},
	        {"ld", 1e19, nullptr, -1981284352, "Q [-1,981,284,352] ? "},
	        {"c", 65.0, nullptr, 'A', "Q [A] ? "},
	        {"c", 321.0, nullptr, 'A', "Q [A] ? "},
	};
	table::expect_asked(rows);
}

TEST(Vin, RealLines)
{
	const double inf = std::numeric_limits<double>::infinity();
	// A float row stores the float nearest to the value.
	const table::asked rows[] = {
	        {"lf", 112, "\n", 112},
	        {"lf", 112, "1e3\n", 1000},
	        {"lf", 112, "x\n", 112},
	        {"lf", 112, "1e400\n", inf},
	        {"lf", 112, "-1e400\n", -inf},
	        {"lf", 112, "1e-400\n", 0},
	        {"lf", 112, "0e50\n", 0},
	        {"lf", 112, "-0e-99\n", 0},
	        {"lf", 112, ".5\n", 0.5},
	        {"lf", 112, "-.5\n", -0.5},
	        {"lf", 112, "5.\n", 5},
	        {"lf", 112, "+2.5\n", 2.5},
	        {"lf", 112, ".\n", 112},
	        {"lf", 112, "-\n", 112},
	        {"lf", 112, "e5\n", 112},
	        {"lf", 112, "1e\n", 1},
	        {"lf", 112, "1e+\n", 1},
	        {"lf", 112, "1.5e-3x\n", 0.0015},
	        {"lf", 112, "2.5E2\n", 250},
	        {"lf", 112, "12,5\n", 12},
	        // The characters next to the digits end a number, in texts
	        // long enough to be read eight characters at a time too.
	        {"lf", 112, "12345678:9\n", 12345678},
	        {"lf", 112, "1234567;89\n", 1234567},
	        {"lf", 112, "1.2345678/9\n", 1.2345678},
	        {"lf", 112, "123.4567?89\n", 123.4567},
	        {"lf", 112,
	         "1234\xb0"
	         "5678\n",
	         1234},
	        {"lf", 112,
	         "98765\xfa"
	         "4321\n",
	         98765},
	        {"lf", 112,
	         "4.5678\xff"
	         "1234\n",
	         4.5678},
	        {"lf", 112, "-0.00001234567891234e-5\n", -0.00001234567891234e-5},
	        {"lf", 112, "  \t2.5 mm\n", 2.5},
	        {"lf", 112, "\v\f\r7\n", 7},
	        {"lf", 112, "0x10\n", 0},
	        {"lf", 112, "0x1p3\n", 0},
	        {"lf", 112, "inf\n", 112},
	        {"lf", 112, "-inf\n", 112},
	        {"lf", 112, "infinity\n", 112},
	        {"lf", 112, "nan\n", 112},
	        {"lf", 112, "NAN\n", 112},
	        {"lf", 112, "   \n", 112},
	        // Every real letter reads the same way.
	        {"le", 1, "2.5e1\n", 25},
	        {"lE", 1, "2.5e1\n", 25},
	        {"lF", 1, "2.5e1\n", 25},
	        {"lg", 1, "2.5e1\n", 25},
	        {"LG", 1, "2.5e1\n", 25},
	        {"f", 1, "2.5e1\n", 25},
	        {"e", 1, "2.5e1\n", 25},
	        {"E", 1, "2.5e1\n", 25},
	        {"F", 1, "2.5e1\n", 25},
	        {"g", 1, "2.5e1\n", 25},
	        {"G", 1, "-2.5E-1\n", -0.25},
	        {"f", 0.1, "\n", 0.1},
	        {"f", 0.1, "inf\n", 0.1},
	        {"f", 0.1, "0x10\n", 0},
	        {"f", 1, "1e39\n", inf}, // beyond the float range: an infinite float
	        {"f", 1, "-1e39\n", -inf},
	        {"f", 1, "3.4028235e38\n", FLT_MAX},
	        {"f", 1, "1e-50\n", 0},
	};
	table::expect_asked(rows);
}

// The line's value is the nearest one, ties to even, whatever rounding the
// program has chosen for its own arithmetic.
TEST(Vin, ReadUnderEveryRounding)
{
	struct Row {
		const char *line;
		double d;
		float f;
	};
	const Row rows[] = {
	        {"0.3\n", 0.3, 0.3f},
	        {"-0.3\n", -0.3, -0.3f},
	        {"0.1\n", 0.1, 0.1f},
	        {"-838026.8\n", -838026.8, -838026.8f},
	        {"2.5e-10\n", 2.5e-10, 2.5e-10f},
	        {"7e22\n", 7e22, 7e22f},
	        {"1.7976931348623157e308\n", 1.7976931348623157e308,
	         std::numeric_limits<float>::infinity()},
	};
	for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
		if (fesetround(mode) != 0)
			continue; // a target without that rounding
		for (const Row &r : rows) {
			double d = ask(r.line, "lf", 0).slot.as<double>();
			float f = ask(r.line, "f", 0).slot.as<float>();
			EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(r.d))
			        << r.line << " rounding " << mode;
			EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(r.f))
			        << r.line << " rounding " << mode;
		}
		fesetround(FE_TONEAREST);
	}
}

TEST(Vin, RealDefaults)
{
	Asked a = ask("", "f", 0.1);
	EXPECT_EQ(a.out, "Q [0.1] ? ");
	EXPECT_EQ(a.slot.as<float>(), 0.1f);
	EXPECT_TRUE(a.slot.untouched_after(4));
	a = ask("", "lf", 112.0);
	EXPECT_EQ(a.out, "Q [112] ? ");
	EXPECT_EQ(a.slot.as<double>(), 112.0);
	a = ask("", "lf", 1.0 / 3);
	EXPECT_EQ(a.out, "Q [0.333333333] ? ");
	EXPECT_EQ(a.slot.as<double>(), 1.0 / 3);
	a = ask("", "f", 1.0 / 3);
	EXPECT_EQ(a.slot.as<float>(), 1.0f / 3);
	a = ask("", "e", 12345);
	EXPECT_EQ(a.out, "Q [12.345 E3] ? ");
	a = ask("", "%8.3lf", 2.5, "mm");
	EXPECT_EQ(a.out, "Q [   2.500 mm] ? ");
}

TEST(Vin, FloatRoundedOnceFromTheText)
{
	// Just above the midpoint between 1 and the next float: through a
	// double the excess is lost and the tie goes to 1.
	const char *text = "1.00000005960464477539062501";
	ASSERT_NE(strtof(text, nullptr), static_cast<float>(strtod(text, nullptr)));
	Asked a = ask(std::string(text) + "\n", "f", 0);
	EXPECT_EQ(a.slot.as<float>(), strtof(text, nullptr));
	EXPECT_EQ(a.slot.as<float>(), nextafterf(1.0f, 2.0f));
}

TEST(Vin, Text)
{
	const tv::Value s = tv::Value::text("abc");
	Asked a = ask("\n", "s", 5, "mm", s);
	EXPECT_EQ(a.out, "Q [abc] ? ");
	EXPECT_STREQ(a.slot.str(), "abc");
	a = ask("xyz\nnext\n", "s", 5, "", s);
	EXPECT_STREQ(a.slot.str(), "xyz");
	EXPECT_EQ(a.rest, "next\n");
	a = ask("  \n", "s", 5, "", s);
	EXPECT_STREQ(a.slot.str(), "  ");
	a = ask("", "%20s", 5, "", s);
	EXPECT_EQ(a.out, "Q [abc] ? ");
	EXPECT_STREQ(a.slot.str(), "abc");

	std::string longest(39, 'w');
	a = ask(longest + "\nnext\n", "s", 0, "", s);
	EXPECT_EQ(std::string(a.slot.str()), longest);
	EXPECT_TRUE(a.slot.untouched_after(40));
	EXPECT_EQ(a.rest, "next\n");
	a = ask(longest + "w\nnext\n", "s", 0, "", s);
	EXPECT_STREQ(a.slot.str(), "abc");
	EXPECT_EQ(a.rest, "next\n");
}

TEST(Vin, TextIsTheLinesBytes)
{
	// The line is every byte up to its newline: the CR of a CR LF line end
	// is kept, and a NUL ends the text stored, as it ends any C string.
	const tv::Value s = tv::Value::text("abc");
	const std::string two = "\xc3\xa9"; // one character in two bytes of UTF-8
	std::string twenty, nineteen;
	for (int i = 0; i < 20; ++i)
		twenty += two;
	nineteen = twenty.substr(2) + "x";
	struct Row {
		std::string input;
		std::string stored;
	};
	const Row rows[] = {
	        {"xyz\r\n", "xyz\r"},
	        {"\r\n", "\r"},
	        {std::string("ab\0cd\n", 6), "ab"},
	        {std::string("\0 12\n", 5), ""}, // the old text is lost
	        // The 39 characters are bytes: 19 two-byte characters and one
	        // of one byte fit, 20 two-byte characters do not.
	        {nineteen + "\n", nineteen},
	        {twenty + "\n", "abc"},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(testing::PrintToString(r.input));
		Asked a = ask(r.input + "next\n", "s", 0, "", s);
		EXPECT_EQ(std::string(a.slot.str()), r.stored);
		EXPECT_TRUE(a.slot.untouched_after(40));
		EXPECT_EQ(a.rest, "next\n");
	}
	// Under a number the CR is a blank after it.
	EXPECT_EQ(ask("12\r\n", "d", 14).slot.as<int16_t>(), 12);
}

TEST(Vin, NewlineInTheSpecification)
{
	Asked a = ask("12\n", "d\n", 14);
	EXPECT_EQ(a.out, "Q [14\n] ? ");
	EXPECT_EQ(a.slot.as<int16_t>(), 12);
	a = ask("", "lf\n", 2.5, "mm");
	EXPECT_EQ(a.out, "Q [2.5\n mm] ? ");
	EXPECT_EQ(a.slot.as<double>(), 2.5);
}

TEST(Vin, CannotClassify)
{
	for (const char *spec : {"x", "", "hx"}) {
		SCOPED_TRACE(spec);
		Asked a = ask("12\nmore\n", spec, 14, "mm", tv::Value::of(int16_t{77}));
		EXPECT_EQ(a.out, "Q [cf ERROR\nVIN ERROR\n");
		EXPECT_EQ(a.rest, "12\nmore\n");
		EXPECT_EQ(a.slot.as<int16_t>(), 77);
		EXPECT_TRUE(a.slot.untouched_after(2));
	}
}

TEST(Vin, TooLongToUse)
{
	// A specification or a unit beyond 63 characters, or a caller's format
	// whose text would not fit: refused before anything is read, and the
	// destination keeps its value.
	struct Row {
		std::string spec;
		std::string unit;
		tv::Value before;
		size_t width;
	};
	const tv::Value n77 = tv::Value::of(int16_t{77});
	const tv::Value abc = tv::Value::text("abc");
	const Row rows[] = {
	        {std::string("d").append(63, ' '), "", n77, 2},
	        {"d", std::string(64, 'u'), n77, 2},
	        {"%999d", "", n77, 2},
	        {std::string("s").append(63, ' '), "", abc, 40},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(testing::Message() << "[" << r.spec << "] [" << r.unit << "]");
		Asked a = ask("12\n", r.spec.c_str(), 14, r.unit.c_str(), r.before);
		EXPECT_EQ(a.out, "Q [VIN ERROR\n");
		EXPECT_EQ(a.rest, "12\n");
		EXPECT_EQ(memcmp(a.slot.b, r.before.b, r.width), 0);
		EXPECT_TRUE(a.slot.untouched_after(r.width));
	}

	// At 63 characters each is used.
	std::string unit(63, 'u');
	Asked a = ask("12\n", "d", 14, unit.c_str());
	EXPECT_EQ(a.out, "Q [14 " + unit + "] ? ");
	EXPECT_EQ(a.slot.as<int16_t>(), 12);
	std::string d63 = std::string("d").append(62, ' ');
	a = ask("12\n", d63.c_str(), 14);
	EXPECT_EQ(a.out, std::string("Q [14").append(62, ' ') + "] ? ");
	EXPECT_EQ(a.slot.as<int16_t>(), 12);
	std::string s63 = std::string("s").append(62, ' ');
	a = ask("xyz\n", s63.c_str(), 0, "", abc);
	EXPECT_EQ(a.out, "Q [abc] ? ");
	EXPECT_STREQ(a.slot.str(), "xyz");
}

TEST(Vin, EndOfInputStoresDefaults)
{
	// Integers and characters: the rows of IntegerDefaults, which give no
	// input at all.
	EXPECT_EQ(ask("", "lf", 112).slot.as<double>(), 112.0);
	EXPECT_EQ(ask("", "f", 0.1).slot.as<float>(), 0.1f);
	const tv::Value s = tv::Value::text("abc");
	EXPECT_STREQ(ask("", "s", 0, "", s).slot.str(), "abc");

	// Nothing is echoed, so the questions follow one another on one line.
	int16_t n = 0;
	double d = 0;
	std::string out = Console::capture([&] {
		vin("Number of divisions", &n, "d", 14, "");
		vin("Diameter of mounting circle", &d, "lf", 112, "");
	});
	EXPECT_EQ(out, "Number of divisions [14] ? Diameter of mounting circle [112] ? ");
	EXPECT_EQ(n, 14);
	EXPECT_EQ(d, 112.0);
}

TEST(Vin, LastLineWithoutNewline)
{
	Asked a = ask("12", "d", 14);
	EXPECT_EQ(a.slot.as<int16_t>(), 12);
	a = ask("2.5", "lf", 1);
	EXPECT_EQ(a.slot.as<double>(), 2.5);
	const tv::Value s = tv::Value::text("abc");
	a = ask("xyz", "s", 0, "", s);
	EXPECT_STREQ(a.slot.str(), "xyz");
}

TEST(Vin, LongLineRefusedWhole)
{
	// 40 characters: read to its end, refused, the default stored; the next
	// question gets the next line.
	std::string forty = "1234567890123456789012345678901234567890";
	int16_t first = 0, second = 0;
	double third = 0;
	std::string out = Console::capture(
	        [&] {
		        vin("A", &first, "d", 14, "");
		        vin("B", &second, "d", 14, "");
		        vin("C", &third, "lf", 1, "");
	        },
	        forty + std::string("\n5\n").append(1000, '7') + "\n");
	EXPECT_EQ(out, "A [14] ? B [14] ? C [1] ? ");
	EXPECT_EQ(first, 14);
	EXPECT_EQ(second, 5);
	EXPECT_EQ(third, 1.0);

	Asked a = ask(forty + "\nnext\n", "ld", 7);
	EXPECT_EQ(a.slot.as<int32_t>(), 7);
	EXPECT_EQ(a.rest, "next\n");
	a = ask(std::string("2.5").append(37, ' ') + "\nnext\n", "lf", 7);
	EXPECT_EQ(a.slot.as<double>(), 7.0);
	EXPECT_EQ(a.rest, "next\n");
	a = ask(forty, "c", 65);
	EXPECT_EQ(a.slot.as<char>(), 'A');
	EXPECT_EQ(a.rest, "");

	// 39 characters are a line like any other.
	a = ask(std::string("2.5").append(36, ' ') + "\nnext\n", "lf", 7);
	EXPECT_EQ(a.slot.as<double>(), 2.5);
	EXPECT_EQ(a.rest, "next\n");
	a = ask(std::string("1").append(38, '0') + "\n", "lf", 7);
	EXPECT_EQ(a.slot.as<double>(), 1e38);
}

// A NaN default stored in a float keeps its sign and the top of its
// payload, quieted, as x86-64's cvtsd2ss gives them, and is shown as the
// float it became; so is a float NaN under a directive.
TEST(Vin, FloatNanDefaultKeepsItsBits)
{
	struct {
		uint64_t def;
		uint32_t stored;
		const char *shown;
	} rows[] = {
	        {0xfff8000000000000, 0xffc00000, "Q [-nan] ? "},
	        {0x7ff82468a0000000, 0x7fc12345, "Q [nan] ? "},
	        {0xffffffffffffffff, 0xffffffff, "Q [-nan] ? "},
	};
	for (const auto &r : rows) {
		Asked a = ask("", "f", std::bit_cast<double>(r.def));
		EXPECT_EQ(a.out, r.shown) << std::hex << r.def;
		EXPECT_EQ(std::bit_cast<uint32_t>(a.slot.as<float>()), r.stored)
		        << std::hex << r.def;
		EXPECT_TRUE(a.slot.untouched_after(4));
	}

	char buf[64];
	for (uint32_t bits : {0xffc00000u, 0xff800001u, 0xffbfffffu}) {
		auto f = std::bit_cast<float>(bits);
		EXPECT_EQ(vfmt(buf, sizeof buf, "", &f, "f"), 4);
		EXPECT_STREQ(buf, "-nan");
		vfmt(buf, sizeof buf, "", &f, "%+e");
		EXPECT_STREQ(buf, "-nan");
	}
	auto p = std::bit_cast<float>(0x7fc00001u);
	vfmt(buf, sizeof buf, "", &p, "%+e");
	EXPECT_STREQ(buf, "+nan");
}

} // namespace
