/* SPDX-License-Identifier: MIT */
// Real numbers with a 64-bit significand: the arithmetic of x87's extended
// format with its precision control at 64 bits, each result rounded to
// nearest with ties to even, carried out in integers so that it gives the
// same bits on every machine, whatever its long double is.
#ifndef DIVPLATE_EXTENDED_H
#define DIVPLATE_EXTENDED_H

#include <stdint.h>

// A finite nonzero value is sig * 2^(exp - 63), with the top bit of sig set.
// The exponent's range is far wider than x87's (2^-16382 to 2^16384); every
// value the plate's formula meets lies well inside both.  A NaN keeps its
// payload in sig as x87 does: the integer bit, then the quiet bit.
struct extended {
	enum kind_t : uint8_t { zero, finite, infinite, nan };
	uint64_t sig;
	int32_t exp;
	bool neg;
	kind_t kind;
};

// A double, exactly (a signalling NaN comes out quiet, as x87 loads it).
extended extended_of(double v);
// Rounded to double, to nearest with ties to even, as x87 stores one: an
// overflow gives an infinity, a result below the normal range is rounded
// once to the subnormal it lies nearest.
double to_double(extended v);

// Each result rounded to a 64-bit significand.  A NaN operand gives that NaN
// quiet (the first when both are); an invalid operation (0 * inf, inf - inf,
// 0 / 0, inf / inf) gives x87's default NaN, whose sign is set; a nonzero
// finite value divided by zero gives an infinity.
extended mul(extended a, extended b);
extended sub(extended a, extended b);
extended div(extended a, extended b);

// v times 2 to the power k, exact: the format's exponent has no bound here.
inline extended scaled(extended v, int32_t k)
{
	if (v.kind == extended::finite)
		v.exp += k;
	return v;
}

#endif
