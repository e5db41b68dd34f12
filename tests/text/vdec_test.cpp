// SPDX-License-Identifier: MIT
// The decimal places search: the fewest decimals (or significant digits)
// at which a real written out and read back lies within 1e-9 of itself.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <limits>
#include <string>

#include "console.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "fewest_ref.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

// The decimals of the value at the pointer: a float under code 8, a double
// under the others.  vdec() is asked under f and F, as engineering notation
// asks it for its mantissa; under the other letters the precision is that
// of vpr's text of the value, which shows it with the fewest decimals
// (vdec_general() under g; every finite value under e is shown in
// engineering notation, whose mantissa is found under f, so there the
// reference rule is asked).
int places(const void *value, const char *spec)
{
	bool single = valio::detail::code_of(spec) == 8;
	double v =
	        single ? *static_cast<const float *>(value) : *static_cast<const double *>(value);
	char letter = *valio::detail::find_any(spec, "eEfFgG");
	char buf[400];
	size_t n;
	// Not finite, within the tolerance of 0, or an integer of 2^53 or
	// more under f: 0 before any search.
	if (valio::no_decimals_tried(v, letter))
		return 0;
	switch (letter | 0x20) {
	case 'f': return (single ? valio::vdec<float>(v) : valio::vdec<double>(v)).p;
	case 'g':
		if (!valio::exponent_at(v, letter, 10))
			return (single ? valio::vdec_general<float>(v)
			               : valio::vdec_general<double>(v))
			        .prec;
		break;
	}
	return ref::fewest_decimals(v, single, letter, buf, sizeof buf, &n);
}

// A value, as a float when the specification's code is 8 (give those as
// float literals), and its places under the specification.
struct Row {
	double value;
	const char *spec;
	int places;
};

const Row doubles[] = {
        {112, "lf", 0},
        {14, "lf", 0},
        {0.0, "lf", 0},
        {-0.0, "lf", 0},
        {0.5, "lf", 1},
        {-2.25, "lf", 2},
        {123.456, "lf", 3},
        {12345.678, "lf", 3},
        {1.0 / 3, "lf", 9},   // 8 decimals leave about 3.3e-9
        {100.0 / 3, "lf", 9}, //
        {1e-10, "lf", 0},     // zero lies within the tolerance
        {5e-10, "lf", 0},
        {1e-9, "lf", 9}, // zero is exactly 1e-9 away, which fails
        {1.5e-9, "lf", 9},
        {1000000000000000.125, "lf", 1},
        {1e8 / 3, "lf", 9},  // 8 decimals read back as the neighbouring double
        {1e10 / 3, "lf", 7}, // only the same double passes
        {1e20, "lf", 0},
        {0.5, "lg", 0},
        {123.456, "le", 5},
        {123.456, "lg", 6},
        {100.0 / 3, "le", 10}, // ten significant digits are still too few
        {100.0 / 3, "lg", 10},
        // The other letters count as their lower-case twins do.
        {-2.25, "lF", 2},
        {123.456, "lE", 5},
        {123.456, "LG", 6},
        {DBL_MAX, "lf", 0},
        {-DBL_MAX, "lf", 0},
        {DBL_TRUE_MIN, "lf", 0},
        {DBL_TRUE_MIN, "le", 0},
};

const Row floats[] = {
        {0.1f, "f", 1}, // compared as doubles it would need 9
        {1.0f / 3, "f", 8},
        {3.14159f, "f", 5},
        {0.02f, "f", 2},
        {112.0f, "e", 2},
        {112.0f, "g", 3}, // precisions 0 to 2 give one or two significant
                          // digits
        {0.5f, "F", 1},
        {112.0f, "E", 2},
        {112.0f, "G", 3},
        {FLT_MAX, "f", 0},
        {1.0f / 3, "%8.3f", 8},
};

TEST(Vdec, DoublePlaces)
{
	for (const Row &r : doubles) {
		SCOPED_TRACE(testing::Message() << r.value << " " << r.spec);
		int got = -1;
		std::string out = Console::capture([&] { got = places(&r.value, r.spec); });
		EXPECT_EQ(got, r.places);
		EXPECT_EQ(out, "");
	}
}

TEST(Vdec, FloatPlaces)
{
	for (const Row &r : floats) {
		SCOPED_TRACE(testing::Message() << r.value << " " << r.spec);
		// Only the four bytes of a float are there to read.
		float value = static_cast<float>(r.value);
		EXPECT_EQ(places(&value, r.spec), r.places);
	}
}

TEST(Vdec, ThirdNeedsNine)
{
	double d = 1.0 / 3;
	EXPECT_EQ(places(&d, "lf"), 9);
}

TEST(Vdec, NotFiniteGivesNoPlaces)
{
	const double d[] = {std::numeric_limits<double>::infinity(),
	                    -std::numeric_limits<double>::infinity(),
	                    std::numeric_limits<double>::quiet_NaN(),
	                    -std::numeric_limits<double>::quiet_NaN()};
	for (double v : d)
		for (const char *spec : {"lf", "le", "lg", "lE", "lG", "lF"}) {
			SCOPED_TRACE(testing::Message() << v << " " << spec);
			EXPECT_EQ(places(&v, spec), 0);
		}
	const float f[] = {std::numeric_limits<float>::infinity(),
	                   -std::numeric_limits<float>::infinity(),
	                   std::numeric_limits<float>::quiet_NaN()};
	for (float v : f)
		for (const char *spec : {"f", "e", "g"}) {
			SCOPED_TRACE(testing::Message() << v << " " << spec);
			EXPECT_EQ(places(&v, spec), 0);
		}
}

} // namespace
