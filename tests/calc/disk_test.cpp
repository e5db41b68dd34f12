// SPDX-License-Identifier: MIT
// The division plate formula: the result line that the real executable
// prints for N and D, and the routine behind it with the reasons it gives
// when there is no finite result.
#include <float.h>
#include <gtest/gtest.h>
#include <math.h>

#include <string>

#include "calc/disk.h"
#include "table.h"
#ifndef _WIN32
#include "program.h"
#endif

namespace {

#ifndef _WIN32
// Each case is a whole run: its output ends with the result line.  N,
// then D, one answer a line; an empty answer keeps the default.
const table::result_line edges[] = {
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

TEST(Disk, EdgeTable)
{
	table::expect_results(edges);
}

// Each step rounded to double from a 64-bit significand, on every target;
// plain double arithmetic would print the second figure of each row.
struct Carried {
	const char *input;
	const char *extended; // steps carried with a 64-bit significand
	const char *plain;    // steps in double precision
};

const Carried precision[] = {
        {"3\n84746000.5\n", "547806758.708521", "547806758.708520"},
        {"3\n89731000.5\n", "580030305.259982", "580030305.259983"},
        {"90\n7e10\n", "2531306077.271843", "2531306077.271842"},
        {"331\n3732e6\n", "35760089.738927", "35760089.738926"},
};

TEST(Disk, Precision)
{
	for (const Carried &c : precision) {
		const table::result_line want = {c.input, c.extended};
		SCOPED_TRACE(table::describe(want));
		table::expect_result(want);
	}
}

// Zeros of negative sign print without their minus sign.
const table::result_line zeros[] = {
        {"1\n0\n", "0.000000"},   {"-2\n0\n", "0.000000"},  {"-7\n0\n", "0.000000"},
        {"3\n-0\n", "0.000000"},  {"14\n-0\n", "0.000000"}, {"360\n-0\n", "0.000000"},
        {"-1\n-0\n", "0.000000"}, {"-14\n0\n", "0.000000"},
};

TEST(Disk, NegativeZero)
{
	table::expect_results(zeros);
}

// No finite result: a one-line message on standard error, no result line.
TEST(Disk, NoFiniteResult)
{
	for (const char *in :
	     {"0\n\n", "0\n50\n", "2\n\n", "2\n-1\n", "3\n1e308\n", "3\n-1e308\n", "4\n1e308\n"}) {
		SCOPED_TRACE(testing::Message() << "input \"" << in << "\"");
		auto r = run_program(DIVPLATE_PATH, in);
		EXPECT_EQ(r.out, asked);
		ASSERT_GT(r.err.size(), 1u);
		EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
		EXPECT_EQ(r.status, 1);
	}
}

#else
// Windows lacks what runs the real program through pipes (program.h).
TEST(Disk, ResultLines)
{
	GTEST_SKIP() << "the result lines need fork, exec and pipes to run divplate, which Windows "
	                "lacks";
}
#endif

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
