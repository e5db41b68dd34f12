// SPDX-License-Identifier: MIT
// Integers, characters and texts written by the kit itself: every flag,
// width and precision it accepts, next to the C library writing the same
// directive and the separator pass of the display applied to that text.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "chars.h"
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
#include "valio/valio.h"
#include "value.h"
#include "value/value.h"

namespace {

// What the kit must show for an integer of the code: the C library's text
// for the directive with the argument type it has for the width, grouped
// for codes 4 to 7.
std::string expected(const std::string &dir, char conv, int8_t code, int64_t v)
{
	char buf[2048];
	std::string f;
	// The space and plus flags belong to the signed conversions; without
	// them the reference is the standard's text on every C library, though
	// mingw-w64's writes "% u" of 0 as " 0".
	for (char c : dir)
		if (conv != 'u' || (c != ' ' && c != '+'))
			f += c;
	if (code >= 6)
		f += 'l';
	f += conv;
	if (code >= 6)
		snprintf(buf, sizeof buf, f.c_str(), static_cast<long>(v));
	else
		snprintf(buf, sizeof buf, f.c_str(), static_cast<int>(v));
	return code >= 4 ? tc::separated(buf) : std::string(buf);
}

std::string shown(const std::string &spec, int8_t code, int64_t v)
{
	tv::Value slot(code, static_cast<double>(v));
	char buf[valio::detail::TEXT_MAX];
	int n = valio::text_of(buf, sizeof buf, slot.b, spec.c_str(), code);
	return n < 0 ? "(refused)" : std::string(buf, static_cast<size_t>(n));
}

struct Size {
	const char *letters;
	char conv;
	int8_t code;
	int64_t lo, hi;
};

const Size sizes[] = {
        {"h", 'd', 2, INT8_MIN, INT8_MAX},   {"h", 'i', 2, INT8_MIN, INT8_MAX},
        {"h", 'u', 3, 0, UINT8_MAX},         {"", 'd', 4, INT16_MIN, INT16_MAX},
        {"", 'i', 4, INT16_MIN, INT16_MAX},  {"", 'u', 5, 0, UINT16_MAX},
        {"l", 'd', 6, INT32_MIN, INT32_MAX}, {"L", 'i', 6, INT32_MIN, INT32_MAX},
        {"l", 'u', 7, 0, UINT32_MAX},
};

// Values that meet every branch: zero, one digit, each group boundary, the
// ends of the width.
std::vector<int64_t> values(const Size &s)
{
	std::vector<int64_t> v;
	const int64_t some[] = {0,       1,        -1,        7,         -7,     9,
	                        10,      99,       100,       999,       1000,   -1000,
	                        9999,    12345,    -12345,    99999,     100000, 123456,
	                        1234567, -1234567, 999999999, 1000000000};
	for (int64_t x : some)
		if (x >= s.lo && x <= s.hi)
			v.push_back(x);
	v.push_back(s.lo);
	v.push_back(s.hi);
	v.push_back(s.lo + 1);
	v.push_back(s.hi - 1);
	return v;
}

// Flag sets, widths and precisions as a caller writes them, "#" aside: the
// kit refuses it for integers, since the C library leaves it undefined.
const char *const flagsets[] = {"",   "-",  "+",  " ",    "0",  "-+", "- ", "+0",
                                " 0", "-0", "+ ", "-+ 0", "0-", "00", "++"};
const char *const widths[] = {"", "1", "2", "5", "8", "12", "20"};
const char *const precisions[] = {"", ".", ".0", ".1", ".3", ".7", ".12"};

TEST(Vint, EveryDirectiveAgainstTheCLibrary)
{
	size_t checked = 0;
	for (const Size &s : sizes)
		for (const char *f : flagsets)
			for (const char *w : widths)
				for (const char *p : precisions) {
					std::string dir = std::string("%") + f + w + p;
					std::string spec = dir + s.letters + s.conv;
					for (int64_t v : values(s)) {
						SCOPED_TRACE(spec + " with " + std::to_string(v));
						ASSERT_EQ(shown(spec, s.code, v),
						          expected(dir, s.conv, s.code, v));
						++checked;
					}
				}
	EXPECT_GT(checked, 100000u);
}

TEST(Vint, EverySixteenBitValue)
{
	const char *const dirs[] = {"", "%", "%+", "% 08", "%-7", "%.5", "%012.0", "%+ -9.2"};
	for (const Size &s : sizes) {
		if (s.code > 5)
			continue;
		for (const char *d : dirs) {
			std::string spec = std::string(d) + s.letters + s.conv;
			std::string dir = *d ? d : "%";
			for (int64_t v = s.lo; v <= s.hi; ++v) {
				std::string a = shown(spec, s.code, v);
				if (a != expected(dir, s.conv, s.code, v)) {
					ADD_FAILURE() << spec << " with " << v << ": " << a;
					return;
				}
			}
		}
	}
}

TEST(Vint, LiteralTextAroundTheNumber)
{
	struct Case {
		const char *spec;
		int8_t code;
		int64_t v;
		const char *shown;
	};
	const Case cases[] = {
	        {"n=%5d kg", 4, 1234, "n= 1,234 kg"}, {"%% %+ld%%", 6, 1234567, "% +1,234,567%"},
	        {"d m2", 4, 1234, "1,234 m2"},        {"[%-6u]", 5, 4321, "[4,321  ]"},
	        {"%hd items", 1, 0, "(refused)"},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.spec);
		EXPECT_EQ(shown(c.spec, c.code, c.v), c.shown);
	}
}

TEST(Vint, RefusedDirectives)
{
	// The alternate form of d, i and u, a width or precision beyond three
	// digits, and a letter of another type are refused whole.
	const char *const specs[] = {"%#d", "%#5lu", "%1000d", "%.1000d", "%5x", "%d%d", "%d%"};
	for (const char *s : specs) {
		SCOPED_TRACE(s);
		EXPECT_EQ(shown(s, valio::detail::code_of(s), 5), "(refused)");
	}
}

// Characters and texts: width, "-" and a text's precision, against the C
// library.
TEST(Vint, CharactersAndTexts)
{
	const char *const dirs[] = {"%", "%-", "%5", "%-5", "%+3", "% 2", "%1"};
	for (const char *d : dirs)
		for (int c : {65, 32, 37, 127, -3}) {
			std::string spec = std::string(d) + "c";
			char want[64];
			snprintf(want, sizeof want, spec.c_str(), c);
			char v = static_cast<char>(c), buf[64];
			SCOPED_TRACE(spec);
			int n = valio::text_of(buf, sizeof buf, &v, spec.c_str(), 0);
			EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), want);
		}
	const char *const sdirs[] = {"%", "%-", "%8", "%-8", "%.2", "%8.2", "%-8.0", "%.9", "%3.1"};
	for (const char *d : sdirs)
		for (const char *t : {"", "a", "abc", "abcdefghij"}) {
			std::string spec = std::string(d) + "s";
			char want[64], text[40] = {}, buf[64];
			snprintf(want, sizeof want, spec.c_str(), t);
			strcpy(text, t);
			SCOPED_TRACE(spec + " with " + t);
			int n = valio::text_of(buf, sizeof buf, text, spec.c_str(), 1);
			EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), want);
		}
}

} // namespace
