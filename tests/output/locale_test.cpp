// SPDX-License-Identifier: MIT
// Numbers whatever the numeric locale: a program that takes the user's
// locale with setlocale(LC_ALL, "") still gets "." and "," from vpr() and
// vin(), and its answers are read with ".".  The locales are compiled into
// the build tree (VALIO_LOCALES); without localedef the tests skip.
#include <gtest/gtest.h>

#include <float.h>
#include <locale.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "console.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "float_read.h"
#include "kit_read.h"
#include "program.h"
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

struct Locale {
	const char *name;
	const char *point; // its decimal point, to prove that it is in force
};

// The C locale itself, as the control; a decimal comma with "." between
// thousands; a decimal point of two bytes in UTF-8.
const Locale locales[] = {
        {"C", "."},
        {"de_DE.UTF-8", ","},
        {"ps_AF.UTF-8", "\xd9\xab"},
};

void PrintTo(const Locale &l, std::ostream *os)
{
	*os << l.name;
}

class InLocale : public ::testing::TestWithParam<Locale> {
protected:
	void SetUp() override
	{
		if (!*VALIO_LOCALES)
			GTEST_SKIP() << "localedef was not found when the build was configured "
			                "(Debian package locales), so no locale could be compiled";
		// As a program takes the user's locale: from the environment.
		ASSERT_EQ(setenv("LOCPATH", VALIO_LOCALES, 1), 0);
		ASSERT_EQ(setenv("LC_ALL", GetParam().name, 1), 0);
		ASSERT_NE(setlocale(LC_ALL, ""), nullptr) << GetParam().name;
		ASSERT_STREQ(localeconv()->decimal_point, GetParam().point);
	}

	void TearDown() override
	{
		setlocale(LC_ALL, "C");
		unsetenv("LC_ALL");
	}
};

INSTANTIATE_TEST_SUITE_P(Locales, InLocale, ::testing::ValuesIn(locales),
                         [](const ::testing::TestParamInfo<Locale> &i) {
	                         std::string s = i.param.name;
	                         return s.substr(0, s.find('.'));
                         });

TEST_P(InLocale, Shown)
{
	static const table::shown rows[] = {
	        {"lf\n", 1234567.25, "1,234,567.25\n"},
	        {"lf", 1.0 / 3, "0.333333333"},
	        {"f", 0.1, "0.1"},
	        {"lg", 299792458, "299,792,458"},
	        {"ld", 1234567, "1,234,567"},
	        {"le", 12345.0, "12.345 E3"},
	        {"le", -0.000125, "-125 E-6"},
	        {"e F", 4.7e-9, "4.7 E-9 F"},
	        {"%12.3lf|", 1234567.25, " 1,234,567.250|"},
	        {"%-10.2lf|", 1.5, "1.50      |"},
	        {"%8.2f|", -1.5, "   -1.50|"},
	        {"%+.1lf|", 2.25, "+2.2|"},
	        {"%#.0lf|", 2.0, "2.|"},
	        {"%.2le|", 1234.5, "1.2345 E3|"},
	        {"%lg", 0.5, "0.5"},
	};
	table::expect_shown(rows);
}

TEST_P(InLocale, AskedAndRead)
{
	static const table::asked rows[] = {
	        {"lf", 0.75, "1234.5\n", 1234.5, "Q [0.75] ? "},
	        {"lf", 0.75, "\n", 0.75, "Q [0.75 mm] ? ", "mm"},
	        {"lf", 1234567.25, "  -.5e1x\n", -5, "Q [1,234,567.25] ? "},
	        {"le", 0, "6.02214076e23\n", 6.02214076e23, "Q [0 E0] ? "},
	        // A comma ends the number as anything else does.
	        {"lf", 1, "1,5\n", 1, "Q [1] ? "},
	        {"f", 2.5, "-0.000125e4\n", -1.25, "Q [2.5] ? "},
	        {"f", 0.1, "3.4028235e38\n", 3.4028235e38f, "Q [0.1] ? "},
	};
	table::expect_asked(rows);
}

// The kit's conversion of text to a real rounds as the C library does in
// its own locale, however long the text and whatever the locale in force.
TEST_P(InLocale, TextToReal)
{
	// Halfway between 1 and the next double: a tie, kept at 1 (even), and
	// pushed up by a last nonzero digit, here far beyond the first 800.
	const std::string half = "1.00000000000000011102230246251565404236316680908203125";
	const std::string texts[] = {
	        "0",
	        "-0.0",
	        "112",
	        "0.1",
	        "1234.5e-3",
	        "-.5",
	        "5.",
	        "00000.000001e6",
	        "1e308",
	        "1.8e308",
	        "4.9e-324",
	        "2e-324",
	        "1e999999999999999999",
	        "1e-999999999999999999",
	        "0.0000000000000000000000000000001e999999999999999999",
	        half,
	        half + std::string(900, '0'),
	        half + std::string(900, '0') + "1",
	        std::string(400, '9') + ".5e-300",
	        "0." + std::string(1000, '0') + "17e1000",
	};
	// The references are read in the C locale, before the test's own.
	char *saved = setlocale(LC_ALL, nullptr);
	std::string locale = saved ? saved : "C";
	for (const auto &t : texts) {
		SCOPED_TRACE(t.substr(0, 60));
		setlocale(LC_ALL, "C");
		double d = strtod(t.c_str(), nullptr);
		float f = strtof(t.c_str(), nullptr);
		setlocale(LC_ALL, locale.c_str());
		double vd = kit_read::text_to_double(t.c_str());
		float vf = kit_text_to_float(t.c_str());
		EXPECT_EQ(memcmp(&vd, &d, sizeof d), 0) << vd << " " << d;
		EXPECT_EQ(memcmp(&vf, &f, sizeof f), 0) << vf << " " << f;
	}
	EXPECT_EQ(kit_read::text_to_double((half + std::string(900, '0') + "1").c_str()),
	          1 + DBL_EPSILON);
}

// The program itself under the user's locale: the whole screen as in C.
TEST_P(InLocale, Divplate)
{
	std::vector<std::string> env = {std::string("LC_ALL=") + GetParam().name,
	                                std::string("LOCPATH=") + VALIO_LOCALES};
	::Run r = run_program(DIVPLATE_PATH, "12\n112.5\n", "", env);
	EXPECT_EQ(r.out, "DIVISION PLATE CALCULATION\n\nNumber of divisions [14] ? "
	                 "Diameter of mounting circle [112] ? Disk diameter = 39.284796\n");
	EXPECT_EQ(r.status, 0);
}

} // namespace
