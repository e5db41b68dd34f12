// SPDX-License-Identifier: MIT
// Corners of the kit that only particular values reach, met through the
// public calls as a user meets them: reals read at the edges of the double
// and float ranges, exact halfway texts, defaults that are not finite, a
// call without a stream.
#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "console.h"
#include "valio/valio.h"

namespace {

// One vin() call reading `line` into the variable at v.
void read_into(const std::string &line, void *v, const char *spec, double def)
{
	Console con(line);
	vin("Q", v, spec, def, "");
}

// Texts that need the exact comparison of the reader: halfway points
// between two doubles or floats, and a value beyond either end of the
// range.  Each is read as a double and as a float, and stored exactly as
// strtod and strtof round the same text.
TEST(Reach, RealsReadAtTheEdges)
{
	const char *texts[] = {
	        "9007199254740993",            // 2^53 + 1, halfway: to even
	        "9007199254740995",            // halfway: up to even
	        "9007199254740993.0000000001", // just above halfway
	        "16777217",                    // 2^24 + 1, halfway for a float
	        "16777219",
	        "2.4703282292062327e-324", // just below half the smallest subnormal
	        "2.4703282292062328e-324", // just above it
	        "4.9406564584124654e-324", // the smallest subnormal
	        "2.2250738585072011e-308", // below the smallest normal
	        "1.7976931348623158e308",  // rounds to the largest double
	        "1.7976931348623159e308",  // halfway past it: infinity
	        "1e999999999",             // far beyond: infinity
	        "-1e999999999",
	        "1e-999999999",               // far below: zero
	        "7.0064923216240854e-46",     // halfway to a float's smallest subnormal
	        "3.4028235677973366e38",      // past a float's largest
	        "0.000000000000000000001",    // zeros before the first digit
	        "000000000000000000000123.5", // zeros before the number
	};
	for (const char *t : texts) {
		SCOPED_TRACE(t);
		double d = 0;
		read_into(std::string(t) + "\n", &d, "lf", 7);
		double want = strtod(t, nullptr);
		EXPECT_EQ(memcmp(&d, &want, sizeof d), 0) << d << " " << want;
		float f = 0;
		read_into(std::string(t) + "\n", &f, "f", 7);
		float wantf = strtof(t, nullptr);
		EXPECT_EQ(memcmp(&f, &wantf, sizeof f), 0) << f << " " << wantf;
	}
}

// An integer's default that is not finite has no integer to truncate to:
// the variable gets 0, as it does from an empty line.
TEST(Reach, IntegerDefaultNotFinite)
{
	for (double def : {NAN, INFINITY, -INFINITY}) {
		SCOPED_TRACE(def);
		int16_t i = 5;
		read_into("\n", &i, "d", def);
		EXPECT_EQ(i, 0);
		uint32_t u = 5;
		read_into("\n", &u, "lu", def);
		EXPECT_EQ(u, 0U);
	}
}

// Without a stream to read or write, vfin() refuses and stores nothing.
TEST(Reach, NoStream)
{
	double d = 3;
	EXPECT_EQ(vfin(nullptr, stdout, "Q", &d, "lf", 1, ""), VALIO_REFUSED);
	EXPECT_EQ(vfin(stdin, nullptr, "Q", &d, "lf", 1, ""), VALIO_REFUSED);
	EXPECT_EQ(d, 3);
}

// Reals whose text rounds across every digit, or ties, under a fixed
// precision: the digits printf gives.
TEST(Reach, FixedDigitsRoundAcrossWords)
{
	const struct {
		double v;
		const char *spec;
		const char *want;
	} rows[] = {
	        {0x1p-30, "%.29lf", "x = 0.00000000093132257461547851562"},
	        {0x1p-30, "%.28lf", "x = 0.0000000009313225746154785156"},
	        {1 - 0x1p-53, "%.52lf",
	         "x = 0.9999999999999998889776975374843459576368331909179688"},
	        {0.9999999999999999, "%.15lf", "x = 1.000000000000000"},
	        {-999999999.9999999, "%.6lf", "x = -1,000,000,000.000000"},
	        // Integers with no fraction bit: the fewest decimals are none.
	        {4503599627370497.0, "lf", "x = 4,503,599,627,370,497"},
	        {6755399441055745.0, "lf", "x = 6,755,399,441,055,745"},
	};
	for (const auto &r : rows) {
		SCOPED_TRACE(r.spec);
		char buf[200];
		vfmt(buf, sizeof buf, "x", &r.v, r.spec);
		EXPECT_STREQ(buf, r.want);
	}
}

} // namespace

