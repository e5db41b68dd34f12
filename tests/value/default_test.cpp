// SPDX-License-Identifier: MIT
// The default in the type of a code, as vin() shows and stores it:
// integers truncated toward zero and cut to their width, a float rounded.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <limits>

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
#include "value.h"
#include "value/value.h"

namespace {

TEST(Vdefault, Table)
{
	struct Row {
		int8_t code;
		double def;
		int64_t value;
	};
	const Row rows[] = {
	        {0, 65.0, 'A'},
	        {0, 65.9, 'A'},
	        {2, 300.0, 44},
	        {3, 300.0, 44},
	        {2, 200.0, -56},
	        {3, 200.0, 200},
	        {3, -1.0, 255},
	        {4, 2.9, 2},
	        {4, -2.9, -2},
	        {4, 70000.0, 4464},
	        {5, 70000.0, 4464},
	        {5, -1.0, 65535},
	        {6, 3e9, -1294967296},
	        {7, 3e9, 3000000000},
	        {7, -1.0, 4294967295},
	        {6, 4294967296.0 * 3 + 5, 5},
	        {6, -4294967296.0 * 3 - 5, -5},
	        {4, 9.2e18, 0}, // a multiple of 2^19
	        {6, 1e18, -1486618624},
	        {7, -9e18, 494665728},
	        // From 2^63 on, still the low bits of the integer.
	        {7, 1e19, 2313682944},
	        {6, 1e19, -1981284352},
	        {6, -1e19, 1981284352},
	        // No integer at all: 0.
	        {4, INFINITY, 0},
	        {7, -INFINITY, 0},
	        {6, NAN, 0},
	        {2, -NAN, 0},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(testing::Message() << int(r.code) << " " << r.def);
		tv::Value s;
		valio::default_value(s.b, r.code, r.def);
		EXPECT_EQ(s.integer(r.code), r.value);
		EXPECT_TRUE(s.untouched_after(tv::width(r.code)));
	}
	struct FloatRow {
		double def;
		float value;
	};
	const float inf = std::numeric_limits<float>::infinity();
	const FloatRow floats[] = {
	        {0.1, 0.1f},
	        {-2.9, -2.9f},
	        {FLT_MAX, FLT_MAX},
	        {nextafter(0x1.ffffffp127, 0.0), FLT_MAX}, // below half a unit above
	        {0x1.ffffffp127, inf},                     // the tie goes to the even one
	        {-0x1.ffffffp127, -inf},
	        {1e39, inf},
	        {1e-50, 0.0f},
	        {DBL_MAX, inf},
	};
	for (const FloatRow &r : floats) {
		SCOPED_TRACE(r.def);
		tv::Value s;
		valio::default_value(s.b, 8, r.def);
		EXPECT_EQ(s.as<float>(), r.value);
		EXPECT_TRUE(s.untouched_after(4));
	}
	tv::Value f, d;
	valio::default_value(f.b, 8, 0.1);
	EXPECT_EQ(f.as<float>(), 0.1f);
	EXPECT_TRUE(f.untouched_after(4));
	valio::default_value(d.b, 9, 0.1);
	EXPECT_EQ(d.as<double>(), 0.1);
}

} // namespace
