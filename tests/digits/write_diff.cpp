// SPDX-License-Identifier: MIT
// The digit writer against an independent reference (digit_model.h: the C
// library's digits and plain string work), over many values: digit
// counts, digits with zeros in front, runs written in pieces of every kind
// with and without separators; and the short way of an integer
// (text/quick.h) against the general way, line_of(), over every integer
// code, many values, size letters, literal text after the letter and
// capacities around the text's length.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include "conversion/conversion.h"
#include "digit_copy.h"
#include "digit_model.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "random.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/quick.h"
#include "text/real.h"
#include "text/text.h"
#include "value.h"
#include "value/value.h"

namespace {

struct rng : test_random::splitmix64 {
	// A value of a random bit length, so that every digit count comes up.
	uint64_t any()
	{
		unsigned bits = static_cast<unsigned>(next() % 65);
		return bits == 0 ? 0 : next() >> (64 - bits);
	}
};

TEST(DigitWriterDiff, Counts)
{
	for (size_t k = 0; k < 20; ++k)
		for (uint64_t d : {uint64_t{0}, uint64_t{1}, uint64_t{2}}) {
			uint64_t p = valio::detail::powers_of_ten.p[k];
			for (uint64_t x : {p - d, p + d})
				EXPECT_EQ(valio::detail::count_digits(x), digit_model::count(x))
				        << x;
		}
	for (unsigned b = 0; b < 64; ++b)
		for (uint64_t x :
		     {uint64_t{1} << b, (uint64_t{1} << b) - 1, (uint64_t{1} << b) + 1})
			EXPECT_EQ(valio::detail::count_digits(x), digit_model::count(x)) << x;
	rng r{{0x9e3779b97f4a7c15ull}};
	for (int i = 0; i < 2000000; ++i) {
		uint64_t x = r.any();
		ASSERT_EQ(valio::detail::count_digits(x), digit_model::count(x)) << x;
	}
}

TEST(DigitWriterDiff, Digits)
{
	rng r{{12345}};
	for (int i = 0; i < 300000; ++i) {
		uint64_t x = r.any();
		size_t n = static_cast<size_t>(r.next() % 23);
		char a[32];
		memset(a, 'G', sizeof a);
		char *sa = valio::put_digits(a + 24, x, n);
		std::string want = std::string(24 - n, 'G') + digit_model::lowest(x, n) +
		                   std::string(sizeof a - 24, 'G');
		ASSERT_EQ(sa - a, static_cast<ptrdiff_t>(24 - n)) << x << " " << n;
		ASSERT_EQ(std::string(a, sizeof a), want) << x << " " << n;
	}
	for (size_t n = 0; n < 1000; ++n)
		for (bool group : {false, true}) {
			digit_model::run m{group, valio::detail::SEPARATOR, std::string(n, '7')};
			ASSERT_EQ(valio::detail::digit_run::width(n, group), m.text().size()) << n;
		}
}

// Runs of up to six pieces: numbers cut to their lowest digits, whole
// numbers, zeros and copied digits, each kind after any other, so that
// every place of the open group starts every kind.
TEST(DigitWriterDiff, Runs)
{
	const char digits[] = "98765432109876543210987654321";
	rng r{{777}};
	for (int i = 0; i < 300000; ++i) {
		bool group = r.next() & 1;
		char a[256];
		memset(a, 'G', sizeof a);
		char *end = a + sizeof a - 1;
		valio::detail::digit_run ra{end, group};
		digit_model::run m{group, valio::detail::SEPARATOR, {}};
		std::string what;
		for (size_t pieces = 1 + r.next() % 6; pieces; --pieces) {
			uint64_t x = r.any();
			switch (r.next() % 4) {
			case 0: {
				size_t n = static_cast<size_t>(r.next() % 23);
				ra.number(x, n);
				m.put(digit_model::lowest(x, n));
				what += " number " + std::to_string(x) + " " + std::to_string(n);
				break;
			}
			case 1: {
				size_t n = valio::detail::count_digits(x);
				if (x == 0 && (r.next() & 1))
					n = 0;
				ra.whole(x, n);
				m.put(digit_model::lowest(x, n));
				what += " whole " + std::to_string(x) + " " + std::to_string(n);
				break;
			}
			case 2: {
				size_t z = static_cast<size_t>(r.next() % 8);
				ra.number(0, z);
				m.put(std::string(z, '0'));
				what += " zeros " + std::to_string(z);
				break;
			}
			default: {
				size_t k = static_cast<size_t>(r.next() % (sizeof digits));
				copy_digits(ra, digits, k);
				m.put(std::string(digits, k));
				what += " copy " + std::to_string(k);
				break;
			}
			}
			std::string want = m.text();
			ASSERT_EQ(end - ra.at, static_cast<ptrdiff_t>(want.size()))
			        << group << what;
			ASSERT_EQ(std::string(ra.at, end), want) << group << what;
			ASSERT_EQ(ra.room, m.room()) << group << what;
		}
		ASSERT_EQ(std::string(a, ra.at), std::string(static_cast<size_t>(ra.at - a), 'G'))
		        << group << what;
		ASSERT_EQ(*end, 'G') << group << what;
	}
}

// The short way and the general way of one call: the same length, the
// same bytes, nothing written at or beyond cap.  A refused text is an
// empty one; what either way wrote after its first byte is not the text.
void same_line(const std::string &spec, int8_t code, const void *value, size_t cap)
{
	char a[96], b[96];
	memset(a, 'G', sizeof a);
	memset(b, 'G', sizeof b);
	int8_t found = 99;
	int na = valio::quick_line(a, cap, value, spec.c_str(), &found);
	int nb = valio::line_of(b, cap, value, spec.c_str(), code);
	ASSERT_EQ(found, code) << spec;
	ASSERT_EQ(na, nb) << spec << " cap " << cap;
	size_t from = na < 0 ? cap : 0;
	if (na < 0 && cap > 0) {
		ASSERT_TRUE(a[0] == 0 && b[0] == 0) << spec << " cap " << cap;
	}
	ASSERT_EQ(std::string(a + from, sizeof a - from), std::string(b + from, sizeof b - from))
	        << spec << " cap " << cap;
	for (size_t i = cap; i < sizeof a; ++i)
		ASSERT_EQ(a[i], 'G') << spec << " cap " << cap;
}

TEST(QuickIntegerDiff, WritesWhatTheGeneralWayWrites)
{
	// Size letters, conversion letters and the text after them: some of
	// it names other types, holds a "%" or puts a letter first, and so
	// takes the general way.
	const char *const sizes[] = {"", "h", "l", "L", "hh", "ll", "hl", "lh", "x"};
	const char *const convs[] = {"d", "i", "u", "%d", "5d", "-d"};
	const char *const tails[] = {"",         "\n",     " mm", " mm\n", "\n\n",     " %%",
	                             " 100%%\n", " items", " kg", "\t\n",  "\xc3\xa9", "\n "};
	rng r{{31337}};
	for (const char *size : sizes)
		for (const char *conv : convs)
			for (const char *tail : tails) {
				std::string spec = std::string(size) + conv + tail;
				int8_t code = valio::detail::code_of(spec.c_str());
				if (!tv::integral(code))
					continue;
				for (int i = 0; i < 400; ++i) {
					int64_t v = static_cast<int64_t>(r.next());
					if (i < 40)
						v = i < 20 ? i - 10
						           : (int64_t{1} << (i - 9)) - (i & 1);
					tv::Value slot(code,
					               static_cast<double>(v >> (r.next() % 40)));
					char full[96];
					int8_t found;
					int len = valio::quick_line(full, sizeof full, slot.b,
					                            spec.c_str(), &found);
					size_t n = len < 0 ? 0 : static_cast<size_t>(len);
					// vfmt() refuses a buffer of no room first.
					for (size_t cap :
					     {size_t{1}, n > 0 ? n : 1, n + 1, n + 2, size_t{64}})
						same_line(spec, code, slot.b, cap);
				}
			}
}

} // namespace
