// SPDX-License-Identifier: MIT
// The fewest decimals from exact integer rounding, and the engineering
// notation built on it, against the plain rule that writes each precision
// with the C library and reads it back with strtod.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <string>

#include "conversion/conversion.h"
#include "digits/binary_form.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "fewest_cases.h"
#include "platform.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio/valio.h"
#include "value/value.h"

namespace {

const char letters[] = "eEfFgG";

// count values of every kind, as floats and as doubles, each kind and type
// drawn from a seed of its own: f(v, single) checks one value and gives the
// number of failures it reported.  A kind stops after five.
template <class F> void each_drawn(uint64_t seed, int count, F f)
{
	for (int single = 0; single < 2; ++single)
		for (int k = 0; k < cases::kinds; ++k) {
			SCOPED_TRACE(cases::name(k));
			cases::rng r{static_cast<uint64_t>(k * 2 + single) + seed};
			int bad = 0;
			for (int i = 0; i < count && bad < 5; ++i) {
				double v = cases::draw(r, k, single != 0);
				if (single)
					v = static_cast<float>(v);
				bad += f(v, single != 0);
			}
		}
}

TEST(Fewest, EveryClassOfValue)
{
	SKIP_ON_WINDOWS(windows_printf);
	std::string why;
	each_drawn(1, 2500, [&](double v, bool single) {
		int bad = 0;
		for (const char *l = letters; *l; ++l)
			if (!cases::same(v, single, *l, why)) {
				ADD_FAILURE() << why;
				++bad;
			}
		return bad;
	});
}

// vpr's text of a real under each bare letter, which goes straight to
// engineering notation where every precision has an exponent.
TEST(Fewest, ShownAsVprShowsIt)
{
	SKIP_ON_WINDOWS(windows_printf);
	std::string why;
	each_drawn(101, 400, [&](double v, bool single) {
		int bad = 0;
		for (const char *l = letters; *l; ++l)
			if (!cases::shown(v, single, *l, why)) {
				ADD_FAILURE() << why;
				++bad;
			}
		return bad;
	});
	// The edges of going straight to engineering notation under g.
	for (double v : {1e10, nextafter(1e10, 0), 9.999999999e9, 9.9999999995e9, 9e-5,
	                 nextafter(9e-5, 0), 9.5e-5, 9.4999e-5, nextafter(1e-4, 0), 1e-4 - 5e-10,
	                 1e-4 - 2e-9, 9999999999.9999, 0.0, -0.0, 1e-300, DBL_MAX})
		for (int single = 0; single < 2; ++single)
			for (char l : {'g', 'G'}) {
				double x = single ? static_cast<double>(static_cast<float>(v)) : v;
				EXPECT_TRUE(cases::shown(x, single != 0, l, why)) << why;
			}
}

// Values whose search is settled by the corner cases of the arithmetic:
// the tolerance itself, read-backs at a power of two, carries into a new
// digit, the ends of the double range, zero (a negative one within the
// tolerance included), the integers up to 2^64 that need no search, and the
// values that are not numbers.
TEST(Fewest, Corners)
{
	SKIP_ON_WINDOWS(windows_printf);
	const double d[] = {0.0,
	                    -0.0,
	                    1e-9,
	                    -1e-9,
	                    nextafter(1e-9, 0),
	                    nextafter(1e-9, 1),
	                    1.5e-9,
	                    0.5,
	                    2.5,
	                    0.125,
	                    9.5,
	                    99.5,
	                    999.9999999999999,
	                    1.0 / 3,
	                    100.0 / 3,
	                    1e8 / 3,
	                    1e10 / 3,
	                    1000000000000000.125,
	                    0x1p23,
	                    nextafter(0x1p23, 0),
	                    0x1p52,
	                    nextafter(0x1p53, 0),
	                    0x1p53,
	                    0x1p-6,
	                    nextafter(0x1p-6, 0),
	                    0x1p-30,
	                    0x1p-29,
	                    -5e-10,
	                    1e15,
	                    1e16,
	                    -0x1p60,
	                    nextafter(0x1p64, 0),
	                    0x1p64,
	                    1e20,
	                    1e22,
	                    1e23,
	                    DBL_MAX,
	                    DBL_MIN,
	                    DBL_TRUE_MIN,
	                    INFINITY,
	                    -INFINITY,
	                    NAN,
	                    -NAN};
	std::string why;
	for (double v : d)
		for (int single = 0; single < 2; ++single)
			for (const char *l = letters; *l; ++l) {
				double x = single ? static_cast<double>(static_cast<float>(v)) : v;
				EXPECT_TRUE(cases::same(x, single != 0, *l, why)) << why;
			}
	// Those that need no search, shown whole: zero within the tolerance
	// with its sign, and under f the integers from 2^53 up to 2^64.
	for (double v : {-5e-10, 5e-10, -0.0, 0x1p53, -0x1p60, nextafter(0x1p64, 0), 0x1p64})
		for (int single = 0; single < 2; ++single)
			for (const char *l = letters; *l; ++l) {
				double x = single ? static_cast<double>(static_cast<float>(v)) : v;
				EXPECT_TRUE(cases::shown(x, single != 0, *l, why)) << why;
			}
}

// A buffer too small for the text of a real with the fewest decimals gives
// -1 and "", as vfmt promises, and no byte beyond the capacity is written;
// one that holds it gets the whole text.
TEST(Fewest, SmallBuffers)
{
	const double d[] = {1.0 / 3, 1234567.25, -9.5, 1e-5, 6.02214e23, 1e300, 112};
	for (double v : d)
		for (const char *spec : {"le", "lE", "lf", "lF", "lg", "lG"}) {
			char whole[valio::detail::TEXT_MAX];
			int n = vfmt(whole, sizeof whole, "", &v, spec);
			ASSERT_GT(n, 0) << v << " " << spec;
			for (size_t cap = 0; cap <= 48; ++cap) {
				char buf[64];
				memset(buf, 'x', sizeof buf);
				int k = vfmt(buf, cap, "", &v, spec);
				if (cap > static_cast<size_t>(n)) {
					EXPECT_EQ(k, n) << v << " " << spec << " cap " << cap;
					EXPECT_STREQ(buf, whole);
				} else {
					EXPECT_EQ(k, -1) << v << " " << spec << " cap " << cap;
					if (cap) {
						EXPECT_EQ(buf[0], 0);
					}
				}
				for (size_t i = cap; i < sizeof buf; ++i)
					ASSERT_EQ(buf[i], 'x')
					        << v << " " << spec << " cap " << cap;
			}
		}
}

// A real in fixed notation at a caller's precision, as the real writer
// plans and writes it and as printf writes it.
TEST(Fewest, FixedAtAPrecision)
{
	auto check = [](double v) {
		for (int prec = 0; prec <= 21; ++prec)
			for (char l : {'f', 'F'}) {
				char want[400], got[400], fmt[8];
				snprintf(fmt, sizeof fmt, "%%.%d%c", prec, l);
				int n = snprintf(want, sizeof want, fmt, v);
				valio::directive d{};
				d.conv = l;
				d.hasprec = true;
				d.prec = static_cast<uint16_t>(prec);
				valio::real_text t;
				valio::plan_real(t, d, v);
				valio::text_buffer b(got, sizeof got);
				valio::put_real(b, t, false);
				int m = b.ok() ? static_cast<int>(b.n) : -1;
				if (m != n || strcmp(got, want) != 0) {
					ADD_FAILURE() << fmt << " of " << v << ": " << got
					              << " wanted " << want;
					return false;
				}
			}
		return true;
	};
	// Half of the last place of the precision 19, and the ties of a few.
	for (double v : {5e-20, nextafter(5e-20, 0), nextafter(5e-20, 1), 0x1p-64, 0x1p-65, 5.3e-20,
	                 0.0, -0.0, 0.5, 1.5, 2.5, -0.125, 0.0625, 1e-19, 0x1p53, -0x1p53 + 1})
		check(v);
	each_drawn(201, 300, [&](double v, bool) { return check(v) ? 0 : 1; });
}

// The mantissas engineering notation asks the fewest decimals of, from 1
// to below 1000: those it settles values of every class to, short
// decimals, their neighbours and the values the tolerance away from them,
// as doubles and as floats, against the references.
TEST(Fewest, EngineeringMantissas)
{
	std::string why;
	each_drawn(301, 1500, [&](double v, bool single) {
		if (!isfinite(v) || v == 0)
			return 0;
		int exp;
		double m = valio::rounding::value_of(
		        single ? valio::eng_settle<float>(fabs(v), &exp)
		               : valio::eng_settle<double>(fabs(v), &exp));
		return cases::same(m, single, 'f', why) ? 0 : (ADD_FAILURE() << why, 1);
	});
	int bad = 0;
	for (int i = 1000; i < 1000000 && bad < 5; i += 211)
		for (int single = 0; single < 2; ++single) {
			double s = i / 1000.0;
			for (double m :
			     {s, cases::ulps(s, 1), cases::ulps(s, -1), s + 1e-9, s - 1e-9})
				if (m >= 1 && m < 1000 &&
				    !cases::same(single ? static_cast<float>(m) : m, single != 0,
				                 'f', why)) {
					ADD_FAILURE() << why;
					++bad;
				}
		}
}

// The mantissa's power of ten is read off the table of where it steps up:
// every value a few units in the last place from a power of ten, and
// halfway between two, settles as with log10.
TEST(Fewest, EngineeringAtPowersOfTen)
{
	std::string why;
	for (int k = -40; k <= 40; ++k)
		for (int u = -6; u <= 6; ++u)
			for (double t :
			     {pow(10.0, k), 5 * pow(10.0, k), 3.1622776601683795 * pow(10.0, k)})
				for (int single = 0; single < 2; ++single) {
					double v = cases::ulps(t, u);
					if (single)
						v = static_cast<float>(
						        cases::ulps(static_cast<float>(t), 0) *
						        (1 + u * 0x1p-23));
					EXPECT_TRUE(cases::same(v, single != 0, 'f', why)) << why;
				}
}

} // namespace
