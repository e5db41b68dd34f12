// SPDX-License-Identifier: MIT
// The thousands separators: the kit's writer of a number in fixed notation
// from its integers, and the old separator pass on texts as the formatted
// output writes them, which the references of the old texts still use (the
// digits of buf[start, end) grouped as they are copied into an append
// buffer).
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "grouped_ref.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

// Groups buf[start, end) of a text of len characters in place, as the kit
// does while it copies a number: false when the result would not fit cap.
bool group(char *buf, size_t cap, size_t *len, size_t start, size_t end)
{
	char out[64];
	valio::text_buffer b(out, cap < sizeof out ? cap : sizeof out);
	b.put(buf, start);
	ref::put_grouped(b, buf + start, end - start);
	b.put(buf + end, *len - end);
	if (!b.ok())
		return false;
	memcpy(buf, out, b.n + 1);
	*len = b.n;
	return true;
}

struct GroupRow {
	const char *before;
	const char *after;
	size_t end; // where the number ends; 0 for the whole text
};

TEST(Vgroup, Table)
{
	const GroupRow rows[] = {
	        {"1234", "1,234", 0},
	        {"1234567", "1,234,567", 0},
	        {"1234567.25", "1,234,567.25", 0},
	        {"-1234", "-1,234", 0},
	        {"-123", "-123", 0},
	        {"123", "123", 0},
	        {"    1234", "    1,234", 0},
	        {"00001234", "00,001,234", 0},
	        {"1234 mm", "1,234 mm", 0},
	        {"12 E3", "12 E3", 2},
	        {"1000 E0", "1,000 E0", 4},
	        {"", "", 0},
	        {"abc", "abc", 0},
	        {"inf", "inf", 0},
	        {"1", "1", 0},
	        {"-123456", "-123,456", 0},
	        {"+1234", "+1,234", 0},
	        {"1234.", "1,234.", 0},
	        {".5", ".5", 0},
	        {"1234567890123", "1,234,567,890,123", 0},
	        {"999.9 E3", "999.9 E3", 5},
	};
	for (const GroupRow &r : rows) {
		SCOPED_TRACE(r.before);
		char buf[64];
		strcpy(buf, r.before);
		size_t len = strlen(buf);
		size_t end = r.end ? r.end : len;
		ASSERT_TRUE(group(buf, sizeof buf, &len, 0, end));
		EXPECT_STREQ(buf, r.after);
		EXPECT_EQ(len, strlen(r.after));
	}
}

TEST(Vgroup, OnlyInsideTheNumber)
{
	// The number in the middle of a text: neither side is touched.
	char buf[64] = "12345 1234567 9999";
	size_t len = strlen(buf);
	ASSERT_TRUE(group(buf, sizeof buf, &len, 6, 13));
	EXPECT_STREQ(buf, "12345 1,234,567 9999");
	EXPECT_EQ(len, strlen(buf));
	// Not even where the number starts.
	char joined[64] = "12345123";
	len = strlen(joined);
	ASSERT_TRUE(group(joined, sizeof joined, &len, 5, 8));
	EXPECT_STREQ(joined, "12345123");
}

TEST(Vgroup, RefusesWhatDoesNotFit)
{
	// Room for the text and its terminator, not for a separator.
	char buf[6] = "12345";
	size_t len = 5;
	EXPECT_FALSE(group(buf, sizeof buf, &len, 0, len));
	EXPECT_EQ(buf[5], 0);
	char wide[7] = "12345";
	len = 5;
	EXPECT_TRUE(group(wide, sizeof wide, &len, 0, len));
	EXPECT_STREQ(wide, "12,345");
}

struct FixedRow {
	bool neg;
	valio::fixed_digits f;
	const char *text;
};

TEST(PutFixed, Table)
{
	const FixedRow rows[] = {
	        {false, {0, 0, 0}, "0"},
	        {true, {0, 0, 0}, "-0"},
	        {false, {7, 0, 0}, "7"},
	        {false, {999, 0, 0}, "999"},
	        {false, {1000, 0, 0}, "1,000"},
	        {true, {1234, 5, 1}, "-1,234.5"},
	        {false, {333, 333333333, 9}, "333.333333333"},
	        {false, {0, 1, 10}, "0.0000000001"},
	        {false, {12, 5, 3}, "12.005"},
	        {false, {9007199254740991, 0, 0}, "9,007,199,254,740,991"},
	        {true, {18446744073709551615u, 99, 2}, "-18,446,744,073,709,551,615.99"},
	};
	for (const FixedRow &r : rows) {
		SCOPED_TRACE(r.text);
		char buf[64];
		valio::text_buffer b(buf, sizeof buf);
		b.put("[", 1);
		char *t = valio::put_fixed(b, r.neg, r.f, 2);
		ASSERT_NE(t, nullptr);
		// The tail is left to the caller, after the number.
		t[0] = ' ';
		t[1] = 'E';
		EXPECT_EQ(std::string(buf), std::string("[") + r.text + " E");
		EXPECT_EQ(b.n, strlen(r.text) + 3);
	}
}

TEST(PutFixed, RefusesWhatDoesNotFit)
{
	// "1,234.5" and a tail of 2: 9 characters and the terminator.
	for (size_t cap = 1; cap <= 11; ++cap) {
		SCOPED_TRACE(cap);
		char buf[16] = "x";
		valio::text_buffer b(buf, cap);
		char *t = valio::put_fixed(b, false, {1234, 5, 1}, 2);
		EXPECT_EQ(t != nullptr, cap >= 10);
		EXPECT_EQ(b.ok(), cap >= 10);
		EXPECT_EQ(b.n, cap >= 10 ? 9u : 0u);
	}
}

} // namespace
