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
// Inline, like the two above, so that the formula's steps are compiled
// into it with its constants folded.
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

// The rounding is the one of software floating point (Hauser's SoftFloat,
// for one): the exact result is formed in a wider integer, and every bit
// shifted out of its end is kept as a sticky bit in its lowest one, so that
// rounding to nearest sees whether the part cut off is below, at or above
// one half of the last place.

namespace extended_detail {

inline constexpr uint64_t top = uint64_t{1} << 63;
inline constexpr uint64_t quiet = uint64_t{1} << 62; // of an extended NaN's significand

inline extended make(extended::kind_t kind, bool neg, uint64_t sig = top, int32_t exp = 0)
{
	return {sig, exp, neg, kind};
}

// x87's default NaN, the answer to an invalid operation.
inline extended default_nan()
{
	return make(extended::nan, true, top | quiet);
}

// The first NaN operand, quiet.
inline extended propagated(extended a, extended b)
{
	extended n = a.kind == extended::nan ? a : b;
	n.sig |= quiet;
	return n;
}

// sig:rest to a 64-bit significand, rest holding the bits below its last
// place (the top bit of rest is worth one half of it).
inline extended rounded(bool neg, int32_t exp, uint64_t sig, uint64_t rest)
{
	if ((rest & top) && ((rest << 1) != 0 || (sig & 1))) {
		if (++sig == 0) {
			sig = top;
			++exp;
		}
	}
	return make(extended::finite, neg, sig, exp);
}

// The exact 128-bit product of two 64-bit integers, from 32-bit halves.
inline void product(uint64_t a, uint64_t b, uint64_t &hi, uint64_t &lo)
{
#ifdef __SIZEOF_INT128__
	__extension__ typedef unsigned __int128 wide;
	wide p = static_cast<wide>(a) * b;
	hi = static_cast<uint64_t>(p >> 64);
	lo = static_cast<uint64_t>(p);
#else
	const uint64_t m = 0xffffffffU;
	uint64_t a0 = a & m, a1 = a >> 32, b0 = b & m, b1 = b >> 32;
	uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
	uint64_t mid = (p00 >> 32) + (p01 & m) + (p10 & m);
	lo = (mid << 32) | (p00 & m);
	hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
#endif
}

// hi:lo divided by d, whose top bit is set, for hi < d: the 64-bit quotient
// and the remainder, from two divisions of 64 by 32 bits.  This is Knuth's
// division with 32-bit digits as Warren's Hacker's Delight writes it
// (divlu): each digit of the quotient is estimated from the divisor's top
// half and corrected at most twice.
inline uint64_t quotient(uint64_t hi, uint64_t lo, uint64_t d, uint64_t &rem)
{
#if defined(__x86_64__)
	// The processor's own division of 128 by 64 bits, which hi < d keeps
	// from overflowing.
	uint64_t q, r;
	__asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d) : "cc");
	rem = r;
	return q;
#else
	const uint64_t base = uint64_t{1} << 32;
	const uint64_t d1 = d >> 32, d0 = d & (base - 1);
	uint64_t digits[2];
	uint64_t r = hi;
	for (int i = 0; i < 2; ++i) {
		uint64_t next = i == 0 ? lo >> 32 : lo & (base - 1);
		uint64_t q = r / d1, rhat = r - q * d1;
		while (q >= base || q * d0 > (rhat << 32 | next)) {
			--q;
			rhat += d1;
			if (rhat >= base)
				break;
		}
		r = (r << 32 | next) - q * d;
		digits[i] = q;
	}
	rem = r;
	return digits[0] << 32 | digits[1];
#endif
}

inline int leading_zeros(uint64_t v)
{
	if (v)
		return __builtin_clzll(v);
	int n = 0;
	for (uint64_t bit = top; bit && !(v & bit); bit >>= 1)
		++n;
	return n;
}

} // namespace extended_detail

inline extended mul(extended a, extended b)
{
	using namespace extended_detail;
	bool neg = a.neg != b.neg;
	if (a.kind == extended::nan || b.kind == extended::nan)
		return propagated(a, b);
	if (a.kind == extended::infinite || b.kind == extended::infinite)
		return a.kind == extended::zero || b.kind == extended::zero
		               ? default_nan()
		               : make(extended::infinite, neg);
	if (a.kind == extended::zero || b.kind == extended::zero)
		return make(extended::zero, neg, 0);
	uint64_t hi, lo;
	product(a.sig, b.sig, hi, lo);
	int32_t exp = a.exp + b.exp + 1;
	if (!(hi & top)) {
		hi = hi << 1 | lo >> 63;
		lo <<= 1;
		--exp;
	}
	return rounded(neg, exp, hi, lo);
}

