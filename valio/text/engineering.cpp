// SPDX-License-Identifier: MIT
#include "text/engineering.h"
#include "digits/assert.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/u128.h"
#include "digits/write.h"
#include "text/fewest.h"

namespace valio {

using wide::u128;

// floor(log10(x)) for a positive finite x, exactly as x86-64's glibc
// gives it, read off the table of the values where it steps up: close
// below a power of ten the logarithm rounds up to the power.  For a normal
// x the binary exponent gives floor(e2 * log10(2)), which is the answer or
// one low, in every binade; a subnormal starts at the top of its range and
// goes down.
int ten_exponent(double x)
{
	VALIO_ASSERT(x > 0 && x <= __DBL_MAX__);
	int biased = real_bits<double>::of(x).biased();
	if (biased) {
		// floor(e2 * log10(2)) as e2 * 78913 >> 18, exact for |e2| < 1650
		// (the multiplier of Ryu, Adams 2018).
		int k = ((biased - ieee<double>::BIAS) * 78913) >> 18;
		return x >= ten_floors[k + 1 - FLOORS_LO] ? k + 1 : k;
	}
	int k = TENS_LO;
	while (k >= FLOORS_LO && x < ten_floors[k - FLOORS_LO])
		--k;
	return k;
}

namespace {

// A real as integers: sig * 2^exp.
struct binary {
	uint64_t sig;
	int exp;
};

// A finite double >= 0 as integers, a subnormal without its hidden bit.
binary integers_of(double x)
{
	auto b = real_bits<double>::of(x);
	return {b.significand(), b.exponent()};
}

// 10^k, k from TENS_LO to TENS_WIDE_HI, as the notation scales by it.
binary power_of_ten(int k)
{
	if (k <= TENS_HI)
		return integers_of(tens[k - TENS_LO]);
	const wide_ten &w = tens_wide[k - TENS_HI - 1];
	return {w.sig, w.exp};
}

// x rounded to N significant bits (N below 64) at the cut, ties to even:
// x has N + cut bits, or N + cut + 1 when more is given in wider.  A
// rounding up to 2^N is 2^(N - 1) a place higher.
template <int N> binary keep(uint64_t x, int exp, int cut, bool wider)
{
	cut += wider ? 1 : 0;
	uint64_t q = x >> cut, rest = x & ((uint64_t{1} << cut) - 1),
	         half = uint64_t{1} << (cut - 1);
	q += rest + (q & 1) > half ? 1 : 0;
	bool carry = (q >> N) != 0;
	return {carry ? q >> 1 : q, exp + cut + (carry ? 1 : 0)};
}

// The product of a and b, each nonzero, rounded to 64 significant bits,
// ties to even.  With both shifted up to 64 bits the product has 127 or
// 128.
binary product(binary a, binary b)
{
	int za = __builtin_clzll(a.sig), zb = __builtin_clzll(b.sig);
	u128 p = wide::mul(a.sig << za, b.sig << zb);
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

} // namespace

// The power of ten and the mantissa from 1 to below 1000 of a positive
// finite magnitude, in exact integers, the mantissa of N bits (24 for a
// float, 53 for a double).  The arithmetic is that of a 64-bit
// significand: each product is rounded to 64 bits, ties to even, and then
// to the mantissa's type when the mantissa is stored; the first product so
// rounds twice.  Multiplying the mantissa by ten is exact in 64 bits, so
// each later step rounds once.  The exponent steps down to the multiple of
// three at or below it.  The first mantissa falls just short of 1 when the
// logarithm of a value below a power of ten rounds up: at a multiple of
// three that takes three steps more, and elsewhere the steps to the next
// multiple lift it above 1 as they go.
template <class T> rounding::binary_form eng_settle(double mag, int *exp)
{
	constexpr int N = ieee<T>::DIGITS;
	int e = ten_exponent(mag);
	// The product has exactly 64 bits.
	binary p = product(integers_of(mag), power_of_ten(-e));
	binary m = keep<N>(p.sig, p.exp, 64 - N, false);
	// m has N bits: it is 1 or more when m.exp + N - 1 >= 0.  e is
	// -324 or more.
	auto steps = static_cast<int>(static_cast<unsigned>(e + 999) % 3);
	if (steps == 0 && m.exp + N - 1 < 0)
		steps = 3;
	*exp = e - steps;
	for (; steps; --steps) {
		// Ten times N bits has N + 3 bits, or N + 4 from 2^(N + 3) on.
		uint64_t x = m.sig * 10;
		m = keep<N>(x, m.exp, 3, (x >> (N + 3)) != 0);
	}
	return rounding::integers_from<T>(m.sig, m.exp);
}

template rounding::binary_form eng_settle<float>(double mag, int *exp);
template rounding::binary_form eng_settle<double>(double mag, int *exp);

namespace {

// The fewest decimals of the mantissa of mag, its integers handed on in
// registers, and its power of ten at *exp.
template <class T> fixed_digits fewest_of_mantissa(double mag, int *exp)
{
	rounding::binary_form m = eng_settle<T>(mag, exp);
	return vdec_exact<T>(m.g, m.eg);
}

} // namespace

// Appends a finite real as "mantissa E exponent": the mantissa with the
// fewest decimals and its thousands separators, the exponent a multiple of
// three, each character written once at its place.  Zero shows as 0 E0,
// with its sign.
// Flattened: eng_settle() is inlined here, and its integers go to the
// search of the mantissa's decimals as they are.
template <class T> [[gnu::flatten]] bool put_engineering(text_buffer &b, double v)
{
	int exp = 0;
	// The mantissa's digits reach the fixed writer where the search left
	// them, never copied first (a copy read whole would wait for its
	// stores).
	fixed_digits mantissa =
	        v != 0 ? fewest_of_mantissa<T>(__builtin_fabs(v), &exp) : fixed_digits{};
	// " E", the sign and the digits of the exponent, 324 at most.
	auto u = static_cast<uint32_t>(exp < 0 ? -exp : exp);
	size_t xd = u < 10 ? 1 : u < 100 ? 2 : 3, tail = 2 + (exp < 0 ? 1 : 0) + xd;
	char *t = put_fixed(b, __builtin_signbit(v), mantissa, tail);
	if (!t)
		return false;
	// The exponent's xd digits, counted already, end the tail; a "-" goes
	// first, and without a sign the first digit takes its place.
	t[0] = ' ';
	t[1] = 'E';
	t[2] = '-';
	put_digits<true>(t + tail, u, xd);
	return true;
}

template bool put_engineering<float>(text_buffer &b, double v);
template bool put_engineering<double>(text_buffer &b, double v);

} // namespace valio
