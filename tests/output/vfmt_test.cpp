// vfmt(): the bytes vpr() writes, into a buffer of any capacity, and
// nothing beyond it.
#include <gtest/gtest.h>

#include <float.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "console.h"
#include "internal/kit.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "value.h"

namespace {

struct Row {
	const char *name;
	const char *spec;
	double value;
};

const Row rows[] = {
        {"", "d", 14},
        {"n", "d\n", 1234},
        {"x", "lf", 1234567.25},
        {"Disk diameter", "lf\n", 39.110197},
        {"", "le", 12345},
        {"", "\nlf", 2.5},
        {"C", "e F\n", 4.7e-9},
        {"", "lf", DBL_MAX},
        {"c", "c\n", 65},
        {"", "%-8d|", 1234},
        {"u", "hu", 200},
        {"100% %s", "%d%%", 7},
        {"n", "x", 1},
        {"n", "", 1},
        {"n", "%999d", 1},
        {"n", "%lf%n\n", 1},
        // Nothing to write at all: still a terminated text.
        {"", "c", 0},
        {"", "%.0d", 0},
};

tv::Value slot_of(double v, const char *spec)
{
	return tv::Value(valio::detail::code_of(spec), v);
}

// Every capacity from 0 to two past the text: the text and its length
// once it fits, -1 and "" before, and never a byte beyond cap.
TEST(Vfmt, WhatVprWritesAtEveryCapacity)
{
	for (const Row &r : rows) {
		SCOPED_TRACE(r.spec);
		tv::Value v = slot_of(r.value, r.spec);
		std::string want = Console::capture([&] { vpr(r.name, v.b, r.spec); });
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
	}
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
	std::string over = std::string("%").append(std::to_string(valio::TEXT_MAX)).append("d");
	std::string fits =
	        std::string("%").append(std::to_string(valio::TEXT_MAX - 2)).append("d\n");
	EXPECT_EQ(vfmt(big, sizeof big, "", &n, over.c_str()), -1);
	EXPECT_EQ(vfmt(big, sizeof big, "", &n, fits.c_str()),
	          static_cast<int>(valio::TEXT_MAX - 1));
	EXPECT_EQ(std::string(big), Console::capture([&] { vpr("", &n, fits.c_str()); }));
	// The name has no bound of its own.
	std::string name(3000, 'n');
	EXPECT_EQ(vfmt(big, sizeof big, name.c_str(), &n, "d"), 3005);
	EXPECT_EQ(std::string(big), name + " = 12");
	EXPECT_EQ(vfmt(big, 3005, name.c_str(), &n, "d"), -1);
	EXPECT_EQ(big[0], 0);
	EXPECT_EQ(vfmt(nullptr, 0, "n", &n, "d"), -1);
	EXPECT_EQ(vfmt(nullptr, 10, "n", &n, "d"), -1);
}

} // namespace