inline extended sub(extended a, extended b)
{
	using namespace extended_detail;
	if (a.kind == extended::nan || b.kind == extended::nan)
		return propagated(a, b);
	b.neg = !b.neg; // a + (-b)
	if (a.kind == extended::infinite || b.kind == extended::infinite) {
		if (a.kind == b.kind && a.neg != b.neg)
			return default_nan();
		return a.kind == extended::infinite ? a : b;
	}
	if (b.kind == extended::zero)
		return a.kind == extended::zero ? make(extended::zero, a.neg && b.neg, 0) : a;
	if (a.kind == extended::zero)
		return b;
	// |a| >= |b|: the result takes a's sign.
	if (a.exp < b.exp || (a.exp == b.exp && a.sig < b.sig)) {
		extended t = a;
		a = b;
		b = t;
	}
	// b's significand shifted to a's exponent, into hi:lo, the bits shifted
	// out of lo kept in its lowest bit.
	int64_t d = int64_t{a.exp} - b.exp;
	uint64_t hi = b.sig, lo = 0;
	if (d >= 128) {
		hi = 0;
		lo = 1;
	} else if (d >= 64) {
		hi = 0;
		lo = d == 64 ? b.sig : (b.sig >> (d - 64) | ((b.sig << (128 - d)) != 0));
	} else if (d > 0) {
		lo = b.sig << (64 - d);
		hi = b.sig >> d;
	}
	int32_t exp = a.exp;
	if (a.neg == b.neg) {
		uint64_t sum_lo = lo;
		uint64_t sum_hi = a.sig + hi;
		if (sum_hi < a.sig) { // a carry out of the top: one place to the right
			sum_lo = sum_lo >> 1 | (sum_hi << 63) | (sum_lo & 1);
			sum_hi = sum_hi >> 1 | top;
			++exp;
		}
		return rounded(a.neg, exp, sum_hi, sum_lo);
	}
	uint64_t diff_lo = 0 - lo;
	uint64_t diff_hi = a.sig - hi - (lo != 0);
	if (diff_hi == 0 && diff_lo == 0)
		return make(extended::zero, false, 0);
	// Close values cancel: the difference is exact, and moves to the left.
	if (diff_hi == 0) {
		diff_hi = diff_lo;
		diff_lo = 0;
		exp -= 64;
	}
	int shift = leading_zeros(diff_hi);
	if (shift > 0) {
		diff_hi = diff_hi << shift | diff_lo >> (64 - shift);
		diff_lo <<= shift;
		exp -= shift;
	}
	return rounded(a.neg, exp, diff_hi, diff_lo);
}

inline extended div(extended a, extended b)
{
	using namespace extended_detail;
	bool neg = a.neg != b.neg;
	if (a.kind == extended::nan || b.kind == extended::nan)
		return propagated(a, b);
	if (a.kind == b.kind && (a.kind == extended::infinite || a.kind == extended::zero))
		return default_nan();
	if (a.kind == extended::infinite || b.kind == extended::zero)
		return make(extended::infinite, neg);
	if (a.kind == extended::zero || b.kind == extended::infinite)
		return make(extended::zero, neg, 0);
	// The significands' quotient to 64 bits with its remainder: a < b gives
	// a quotient of a * 2^64 / b, a >= b one of a * 2^63 / b, both with their
	// leading bit set.
	int32_t exp = a.exp - b.exp;
	uint64_t rem;
	uint64_t q;
	if (a.sig < b.sig) {
		--exp;
		q = quotient(a.sig, 0, b.sig, rem);
	} else {
		q = quotient(a.sig >> 1, a.sig << 63, b.sig, rem);
	}
	// Twice the remainder next to the divisor: the bit worth one half of the
	// last place, and whether anything lies below it.
	uint64_t rest = rem >= b.sig - rem ? top : 0;
	if (rem != 0 && rem != b.sig - rem)
		rest |= 1;
	return rounded(neg, exp, q, rest);
}

#endif