namespace {

// What a stream holds from its start.
std::string contents(FILE *f)
{
	fflush(f);
	rewind(f);
	std::string s;
	char buf[4096];
	size_t n;
	while ((n = fread(buf, 1, sizeof buf, f)) > 0)
		s.append(buf, n);
	return s;
}

// vfin() on streams of its own: what it wrote on out, the value it stored.
std::string asked(const std::string &prompt, const std::string &line, double *d)
{
	FILE *in = tmpfile(), *out = tmpfile();
	fputs(line.c_str(), in);
	rewind(in);
	vfin(in, out, prompt.c_str(), d, "lf", 1.5, "mm");
	std::string s = contents(out);
	fclose(in);
	fclose(out);
	return s;
}

// A prompt of any length, longer than the question's buffer too, is
// written whole and followed by the same question as a short one: every
// length up to twice the buffer, so that the prompt ends at each place of
// it, and a few far longer.
TEST(Reach, PromptOfAnyLength)
{
	double d = 0;
	std::string tail = asked("P", "2\n", &d).substr(1);
	ASSERT_EQ(d, 2);
	std::vector<size_t> lengths;
	for (size_t k = 0; k <= 1800; ++k)
		lengths.push_back(k);
	for (size_t k = 3000; k < 3012; ++k)
		lengths.push_back(k);
	for (size_t k : lengths) {
		std::string p(k, 'P');
		SCOPED_TRACE(k);
		d = 0;
		ASSERT_EQ(asked(p, "2\n", &d), p + tail);
		ASSERT_EQ(d, 2);
	}
}

// A failed write is reported: -1, as for the error line.
TEST(Reach, WriteFails)
{
	FILE *full = fopen("/dev/full", "w");
	if (!full)
		GTEST_SKIP() << "no /dev/full";
	setvbuf(full, nullptr, _IONBF, 0);
	double d = 2.5;
	EXPECT_EQ(vfpr(full, "x", &d, "lf"), -1);
	EXPECT_EQ(vfpr(full, "", &d, "lf\n"), -1);
	fclose(full);
	EXPECT_EQ(vfpr(nullptr, "x", &d, "lf"), -1);
}

// A specification that is no text at all names no type: vfmt() refuses it
// and leaves the empty text, vpr() reports it.
TEST(ReachMore, NoSpecification)
{
	double d = 2.5;
	char buf[32] = "junk";
	EXPECT_EQ(vfmt(buf, sizeof buf, "d", &d, nullptr), -1);
	EXPECT_STREQ(buf, "");
	EXPECT_EQ(Console::capture([&] { vpr("d", &d, nullptr); }), "cf ERROR\nvpr ERROR\n");
}

// Reals whose whole part needs more than 32 bits are written with all
// their digits and separators.
TEST(ReachMore, WholePartBeyondThirtyTwoBits)
{
	struct {
		double v;
		const char *spec, *text;
	} rows[] = {
	        {123456789012345.0, "lf", "123,456,789,012,345"},
	        {4294967296.5, "lf", "4,294,967,296.5"},
	        {-9007199254740991.0, "lf", "-9,007,199,254,740,991"},
	        {8589934592.25, "%.3lf", "8,589,934,592.250"},
	        // Ten significant digits under g, the most before the exponent.
	        {6543210987.0, "lg", "6,543,210,987"},
	        {5000000000.5, "lg", "5,000,000,000"},
	};
	for (const auto &r : rows) {
		char buf[64];
		EXPECT_EQ(vfmt(buf, sizeof buf, "", &r.v, r.spec),
		          static_cast<int>(strlen(r.text)));
		EXPECT_STREQ(buf, r.text) << r.spec;
	}
}

} // namespace

// A character 0 ends the value's text before the literal text after it, so
// the line end that the specification asks for is added after the text: it
// must fit the caller's buffer too, or the whole line is refused.
TEST(ReachMore, LineEndAfterACharacterZero)
{
	struct {
		const char *spec;
		const char *line;
	} const rows[] = {{"%c\n", "\n"}, {"%4c\n", "   \n"}, {"%-3c mm\n", "\n"}};
	char c = 0;
	for (const auto &r : rows) {
		SCOPED_TRACE(r.spec);
		size_t n = strlen(r.line);
		char buf[16];
		EXPECT_EQ(vfmt(buf, n + 1, "", &c, r.spec), static_cast<int>(n));
		EXPECT_STREQ(buf, r.line);
		memset(buf, 'x', sizeof buf);
		EXPECT_EQ(vfmt(buf, n, "", &c, r.spec), -1);
		EXPECT_STREQ(buf, "");
	}
}
