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
// Inline, so that a constant's is made while compiling.
inline extended extended_of(double v)
{
	const uint64_t top = uint64_t{1} << 63;
	uint64_t bits = __builtin_bit_cast(uint64_t, v);
	bool neg = bits >> 63;
	int32_t biased = static_cast<int32_t>(bits >> 52 & 0x7ff);
	uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
	if (biased == 0x7ff)
		return frac ? extended{top | top >> 1 | frac << 11, 0, neg, extended::nan}
		            : extended{top, 0, neg, extended::infinite};
	if (biased == 0) {
		if (frac == 0)
			return {0, 0, neg, extended::zero};
		int32_t shift = __builtin_clzll(frac);
		return {frac << shift, -1011 - shift, neg, extended::finite};
	}
	return {top | frac << 11, biased - 1023, neg, extended::finite};
}
// Rounded to double, to nearest with ties to even, as x87 stores one: an
// overflow gives an infinity, a result below the normal range is rounded
// once to the subnormal it lies nearest.  Inline, as each step ends in it.
inline double to_double(extended v)
{
	uint64_t bits = 0;
	switch (v.kind) {
	case extended::zero: break;
	case extended::infinite: bits = uint64_t{0x7ff} << 52; break;
	case extended::nan:
		bits = uint64_t{0x7ff} << 52 | (v.sig >> 11 & ((uint64_t{1} << 52) - 1));
		break;
	case extended::finite: {
		int64_t biased = int64_t{v.exp} + 1023;
		if (biased > 0x7fe) {
			bits = uint64_t{0x7ff} << 52;
			break;
		}
		// 11 bits below a normal double's last place, more below a
		// subnormal's.
		int64_t shift = biased > 0 ? 11 : 12 - biased;
		uint64_t m = 0, half = 0, rest = 1;
		if (shift < 64) {
			m = v.sig >> shift;
			half = v.sig >> (shift - 1) & 1;
			rest = v.sig << (65 - shift);
		} else if (shift == 64) {
			half = 1;
			rest = v.sig << 1;
		}
		if (half && (rest || (m & 1)))
			++m;
		// The significand's leading bit, when it is there, carries into the
		// exponent field.
		// (up to the infinity, when the largest exponent's rounds up).
		bits = (biased > 0 ? static_cast<uint64_t>(biased - 1) << 52 : 0) + m;
	}
	}
	bits |= uint64_t{v.neg} << 63;
	return __builtin_bit_cast(double, bits);
}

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
