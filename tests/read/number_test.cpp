// SPDX-License-Identifier: MIT
// The one reader of a number's text and the exact conversion into a double
// or a float: what the reader keeps of a text, the table of powers of five
// entry by entry, and the bits of every conversion against the rule of the
// reading (tests/helpers/read_rule.h: the number's syntax, the C library's
// strtod and strtof, integers by exact arithmetic), over texts of every
// kind, a line's scan under every code included.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/powers_of_five.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "float_read.h"
#include "kit_read.h"
#include "number_texts.h"
#include "platform.h"
#include "read/read.h"
#include "read_rule.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

TEST(ReadNumber, WhatAReaderKeeps)
{
	struct Row {
		const char *text;
		size_t read;
		bool neg;
		const char *digits;
		int32_t exp;
	};
	const Row rows[] = {
	        {"", 0, false, "", 0},
	        {"-", 0, true, "", 0},
	        {"+.", 0, false, "", 0},
	        {"-.e5", 0, true, "", 0},
	        {" 1", 0, false, "", 0}, // no blank before the number
	        {"x1", 0, false, "", 0},
	        {"12abc", 2, false, "12", 0},
	        {"-0.0500e-3", 10, true, "5", -5},
	        {"0", 1, false, "", 0},
	        {"-000.000", 8, true, "", 0},
	        {"007", 3, false, "7", 0},
	        {"1200", 4, false, "12", 2},
	        {"5.", 2, false, "5", 0},
	        {".25", 3, false, "25", -2},
	        {"1.2.3", 3, false, "12", -1},
	        {"1e", 1, false, "1", 0},
	        {"1e+", 1, false, "1", 0},
	        {"1E-x", 1, false, "1", 0},
	        {"1.5E+2x", 6, false, "15", 1},
	        {"2e0003", 6, false, "2", 3},
	        {"0e99", 4, false, "", 0},
	        {"0x10", 1, false, "", 0},
	        {"inf", 0, false, "", 0},
	        {"1,5", 1, false, "1", 0},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(r.text);
		valio::digit_string d;
		EXPECT_EQ(valio::scan_number(r.text, strlen(r.text), &d), r.read);
		EXPECT_EQ(d.neg, r.neg);
		std::string got;
		for (int i = 0; i < d.n; ++i)
			got += static_cast<char>('0' + d.d[i]);
		EXPECT_EQ(got, r.digits);
		if (d.n) {
			EXPECT_EQ(d.exp, r.exp);
		}
		EXPECT_FALSE(d.sticky);
	}
}

TEST(ReadNumber, StopsAtTheGivenLength)
{
	valio::digit_string d;
	EXPECT_EQ(valio::scan_number("2.5e3", 4, &d), 3u);
	EXPECT_EQ(valio::scan_number("-7", 1, &d), 0u);
	EXPECT_EQ(valio::scan_number("1e55", 3, &d), 3u);
	EXPECT_EQ(d.exp, 5);
}

TEST(ReadNumber, KeepsTheDigitsThatDecideAndASticky)
{
	valio::digit_string d;
	// 800 digits kept; the zeros after them tell nothing, a later nonzero
	// digit sets the sticky flag.
	std::string t = "1" + std::string(798, '0') + "2" + std::string(50, '0');
	ASSERT_EQ(valio::scan_number(t.c_str(), t.size(), &d), t.size());
	EXPECT_EQ(d.n, 800);
	EXPECT_EQ(d.exp, 50);
	EXPECT_FALSE(d.sticky);
	t += "3.5";
	ASSERT_EQ(valio::scan_number(t.c_str(), t.size(), &d), t.size());
	EXPECT_EQ(d.n, 800);
	EXPECT_EQ(d.exp, 51);
	EXPECT_TRUE(d.sticky);
	// Zeros in front, however many, only move the exponent.
	t = "0." + std::string(5000, '0') + "3e5002";
	ASSERT_EQ(valio::scan_number(t.c_str(), t.size(), &d), t.size());
	EXPECT_EQ(d.n, 1);
	EXPECT_EQ(d.exp, 1);
	// An exponent far beyond any range is held, not wrapped.
	t = "1e99999999999999999999";
	valio::scan_number(t.c_str(), t.size(), &d);
	EXPECT_GT(d.exp, 100000000);
	t = "1e-99999999999999999999";
	valio::scan_number(t.c_str(), t.size(), &d);
	EXPECT_LT(d.exp, -100000000);
}

