// SPDX-License-Identifier: MIT
// The divplate program as its user meets it: the real executable, fed
// through pipes, its whole output checked byte for byte.  How its answers
// are read, and what it needs to run; the results of the formula are in
// disk_test.cpp, broken input and streams in badinput_test.cpp.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "program.h"
#include "table.h"

namespace {

// How answers are read: the integer stops at the point, text keeps the
// default, exponents count, and a double beyond range is an infinity.
const table::result_line answers[] = {
        {"12.7\n\n", "39.110197"},    {"abc\n\n", "32.055326"}, {"\n1e3\n", "286.208264"},
        {"12\n112.5\n", "39.284796"}, {"\n1e400\n", "inf"},     {"3\n-1e400\n", "-inf"},
};

TEST(Divplate, Answers)
{
	table::expect_results(answers);
}

// A line longer than 39 characters is read to its end and holds no value;
// the next question reads the next line.
TEST(Divplate, LongLine)
{
	const table::result_line cases[] = {
	        {std::string(37, '0') + "12\n50\n", "17.459909"}, // 39 characters: N = 12
	        {std::string(38, '0') + "12\n50\n", "14.310413"}, // 40: refused, N = 14
	        {std::string(100000, '1') + "\n50\n", "14.310413"},
	        {"3\n" + std::string(200, '9') + "\n", "723.979381"},
	};
	table::expect_results(cases);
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
		if (lib == VALIO_SHARED)
			continue;
#endif
		needed += lib + " ";
	}
	int st = pclose(p);
	if (needed.empty() && WIFEXITED(st) && WEXITSTATUS(st) == 127)
		GTEST_SKIP() << "readelf is not installed";
	EXPECT_TRUE(needed == "libm.so.6 libc.so.6 " || needed == "libc.so.6 libm.so.6 ") << needed;
}

// No heap memory in a whole run, stdio's buffers included, whatever the
// answers and however the run ends: a library preloaded into the program
// counts every allocation asked of the C library.
TEST(Divplate, NoHeap)
{
#ifdef VALIO_COVERAGE
	GTEST_SKIP() << "gcov's run time takes heap memory to write its counts";
#endif
#ifndef COUNT_ALLOC_PATH
	GTEST_SKIP() << "the sanitizers own the allocator";
#else
	const std::vector<std::string> env = {
	        for_program(std::string("LD_PRELOAD=") + COUNT_ALLOC_PATH)};
	const std::string counted = "allocations: 0\n";
	const struct {
		const char *input;
		const char *stdout_path;
		std::string err;
	} runs[] = {
	        {"12\n\n", "", ""},
	        {"", "", ""},
	        {"12\n1e400\n", "", ""},
	        {"0\n\n", "", "divplate: the number of divisions must not be 0\n"},
	        {"12\n\n", "/dev/full", "divplate: cannot write standard output\n"},
	};
	for (const auto &c : runs) {
		SCOPED_TRACE(testing::Message() << "input \"" << c.input << "\" " << c.stdout_path);
		::Run r = run_program(DIVPLATE_PATH, c.input, c.stdout_path, env);
		EXPECT_EQ(r.err, c.err + counted);
	}
	// The count is real: a program on stdio's own buffers takes some.
	::Run r = run_program(ASK_BOTH_PATH, "\n\n", "", env);
	EXPECT_EQ(r.err.rfind("allocations: ", 0), 0U) << r.err;
	EXPECT_NE(r.err, counted);
#endif
}

// A locale of its own, compiled into a scratch folder, so that the run
// sees a decimal comma if the program ever took the user's locale.
std::string german_locale()
{
	char dir[] = "/tmp/divplate-locale-XXXXXX";
	if (!mkdtemp(dir))
		return "";
	// In the byte order of the C library that divplate runs on.
	std::string cmd = std::string("localedef " LOCALE_ORDER " -i de_DE -f UTF-8 ") + dir +
	                  "/de_DE.UTF-8 >/dev/null 2>&1";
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
		// The locale must really give a decimal comma, or the run proves
		// nothing: this process's C library, divplate's own, reads it.
		ASSERT_EQ(setenv("LOCPATH", dir.c_str(), 1), 0);
		ASSERT_NE(setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
		EXPECT_STREQ(localeconv()->decimal_point, ",");
		setlocale(LC_NUMERIC, "C");
		unsetenv("LOCPATH");
	} else {
		RecordProperty("locale",
		               "de_DE.UTF-8 could not be compiled; only the names are set");
	}
	table::expect_result({"12\n112.5\n", "39.284796"}, env);
	table::expect_result({"12\n112,5\n", "39.110197"}, env);
	if (!dir.empty()) {
		EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
	}
}

} // namespace
