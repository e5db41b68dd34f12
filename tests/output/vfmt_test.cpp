// SPDX-License-Identifier: MIT
// vfmt(): the bytes vpr() writes, into a buffer of any capacity, and
// nothing beyond it.
#include <gtest/gtest.h>

#include <float.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "console.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "show.h"
#include "table.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio/valio.h"
#include "value/value.h"

namespace {

// Calls of every kind, each with its name; the harness writes each with
// vpr, vfmt and vfpr.
const table::shown rows[] = {
        {"d", 14, "14"},
        {"d\n", 1234, "n = 1,234\n", "n"},
        {"lf", 1234567.25, "x = 1,234,567.25", "x"},
        {"lf\n", 39.110197, "Disk diameter = 39.110197\n", "Disk diameter"},
        {"le", 12345, "12.345 E3"},
        {"\nlf", 2.5, "2.5\n"},
        {"e F\n", 4.7e-9, "C = 4.7 E-9 F\n", "C"},
        {"lf", DBL_MAX, dbl_max},
        {"c\n", 65, "c = A\n", "c"},
        {"%-8d|", 1234, "1,234    |"},
        {"hu", 200, "u = 200", "u"},
        {"%d%%", 7, "100% %s = 7%", "100% %s"},
        {"x", 1, "cf ERROR\nvpr ERROR\n", "n"},
        {"", 1, "cf ERROR\nvpr ERROR\n", "n"},
        {"%999d", 1, "vpr ERROR\n", "n"},
        {"%lf%n\n", 1, "vpr ERROR\n", "n"},
        // Nothing to write at all: still a terminated text.
        {"c", 0, ""},
        {"%.0d", 0, ""},
};

TEST(Vfmt, WritesWhatVprWrites)
{
	table::expect_shown(rows);
}

// Every capacity from 0 to two past the text: the text and its length
// once it fits, -1 and "" before, and never a byte beyond cap.
TEST(Vfmt, WhatVprWritesAtEveryCapacity)
{
	table::each(rows, [](const table::shown &r) {
		tv::Value v = table::variable(r.spec, r.v);
		std::string want = r.text;
		bool error = want.find("ERROR") != std::string::npos;
		size_t len = error ? 0 : want.size();
		for (size_t cap = 0; cap <= len + 2; ++cap) {
			SCOPED_TRACE(cap);
			char buf[1024];
			memset(buf, 'G', sizeof buf);
			int n = vfmt(buf, cap, r.name, v.b, r.spec);
			if (!error && cap > len) {
				EXPECT_EQ(n, static_cast<int>(len));
				EXPECT_EQ(std::string(buf), want);
			} else {
				EXPECT_EQ(n, -1);
				if (cap > 0) {
					EXPECT_EQ(buf[0], 0);
				}
			}
			for (size_t i = cap; i < sizeof buf; ++i)
				ASSERT_EQ(buf[i], 'G') << "byte " << i;
		}
		// No buffer and no room: the length alone, as snprintf gives it.
		EXPECT_EQ(vfmt(nullptr, 0, r.name, v.b, r.spec),
		          error ? -1 : static_cast<int>(len));
	});
}

TEST(Vfmt, WritesToNoStream)
{
	int16_t n = 1234;
	char buf[64];
	std::string console = Console::capture([&] {
		EXPECT_EQ(vfmt(buf, sizeof buf, "n", &n, "x"), -1);
		EXPECT_EQ(vfmt(buf, sizeof buf, "n", &n, "%999d"), -1);
		EXPECT_EQ(vfmt(buf, sizeof buf, "n", &n, "d\n"), 10);
	});
	EXPECT_EQ(console, "");
	EXPECT_STREQ(buf, "n = 1,234\n");
}

TEST(Vfmt, RefusesWhatVprRefusesHoweverLargeTheBuffer)
{
	// vpr's own text buffer bounds the value, not the caller's capacity.
	int16_t n = 12;
	static char big[8192];
	std::string over =
	        std::string("%").append(std::to_string(valio::detail::TEXT_MAX)).append("d");
	std::string fits =
	        std::string("%").append(std::to_string(valio::detail::TEXT_MAX - 2)).append("d\n");
	EXPECT_EQ(vfmt(big, sizeof big, "", &n, over.c_str()), -1);
	EXPECT_EQ(vfmt(big, sizeof big, "", &n, fits.c_str()),
	          static_cast<int>(valio::detail::TEXT_MAX - 1));
	EXPECT_EQ(std::string(big), Console::capture([&] { vpr("", &n, fits.c_str()); }));
	// The name has no bound of its own.
	std::string name(3000, 'n');
	EXPECT_EQ(vfmt(big, sizeof big, name.c_str(), &n, "d"), 3005);
	EXPECT_EQ(std::string(big), name + " = 12");
	EXPECT_EQ(vfmt(big, 3005, name.c_str(), &n, "d"), -1);
	EXPECT_EQ(big[0], 0);
	// The length alone: the name counted whole, the value bounded as in vpr.
	EXPECT_EQ(vfmt(nullptr, 0, name.c_str(), &n, "d"), 3005);
	EXPECT_EQ(vfmt(nullptr, 0, "", &n, over.c_str()), -1);
	EXPECT_EQ(vfmt(nullptr, 0, "", &n, fits.c_str()),
	          static_cast<int>(valio::detail::TEXT_MAX - 1));
	// Every other call without room stays refused.
	EXPECT_EQ(vfmt(nullptr, 10, "n", &n, "d"), -1);
	EXPECT_EQ(vfmt(big, 0, "n", &n, "d"), -1);
}

// The size a text needs, then the text in a buffer of exactly that size.
TEST(Vfmt, TheLengthAloneSizesTheBuffer)
{
	double d = 1234567.25;
	int n = vfmt(nullptr, 0, "Length", &d, "lf mm\n");
	ASSERT_EQ(n, 25);
	std::string buf(static_cast<size_t>(n) + 1, 'G');
	EXPECT_EQ(vfmt(buf.data(), buf.size(), "Length", &d, "lf mm\n"), n);
	EXPECT_STREQ(buf.c_str(), "Length = 1,234,567.25 mm\n");
	EXPECT_EQ(vfmt(buf.data(), buf.size() - 1, "Length", &d, "lf mm\n"), -1);
}

} // namespace