// v against 5^q 2^s, both sides scaled to whole numbers: -1, 0 or 1.
int order(nt::big v, int q, int s)
{
	nt::big x(1);
	if (q >= 0)
		x.pow5(q);
	else
		v.pow5(-q);
	if (s >= 0)
		x.shl(s);
	else
		v.shl(-s);
	return cmp(v, x);
}

nt::big wide(uint64_t hi, uint64_t lo)
{
	return nt::big(hi).shl(64).add(lo);
}

// Each entry of the table is 5^q scaled by 2^(127 - five_log(q)) and rounded
// down, with its top bit set (so five_log is right too); a wrong entry is
// printed as it should be.
TEST(PowersOfFive, EveryEntryExact)
{
	using namespace valio::fives;
	for (int q = FIVES_LO; q <= FIVES_HI; ++q) {
		SCOPED_TRACE(q);
		const wide_power &p = powers[q - FIVES_LO];
		int s = 127 - five_log(q);
		nt::big entry = wide(p.hi, p.lo), next = entry;
		next.add(1);
		EXPECT_EQ(entry.bits(), 128u);
		if (order(entry, q, s) > 0 || order(next, q, s) <= 0) {
			// The right entry, bit by bit from the top.
			uint64_t hi = 0, lo = 0;
			for (int b = 127; b >= 0; --b) {
				uint64_t h = hi | (b >= 64 ? uint64_t{1} << (b - 64) : 0);
				uint64_t l = lo | (b < 64 ? uint64_t{1} << b : 0);
				if (order(wide(h, l), q, s) <= 0) {
					hi = h;
					lo = l;
				}
			}
			char line[80];
			snprintf(line, sizeof line, "{0x%016llx, 0x%016llx}, // %d",
			         static_cast<unsigned long long>(hi),
			         static_cast<unsigned long long>(lo), q);
			ADD_FAILURE() << "the entry should be " << line;
		}
	}
}

bool same_bits(double a, double b)
{
	return memcmp(&a, &b, sizeof a) == 0;
}

bool same_bits(float a, float b)
{
	return memcmp(&a, &b, sizeof a) == 0;
}

// One text through the kit's conversion against the rule: the C library's
// reading of the number at its start, or a zero after the text's sign
// where it holds none (the C library itself would skip blanks and read
// hexadecimal, inf and nan); false on the first difference, which is
// reported.
bool agrees(const std::string &t)
{
	const char *s = t.c_str();
	double d = kit_read::text_to_double(s);
	float f = kit_text_to_float(s);
	double rd = read_rule::rule<double>(s, t.size());
	float rf = read_rule::rule<float>(s, t.size());
	EXPECT_TRUE(same_bits(d, rd)) << t << ": " << d << " against strtod " << rd;
	EXPECT_TRUE(same_bits(f, rf)) << t << ": " << f << " against strtof " << rf;
	// The reader takes the number that the rule finds, whatever follows.
	valio::digit_string dec;
	size_t n = valio::scan_number(s, t.size(), &dec);
	EXPECT_EQ(n, read_rule::number_length(s, t.size())) << t;
	return same_bits(d, rd) && same_bits(f, rf) && n == read_rule::number_length(s, t.size());
}

TEST(TextToReal, Edges)
{
	SKIP_ON_WINDOWS(windows_strtod);
	for (const std::string &t : nt::edge_texts())
		agrees(t);
}

TEST(TextToReal, RandomTexts)
{
	test_random::splitmix64 rng{20261222};
	for (int i = 0; i < 100000; ++i)
		if (!agrees(nt::random_text(rng)))
			return;
}

