// SPDX-License-Identifier: MIT
// divplate under bad input and broken standard streams, through the real
// executable: it never dies of a signal, and every case ends with the exact
// output and exit status of the dialogue's rules (a long line is refused
// whole, end of input is an empty answer, a failed read or write is
// reported on standard error with status 1).
#include <gtest/gtest.h>

#include "program.h"
#include "table.h"

namespace {

const std::string write_failed = "divplate: cannot write standard output\n";
const std::string read_failed = "divplate: cannot read standard input\n";

// Each case ends with exactly the output (none when it is not collected),
// error text and status it gives.

const std::string mb(1 << 20, '3');

TEST(BadInput, Input)
{
	const table::full_run cases[] = {
	        {"empty", "", result("32.055326"), "", 0},
	        // A read that fails is no end of input: the questions are
	        // asked, and no result for answers never read.
	        {"closed", "", asked, read_failed, 1, "", close_stdin},
	        {"directory", "", asked, read_failed, 1, "", stdin_dir},
	        // Refused whole: nothing of it reaches the second question.
	        {"megabyte_line", mb + "\n5\n", result("1.431041"), "", 0},
	        {"megabyte_last_line", "12\n" + mb, result("39.110197"), "", 0},
	        {"nul_bytes", std::string("12\0 7\n\0\n", 8), result("39.110197"), "", 0},
	        // All 13 bytes, the NUL and what follows it too.
	        {"binary_junk", std::string("\xff\xfe\x80\x01\x1b[2J\n\x7f\x00\x9b\n", 13),
	         result("32.055326"), "", 0},
	        {"crlf", "12\r\n100\r\n", result("34.919819"), "", 0},
	        {"no_last_newline", "12\n100", result("34.919819"), "", 0},
	        {"nan", "nan\nnan\n", result("32.055326"), "", 0},
	        {"inf", "inf\n-inf\n", result("32.055326"), "", 0},
	        {"hex_diameter", "12\n0x10\n", result("0.000000"), "", 0},
	        // 0x10 reads as 0: no number of divisions to divide by.
	        {"hex_divisions", "0x10\n\n", asked,
	         "divplate: the number of divisions must not be 0\n", 1}};
	table::expect_runs(cases);
}

TEST(BadInput, Output)
{
	const table::full_run cases[] = {
	        {"dev_full", "12\n\n", "", write_failed, 1, "/dev/full"},
	        {"closed", "12\n\n", "", write_failed, 1, "", close_stdout},
	        {"reader_gone", "12\n\n", "", write_failed, 1, "", hang_up},
	        {"reader_gone_no_input", "", "", write_failed, 1, "", hang_up},
	        // Both fail: the write is told, as it is checked first.
	        {"closed_both", "", "", write_failed, 1, "", close_stdin | close_stdout}};
	table::expect_runs(cases);
}

} // namespace
