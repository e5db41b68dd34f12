// SPDX-License-Identifier: MIT
// The conversion of a line's text into a value of a code, as vin() reads
// every answer: whether the line holds a value, and what is stored.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <limits>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value.h"
#include "value/value.h"

namespace {

TEST(Vscan, Table)
{
	struct Row {
		const char *line;
		int8_t code;
		bool ok;
		int64_t value;
	};
	const Row rows[] = {
	        {"", 0, false, 0},
	        {" ", 0, true, ' '},
	        {"", 4, false, 0},
	        {"7x", 4, true, 7},
	        {"-", 4, false, 0},
	        {"+", 7, false, 0},
	        {"40000", 4, true, -25536},
	        {"-1", 5, true, 65535},
	        {"-1", 3, true, 255},
	        {"300", 2, true, 44},
	        {"0x10", 6, true, 0},
	        {"inf", 6, false, 0},
	        {"\t\v\f\r 9", 7, true, 9},
	        {"\b9", 7, false, 0},
	        {"\x0e"
	         "9",
	         7, false, 0}, // the character after \r is no blank
	        {"99999999999999999999999", 7, true, 4135583743},
	        // The characters next to the digits in the code table are not
	        // digits.
	        {"1:30", 4, true, 1},
	        {"9/2", 6, true, 9},
	        {":", 4, false, 0},
	        {"/7", 5, false, 0},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(testing::Message() << "[" << r.line << "] " << int(r.code));
		tv::Value s;
		bool ok = valio::scan_line(r.line, strlen(r.line), s.b, r.code);
		EXPECT_EQ(ok, r.ok);
		if (r.ok) {
			EXPECT_EQ(s.integer(r.code), r.value);
		}
		EXPECT_TRUE(s.untouched_after(r.ok ? tv::width(r.code) : 0));
	}
}

TEST(Vscan, RealsStopWhereTheNumberEnds)
{
	struct Row {
		const char *line;
		bool ok;
		double value;
	};
	const Row rows[] = {
	        {"2:5", true, 2},   {"1.5:", true, 1.5}, {"3e:", true, 3},
	        {"4e1:", true, 40}, {".5/", true, 0.5},  {":5", false, 0},
	        {"-.", false, 0},   {"1e", true, 1},     {"2.e3", true, 2000},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(r.line);
		tv::Value s;
		EXPECT_EQ(valio::scan_line(r.line, strlen(r.line), s.b, 9), r.ok);
		if (r.ok) {
			EXPECT_EQ(s.as<double>(), r.value);
		}
	}
}

TEST(Vscan, StopsAtTheGivenLength)
{
	// Only the first len characters are the line.
	tv::Value s;
	ASSERT_TRUE(valio::scan_line("12345", 2, s.b, 4));
	EXPECT_EQ(s.as<int16_t>(), 12);
	ASSERT_TRUE(valio::scan_line("2.5e3", 3, s.b, 9));
	EXPECT_EQ(s.as<double>(), 2.5);
	ASSERT_TRUE(valio::scan_line("2.5e3", 4, s.b, 9));
	EXPECT_EQ(s.as<double>(), 2.5);
	// Cut right before a digit of each part of a real.
	struct Cut {
		const char *line;
		size_t len;
		double value;
	};
	const Cut cuts[] = {{"2.55", 3, 2.5}, {"1e55", 3, 1e5}, {"1e-5", 3, 1},   {"1e+5", 3, 1},
	                    {"35", 1, 3},     {"2.5", 1, 2},    {"-.25", 3, -0.2}};
	for (const Cut &c : cuts) {
		SCOPED_TRACE(c.line);
		ASSERT_TRUE(valio::scan_line(c.line, c.len, s.b, 9));
		EXPECT_EQ(s.as<double>(), c.value);
	}
	ASSERT_TRUE(valio::scan_line("-7", 1, s.b, 9) == false);
}

} // namespace
