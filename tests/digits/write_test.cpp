// SPDX-License-Identifier: MIT
// The one digit writer on its own: digit counts at every power of ten,
// digits written right to left with the zeros in front, and runs grouped
// across pieces, against the C library's digits and a separator pass
// written out here.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>

#include <string>

#include "digit_copy.h"
#include "digits/write.h"

namespace {

std::string decimal(uint64_t x)
{
	char t[24];
	snprintf(t, sizeof t, "%llu", static_cast<unsigned long long>(x));
	return t;
}

// A separator before every third digit from the right.
std::string grouped(const std::string &digits)
{
	std::string out;
	for (size_t i = 0; i < digits.size(); ++i) {
		if (i && (digits.size() - i) % 3 == 0)
			out += ',';
		out += digits[i];
	}
	return out;
}

TEST(DigitWriter, CountsAtEveryPowerOfTen)
{
	EXPECT_EQ(valio::detail::count_digits(0), 1u);
	uint64_t p = 1;
	for (size_t n = 1; n <= 20; ++n) {
		EXPECT_EQ(valio::detail::count_digits(p), n) << p;
		if (p > 1) {
			EXPECT_EQ(valio::detail::count_digits(p - 1), n - 1) << p - 1;
		}
		if (n < 20)
			p *= 10;
	}
	EXPECT_EQ(valio::detail::count_digits(UINT64_MAX), 20u);
	for (int b = 0; b < 64; ++b) {
		uint64_t x = uint64_t{1} << b;
		EXPECT_EQ(valio::detail::count_digits(x), decimal(x).size()) << x;
		EXPECT_EQ(valio::detail::count_digits(x - 1 ? x - 1 : 0),
		          decimal(x - 1 ? x - 1 : 0).size());
	}
}

TEST(DigitWriter, DigitsAndZerosInFront)
{
	for (uint64_t x : {uint64_t{0}, uint64_t{7}, uint64_t{42}, uint64_t{100}, uint64_t{99999},
	                   uint64_t{1234567890123}, UINT64_MAX}) {
		std::string d = decimal(x);
		for (size_t n = d.size(); n <= 22; ++n) {
			char buf[32];
			char *start = valio::put_digits(buf + n, x, n);
			ASSERT_EQ(start, buf);
			EXPECT_EQ(std::string(buf, n), std::string(n - d.size(), '0') + d);
		}
		// Only the lowest digits when fewer are asked for.
		char buf[32];
		valio::put_digits(buf + 2, x, 2);
		EXPECT_EQ(std::string(buf, 2), d.size() >= 2 ? d.substr(d.size() - 2) : "0" + d);
	}
}

// A run written in pieces, right to left: a number (its a lowest digits,
// or a whole number of a digits), then z zeros, then c copied digits, keeps
// the count of its groups across them.
void expect_pieces(size_t a, size_t z, size_t c, bool group, bool whole)
{
	std::string low = a ? decimal(1234567891ull).substr(10 - a) : "";
	std::string text = std::string("98765").substr(0, c);
	std::string digits = text + std::string(z, '0') + low;
	char buf[64];
	size_t len = valio::detail::digit_run::width(digits.size(), group);
	valio::detail::digit_run r{buf + len, group};
	if (whole)
		r.whole(1234567891ull % valio::detail::powers_of_ten.p[a], a);
	else
		r.number(1234567891ull, a);
	r.number(0, z);
	copy_digits(r, text.c_str(), c);
	ASSERT_EQ(r.at, buf);
	EXPECT_EQ(std::string(buf, len), group ? grouped(digits) : digits)
	        << a << " " << z << " " << c << " " << whole;
}

TEST(DigitWriter, GroupedAcrossPieces)
{
	for (size_t a = 0; a <= 10; ++a)
		for (size_t z = 0; z <= 7; ++z)
			for (size_t c = 0; c <= 5; ++c)
				for (bool group : {true, false})
					for (bool whole : {true, false})
						expect_pieces(a, z, c, group, whole);
}

TEST(DigitWriter, ExponentSignAndDigits)
{
	const struct {
		int x;
		bool plus;
		size_t min;
		const char *text;
	} rows[] = {{0, true, 2, "+00"},  {5, true, 2, "+05"},    {-5, true, 2, "-05"},
	            {99, true, 2, "+99"}, {100, true, 2, "+100"}, {-324, true, 2, "-324"},
	            {0, false, 1, "0"},   {-9, false, 1, "-9"},   {308, false, 1, "308"}};
	for (const auto &r : rows) {
		char buf[16];
		char *start = valio::put_exponent(buf + sizeof buf, r.x, r.plus, r.min);
		EXPECT_EQ(std::string(start, buf + sizeof buf), r.text) << r.x;
	}
}

} // namespace
