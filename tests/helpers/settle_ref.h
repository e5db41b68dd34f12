/* SPDX-License-Identifier: MIT */
// The engineering notation's settle as the kit had it first in exact
// integers: the first mantissa rounded to 64 bits and then to the
// mantissa's own, and each later step found with the leading bits counted
// anew.  Kept here as the reference that the kit's settle must match to the
// bit, on every target.
#ifndef VALIO_SETTLE_REF_H
#define VALIO_SETTLE_REF_H

#include <stdint.h>

#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "digits/u128.h"
#include "read/read.h"
#include "spec/spec.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace settle_ref {

using valio::TENS_HI;
using valio::TENS_LO;
using valio::wide::u128;

// A real as integers: sig * 2^exp.
struct binary {
	uint64_t sig;
	int exp;
};

// A finite double >= 0 as integers, a subnormal without its hidden bit.
inline binary split(double x)
{
	uint64_t bits;
	__builtin_memcpy(&bits, &x, sizeof bits);
	int biased = static_cast<int>(bits >> 52 & 0x7ff);
	uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
	if (biased == 0)
		return {frac, -1074};
	return {frac | uint64_t{1} << 52, biased - 1075};
}

// 10^k, k from TENS_LO to TENS_WIDE_HI, as the notation scales by it.
inline binary ten(int k)
{
	if (k <= TENS_HI)
		return split(valio::tens[k - TENS_LO]);
	const valio::wide_ten &w = valio::tens_wide[k - TENS_HI - 1];
	return {w.sig, w.exp};
}

// x rounded to N significant bits (N below 64), ties to even.  x has more
// than N bits in every call: a product rounded to 64 bits, or a mantissa
// of N bits times ten.
template <int N> binary keep(binary x)
{
	int cut = 64 - __builtin_clzll(x.sig) - N;
	uint64_t q = x.sig >> cut, rest = x.sig & ((uint64_t{1} << cut) - 1),
	         half = uint64_t{1} << (cut - 1);
	if (rest > half || (rest == half && (q & 1)))
		++q;
	if (q >> N) { // rounded up to 2^N
		q >>= 1;
		++cut;
	}
	return {q, x.exp + cut};
}

// The product of a and b, each nonzero, rounded to 64 significant bits,
// ties to even.  With both shifted up to 64 bits the product has 127 or
// 128.
inline binary product(binary a, binary b)
{
	int za = __builtin_clzll(a.sig), zb = __builtin_clzll(b.sig);
	u128 p = valio::wide::mul(a.sig << za, b.sig << zb);
	int exp = a.exp + b.exp + 64 - za - zb;
	if (static_cast<uint64_t>(p >> 127) == 0) {
		p = p << 1;
		--exp;
	}
	auto hi = static_cast<uint64_t>(p >> 64), lo = static_cast<uint64_t>(p);
	uint64_t half = uint64_t{1} << 63;
	if (lo > half || (lo == half && (hi & 1))) {
		if (++hi == 0) { // rounded up to 2^64
			hi = half;
			++exp;
		}
	}
	return {hi, exp};
}

// The double of x, x.sig of exactly N bits (N up to 53) and the value a
// normal double.
template <int N> double compose(binary x)
{
	uint64_t sig = x.sig << (53 - N);
	int exp = x.exp - (53 - N);
	uint64_t bits = static_cast<uint64_t>(exp + 1075) << 52 | (sig & ((uint64_t{1} << 52) - 1));
	double d;
	__builtin_memcpy(&d, &bits, sizeof d);
	return d;
}

// The power of ten and the mantissa from 1 to below 1000 of a positive
// finite magnitude, in exact integers, the mantissa of N bits (24 for a
// float, 53 for a double).  The arithmetic is that of a 64-bit
// significand: each product is rounded to 64 bits, ties to even, and then
// to the mantissa's type when the mantissa is stored; the first product so
// rounds twice.  Multiplying the mantissa by ten is exact in 64 bits, so
// each later step rounds once.
template <int N> double settle(double mag, int *exp)
{
	int e = valio::ten_exponent(mag);
	binary m = keep<N>(product(split(mag), ten(-e)));
	// The first mantissa can fall just short of 1 when the logarithm of a
	// value below a power of ten rounds up, so the loop also demands m >= 1
	// (m has N bits: it is 1 or more when m.exp + N - 1 >= 0).
	for (int i = 0; i < 8 && !(e % 3 == 0 && m.exp + N - 1 >= 0); ++i) {
		m = keep<N>({m.sig * 10, m.exp});
		--e;
	}
	*exp = e;
	return compose<N>(m);
}

// The mantissa and the power of ten of a positive finite magnitude (a
// float's value when single).
inline double eng_settle(double mag, bool single, int *exp)
{
	return single ? settle<24>(mag, exp) : settle<53>(mag, exp);
}

} // namespace settle_ref

#endif
