// The divplate program as its user meets it: the real executable, fed
// through pipes, its whole output checked byte for byte.
#include <gtest/gtest.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "../calc/disk.h"
#include "program.h"

namespace {

const std::string questions = "DIVISION PLATE CALCULATION\n"
                              "\n"
                              "Number of divisions [14] ? "
                              "Diameter of mounting circle [112] ? ";

// Standard output of a run that prints its result, through a pipe: nothing
// echoes the answers, so the questions and the result share one line.
std::string screen(const std::string &value)
{
	return questions + "Disk diameter = " + value + "\n";
}

struct Case {
	const char *input;
	const char *value;
};

void expect_result(const Case &c, const Run &r)
{
	SCOPED_TRACE(testing::Message() << "input \"" << c.input << "\"");
	EXPECT_EQ(r.out, screen(c.value));
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

// N, then D, one answer a line; an empty answer keeps the default.
const Case table[] = {
        {"\n\n", "32.055326"},
        {"12\n112\n", "39.110197"},
        {"3\n112\n", "723.979381"},
        {"4\n112\n", "270.391919"},
        {"5\n112\n", "159.703040"},
        {"6\n112\n", "112.000000"},
        {"8\n112\n", "69.430413"},
        {"24\n112\n", "16.813541"},
        {"100\n112\n", "3.632092"},
        {"360\n112\n", "0.985976"},
        {"14\n1000\n", "286.208264"},
        {"14\n1\n", "0.286208"},
        {"6\n50\n", "50.000000"},
        {"3\n10\n", "64.641016"},
        {"14\n0\n", "0.000000"},
        {"14\n-112\n", "-32.055326"},
        {"-14\n112\n", "-20.386027"},
        // The sine's argument lies just above pi: a tiny negative result.
        {"1\n112\n", "-0.000000"},
        {"-1\n112\n", "0.000000"},
};

TEST(Divplate, EdgeTable)
{
	for (const Case &c : table)
		expect_result(c, run_program(DIVPLATE_PATH, c.input));
}

// How answers are read: the integer stops at the point, text keeps the
// default, exponents count, and a double beyond range is an infinity.
const Case answers[] = {
        {"12.7\n\n", "39.110197"},    {"abc\n\n", "32.055326"}, {"\n1e3\n", "286.208264"},
        {"12\n112.5\n", "39.284796"}, {"\n1e400\n", "inf"},     {"3\n-1e400\n", "-inf"},
};

TEST(Divplate, Answers)
{
	for (const Case &c : answers)
		expect_result(c, run_program(DIVPLATE_PATH, c.input));
}

// Each step rounded to double from a 64-bit significand; plain double
// arithmetic prints 547806758.708520 and 580030305.259983 here.
const Case precision[] = {
        {"3\n84746000.5\n", "547806758.708521"},
        {"3\n89731000.5\n", "580030305.259982"},
};

TEST(Divplate, Precision)
{
	for (const Case &c : precision)
		expect_result(c, run_program(DIVPLATE_PATH, c.input));
}

// Zeros of negative sign print without their minus sign.
const Case zeros[] = {
        {"1\n0\n", "0.000000"},   {"-2\n0\n", "0.000000"},  {"-7\n0\n", "0.000000"},
        {"3\n-0\n", "0.000000"},  {"14\n-0\n", "0.000000"}, {"360\n-0\n", "0.000000"},
        {"-1\n-0\n", "0.000000"}, {"-14\n0\n", "0.000000"},
};

TEST(Divplate, NegativeZero)
{
	for (const Case &c : zeros)
		expect_result(c, run_program(DIVPLATE_PATH, c.input));
}

TEST(Divplate, EmptyInput)
{
	auto r = run_program(DIVPLATE_PATH, "");
	EXPECT_EQ(r.out, screen("32.055326"));
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

// No finite result: a one-line message on standard error, no result line.
TEST(Divplate, NoFiniteResult)
{
	for (const char *in :
	     {"0\n\n", "0\n50\n", "2\n\n", "2\n-1\n", "3\n1e308\n", "3\n-1e308\n", "4\n1e308\n"}) {
		SCOPED_TRACE(testing::Message() << "input \"" << in << "\"");
		auto r = run_program(DIVPLATE_PATH, in);
		EXPECT_EQ(r.out, questions);
		ASSERT_GT(r.err.size(), 1u);
		EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
		EXPECT_EQ(r.status, 1);
	}
}

// A line longer than 39 characters is read to its end and holds no value;
// the next question reads the next line.
TEST(Divplate, LongLine)
{
	struct {
		std::string input;
		const char *value;
	} cases[] = {
	        {std::string(37, '0') + "12\n50\n", "17.459909"}, // 39 characters: N = 12
	        {std::string(38, '0') + "12\n50\n", "14.310413"}, // 40: refused, N = 14
	        {std::string(100000, '1') + "\n50\n", "14.310413"},
	        {"3\n" + std::string(200, '9') + "\n", "723.979381"},
	};
	for (const auto &c : cases)
		expect_result({c.input.c_str(), c.value}, run_program(DIVPLATE_PATH, c.input));
}

TEST(Divplate, OutputFails)
{
	auto r = run_program(DIVPLATE_PATH, "12\n\n", "/dev/full");
	ASSERT_GT(r.err.size(), 1u);
	EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
	EXPECT_EQ(r.status, 1);
}

// Only the C library and libm at run time: no C++ runtime.
TEST(Divplate, Libraries)
{
#ifdef VALIO_SANITIZE
	GTEST_SKIP() << "the sanitizers bring their own run-time libraries";
#endif
	std::string cmd = std::string("readelf -d '") + DIVPLATE_PATH + "' 2>/dev/null";
	FILE *p = popen(cmd.c_str(), "r");
	ASSERT_NE(p, nullptr);
	std::string needed;
	char line[512];
	while (fgets(line, sizeof line, p)) {
		const char *at = strstr(line, "(NEEDED)");
		const char *open = at ? strchr(at, '[') : nullptr;
		const char *close = open ? strchr(open, ']') : nullptr;
		if (!close)
			continue;
		std::string lib(open + 1, close);
#ifdef VALIO_SHARED
		// The shared kit, whose own needs the install check holds to the same two.
		if (lib == "libvalio.so.1")
			continue;
#endif
		needed += lib + " ";
	}
	int st = pclose(p);
	if (needed.empty() && WIFEXITED(st) && WEXITSTATUS(st) == 127)
		GTEST_SKIP() << "readelf is not installed";
	EXPECT_TRUE(needed == "libm.so.6 libc.so.6 " || needed == "libc.so.6 libm.so.6 ") << needed;
}

// A locale of its own, compiled into a scratch folder, so that the run
// sees a decimal comma if the program ever took the user's locale.
std::string german_locale()
{
	char dir[] = "/tmp/divplate-locale-XXXXXX";
	if (!mkdtemp(dir))
		return "";
	std::string cmd =
	        std::string("localedef -i de_DE -f UTF-8 ") + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
	if (system(cmd.c_str()) != 0)
		return "";
	return dir;
}

TEST(Divplate, LocaleIgnored)
{
	std::string dir = german_locale();
	std::vector<std::string> env = {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8",
	                                "LC_NUMERIC=de_DE.UTF-8"};
	if (!dir.empty()) {
		env.push_back("LOCPATH=" + dir);
		// The locale must really give a decimal comma, or the run proves nothing.
		std::string cmd = "LOCPATH='" + dir + "' LC_ALL=de_DE.UTF-8 locale decimal_point";
		FILE *p = popen(cmd.c_str(), "r");
		ASSERT_NE(p, nullptr);
		char point[8] = "";
		EXPECT_NE(fgets(point, sizeof point, p), nullptr);
		pclose(p);
		EXPECT_STREQ(point, ",\n");
	} else {
		RecordProperty("locale",
		               "de_DE.UTF-8 could not be compiled; only the names are set");
	}
	expect_result({"12\n112.5\n", "39.284796"},
	              run_program(DIVPLATE_PATH, "12\n112.5\n", "", env));
	expect_result({"12\n112,5\n", "39.110197"},
	              run_program(DIVPLATE_PATH, "12\n112,5\n", "", env));
	if (!dir.empty()) {
		EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
	}
}

// The routine behind the result line, for the reasons it gives.
TEST(Disk, Reasons)
{
	double out = 7;
	EXPECT_EQ(disk(0, 112, &out), 1);
	EXPECT_EQ(disk(2, 112, &out), 2);
	EXPECT_EQ(disk(2, 0, &out), 2);
	EXPECT_EQ(disk(3, 1e308, &out), 3);
	EXPECT_EQ(disk(3, -1e308, &out), 3);
	EXPECT_EQ(out, 7); // untouched without a result
	EXPECT_EQ(disk(3, INFINITY, &out), 0);
	EXPECT_EQ(out, INFINITY);
	EXPECT_EQ(disk(3, 1e307, &out), 0);
	EXPECT_TRUE(isfinite(out));
	EXPECT_EQ(disk(-2, 0, &out), 0);
	EXPECT_EQ(out, 0);
	EXPECT_FALSE(signbit(out));
	EXPECT_EQ(disk(1, 112, &out), 0);
	EXPECT_LT(out, 0);
	EXPECT_GT(out, -1e-6);
}

} // namespace