TEST(TextToReal, HalfwayPoints)
{
	test_random::splitmix64 rng{7};
	std::vector<std::string> texts;
	for (int i = 0; i < 4000; ++i) {
		texts.clear();
		nt::halfway(rng, texts, i % 2);
		for (const std::string &t : texts)
			if (!agrees(t))
				return;
	}
}

// A line's scan under every code against the rule: the same verdict and
// the same value stored, nothing beyond the code's width.
TEST(ScanLine, ByTheRule)
{
	test_random::splitmix64 rng{99};
	const char alphabet[] = "0123456789.eE+- \t9x";
	std::vector<std::string> lines = {"",
	                                  " ",
	                                  "-",
	                                  "+",
	                                  ".",
	                                  "-.",
	                                  "1e",
	                                  "1e+",
	                                  "1.e3",
	                                  "\t-0.5e-3x",
	                                  "  +.5",
	                                  "1.2.3",
	                                  "e5",
	                                  "007",
	                                  "-1.4767970131",
	                                  "\v\f\r\n18446744073709551617",
	                                  "-4294967297",
	                                  "+65537e3",
	                                  "-0",
	                                  " -.0e-0"};
	for (int i = 0; i < 100000; ++i) {
		std::string l;
		size_t n = rng() % 40;
		if (rng() % 2) {
			for (size_t k = 0; k < n; ++k)
				l += alphabet[rng() % (sizeof alphabet - 1)];
		} else {
			l = nt::random_text(rng).substr(0, n);
		}
		lines.push_back(l);
	}
	for (const std::string &l : lines) {
		read_rule::held got;
		ASSERT_TRUE(read_rule::stored(l, valio::scan_line, &got))
		        << "[" << l << "]: a code writes past its width, or the codes disagree";
		std::string g = read_rule::shown(got),
		            w = read_rule::shown(read_rule::rule_line(l.data(), l.size()));
		ASSERT_EQ(g, w) << "[" << l << "]";
	}
}

// A real's line is read the short way, its digits as one integer, unless
// it has more than 19 significant digits or lies so near a halfway point
// that only its digits settle it; then the long way.  Lines on both sides
// of each boundary, and ties that the short way must leave open, against
// the rule.
TEST(ScanLine, RealsOnBothWays)
{
	test_random::splitmix64 rng{20270103};
	std::vector<std::string> lines = {"9007199254740993", // 2^53 + 1, a tie
	                                  "9007199254740995",
	                                  "18014398509481987e1",
	                                  "16777217", // 2^24 + 1, a float's tie
	                                  "-33554435",
	                                  "1234567890123456789",
	                                  "12345678901234567890",
	                                  "1.234567890123456789",
	                                  "1.2345678901234567890",
	                                  "0.0000000000000000000012",
	                                  "1000000000000000000000",
	                                  "9999999999999999999e-19",
	                                  "4.9406564584124654e-324",
	                                  "2.4703282292062327e-324",
	                                  "1.7976931348623157e308",
	                                  "1.7976931348623159e308",
	                                  "3.4028235e38",
	                                  "3.4028236e38",
	                                  "1.4e-45",
	                                  "7e-46"};
	for (int i = 0; i < 20000; ++i) {
		// Whole numbers above the significand, half of them ties, and the
		// same digits with a point and an exponent.
		uint64_t v = (rng() >> 11) | uint64_t{1} << 53;
		std::string t = std::to_string(v >> (rng() % 31));
		lines.push_back(t);
		lines.push_back(t.substr(0, 1) + "." + t.substr(1) + "e" +
		                std::to_string(rng() % 40));
		nt::halfway(rng, lines, i % 2);
	}
	for (const std::string &l : lines) {
		read_rule::held got;
		ASSERT_TRUE(read_rule::stored(l, valio::scan_line, &got)) << "[" << l << "]";
		ASSERT_EQ(read_rule::shown(got),
		          read_rule::shown(read_rule::rule_line(l.data(), l.size())))
		        << "[" << l << "]";
	}
}

} // namespace
