// divplate under bad input and broken standard streams, through the real
// executable: it never dies of a signal, and every case ends with the exact
// output and exit status of the dialogue's rules (a long line is refused
// whole, end of input is an empty answer, a failed write is reported on
// standard error with status 1).
#include <gtest/gtest.h>

#include "program.h"

namespace {

const std::string write_failed = "divplate: cannot write standard output\n";

struct Case {
	const char *name;
	std::string input;
	const char *stdout_path;
	unsigned flags;
	std::string out; // expected standard output (none when not collected)
	std::string err;
	int status;
};

// Each case ends with exactly the output, error text and status it gives.
template <size_t N> void check(const Case (&cases)[N])
{
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		::Run r = run_program(DIVPLATE_PATH, c.input, c.stdout_path, {}, c.flags);
		EXPECT_LT(r.status, 128) << "killed by signal " << r.status - 128 << "\n" << r.err;
		EXPECT_EQ(r.out, c.out);
		EXPECT_EQ(r.err, c.err);
		EXPECT_EQ(r.status, c.status);
	}
}

const std::string mb(1 << 20, '3');

TEST(BadInput, Input)
{
	const Case cases[] = {
	        {"empty", "", "", 0, result("32.055326"), "", 0},
	        {"closed", "", "", close_stdin, result("32.055326"), "", 0},
	        // Refused whole: nothing of it reaches the second question.
	        {"megabyte_line", mb + "\n5\n", "", 0, result("1.431041"), "", 0},
	        {"megabyte_last_line", "12\n" + mb, "", 0, result("39.110197"), "", 0},
	        {"nul_bytes", std::string("12\0 7\n\0\n", 8), "", 0, result("39.110197"), "", 0},
	        {"binary_junk", "\xff\xfe\x80\x01\x1b[2J\n\x7f\x00\x9b\n", "", 0,
	         result("32.055326"), "", 0},
	        {"crlf", "12\r\n100\r\n", "", 0, result("34.919819"), "", 0},
	        {"no_last_newline", "12\n100", "", 0, result("34.919819"), "", 0},
	        {"nan", "nan\nnan\n", "", 0, result("32.055326"), "", 0},
	        {"inf", "inf\n-inf\n", "", 0, result("32.055326"), "", 0},
	        {"hex_diameter", "12\n0x10\n", "", 0, result("0.000000"), "", 0},
	        // 0x10 reads as 0: no number of divisions to divide by.
	        {"hex_divisions", "0x10\n\n", "", 0, asked,
	         "divplate: the number of divisions must not be 0\n", 1}};
	check(cases);
}

TEST(BadInput, Output)
{
	const Case cases[] = {{"dev_full", "12\n\n", "/dev/full", 0, "", write_failed, 1},
	                      {"closed", "12\n\n", "", close_stdout, "", write_failed, 1},
	                      {"reader_gone", "12\n\n", "", hang_up, "", write_failed, 1},
	                      {"reader_gone_no_input", "", "", hang_up, "", write_failed, 1}};
	check(cases);
}

} // namespace
