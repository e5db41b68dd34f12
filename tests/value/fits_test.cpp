// SPDX-License-Identifier: MIT
// The checked calls behind VIN and VPR: a variable's type and size against
// the code of the specification, refused before anything is read or
// written.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include "console.h"
#include "stream.h"
#include "valio/valio.h"

namespace {

struct Row {
	const char *spec;
	int8_t type; // the code of the variable's C type, -1 for none
	size_t size;
	bool fits;
	bool shown = fits; // showing only reads: a text of any size is shown
};

const Row rows[] = {
        {"c", 0, 1, true},
        {"s", 1, 40, true},
        {"%20s", 1, 64, true},
        {"s", 1, 39, false, true},
        {"s", 1, 8, false, true},
        {"hd", 2, 1, true},
        {"hu", 3, 1, true},
        {"d", 4, 2, true},
        {"u", 5, 2, true},
        {"ld", 6, 4, true},
        {"lu", 7, 4, true},
        {"f", 8, 4, true},
        {"lf", 9, 8, true},
        {"d", 6, 4, false}, // int under "d"
        {"ld", -1, 8, false},
        {"ld", 4, 2, false},     // long; int16_t under "ld"
        {"d kg\n", 4, 2, false}, // the g makes it a float
        {"lf", 8, 4, false},
        {"f", 9, 8, false},
        {"s", 0, 1, false},
        {"c", 2, 1, false},
        {"hu", 2, 1, false},
        {"d", 4, 4, false},
        {"%-5s|", 1, 1, false, true}, // a text of one byte
};

TEST(Checked, Vtpr)
{
	for (const Row &r : rows) {
		SCOPED_TRACE(std::string(r.spec) + " type " + std::to_string(r.type));
		alignas(8) char v[64] = "abc";
		Sink out;
		int n = vtpr(out.f(), "v", v, r.type, r.size, r.spec);
		if (r.shown) {
			EXPECT_GT(n, 0);
			EXPECT_EQ(out.text().find("ERROR"), std::string::npos);
		} else {
			EXPECT_EQ(n, -1);
			EXPECT_EQ(out.text(), "vpr ERROR\n");
		}
	}
	// A specification that names no type is reported as vfpr reports it.
	int16_t n = 0;
	Sink out;
	EXPECT_EQ(vtpr(out.f(), "n", &n, 4, 2, "x"), -1);
	EXPECT_EQ(out.text(), "cf ERROR\nvpr ERROR\n");
}

TEST(Checked, Vtin)
{
	for (const Row &r : rows) {
		SCOPED_TRACE(std::string(r.spec) + " type " + std::to_string(r.type));
		alignas(8) unsigned char v[64];
		memset(v, 0xA5, sizeof v);
		v[0] = 0;
		Source in("12\nnext\n", Source::memory);
		Sink out;
		int got = 0;
		std::string console = Console::capture([&] {
			got = vtin(in.f(), out.f(), "Q", v, r.type, r.size, r.spec, 14, "");
		});
		EXPECT_EQ(console, "");
		if (r.fits) {
			EXPECT_EQ(got, 1);
			EXPECT_EQ(in.rest(), "next\n");
		} else {
			EXPECT_EQ(got, -2);
			EXPECT_EQ(out.text(), "Q [VIN ERROR\n");
			EXPECT_EQ(in.rest(), "12\nnext\n");
			EXPECT_EQ(v[0], 0);
			for (size_t i = 1; i < sizeof v; ++i)
				ASSERT_EQ(v[i], 0xA5) << i;
		}
	}
	int16_t n = 5;
	Source in("12\n", Source::memory);
	Sink out;
	EXPECT_EQ(vtin(in.f(), out.f(), "Q", &n, 4, 2, "x", 14, ""), -2);
	EXPECT_EQ(out.text(), "Q [cf ERROR\nVIN ERROR\n");
	EXPECT_EQ(n, 5);
}

} // namespace
