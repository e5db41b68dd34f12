/* SPDX-License-Identifier: MIT */
// The engineering notation's exponent and mantissa from the kit's exact
// integers against the arithmetic before them (log10, pow, powl and a
// 64-bit long double, ref::settle in fewest_ref.h), for one magnitude.
// That arithmetic is the kit's old behaviour only where it was made:
// x86-64 with glibc.  Every other target checks the golden data that it
// wrote (tests/data/engineering.tar.xz, engineering_diff).
#ifndef VALIO_SETTLE_CHECK_H
#define VALIO_SETTLE_CHECK_H

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "conversion/conversion.h"
#include "digits/binary_form.h"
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

namespace settle_check {

constexpr bool REFERENCE_HERE = ref::SETTLE_HERE;

// mag positive and finite, a float's value when single.  Writes what
// differs into why and returns false on a difference; true where the
// reference does not hold.
inline bool alike(double mag, bool single, std::string &why)
{
	if (!REFERENCE_HERE)
		return true;
	int new_e = 0;
	double new_m = valio::rounding::value_of(single ? valio::eng_settle<float>(mag, &new_e)
	                                                : valio::eng_settle<double>(mag, &new_e));
	int old_floor = static_cast<int>(floor(log10(mag)));
	int new_floor = valio::ten_exponent(mag);
	int old_e = 0;
	double old_m =
	        single ? ref::settle(static_cast<float>(mag), &old_e) : ref::settle(mag, &old_e);
	uint64_t a, b;
	memcpy(&a, &old_m, sizeof a);
	memcpy(&b, &new_m, sizeof b);
	if (old_floor == new_floor && old_e == new_e && a == b)
		return true;
	char t[200];
	snprintf(t, sizeof t, "%a (%s): floor %d, %a E%d wanted floor %d, %a E%d", mag,
	         single ? "float" : "double", new_floor, new_m, new_e, old_floor, old_m, old_e);
	why = t;
	return false;
}

} // namespace settle_check

#endif
