// SPDX-License-Identifier: MIT
#include "digits/text_to_real.h"
#include "digits/assert.h"
#include "digits/ieee.h"
#include "digits/powers_of_five.h"
#include "digits/u128.h"

namespace valio {

namespace {

using fives::five_log;
using fives::FIVES_LO;
using fives::powers;
using fives::wide_power;
using wide::u128;

// A binary format: significand bits after the leading one, the exponent of
// the last bit of a subnormal, the largest binary exponent, and the powers
// of ten of a leading digit beyond which every decimal overflows
// (10^(most + 1) is past the largest finite value and its half gap) or
// rounds to zero (10^(least) is below half the smallest subnormal).
struct format {
	int mant, tiny, top, least, most;
};
template <class T> consteval format format_of(int least, int most)
{
	using F = ieee<T>;
	return {F::MANT, 1 - F::BIAS - F::MANT, F::BIAS, least, most};
}
constexpr format binary64 = format_of<double>(-324, 308);
constexpr format binary32 = format_of<float>(-46, 38);
static_assert(binary64.tiny == -1074 && binary32.tiny == -149);

// An unsigned integer of up to LIMBS 32-bit limbs, least significant first,
// for the exact comparison of a decimal with a halfway point.  The two
// sides lie within a factor of two of each other and the larger is at most
// (2^54) 5^1123 (the most digits at the smallest exponent), or 10^800 (the
// most digits), so 2,816 bits hold them.
constexpr int LIMBS = 88;
struct big {
	uint32_t w[LIMBS];
	int n;
};

void set(big &x, uint64_t v)
{
	x.n = 0;
	for (; v; v >>= 32)
		x.w[x.n++] = static_cast<uint32_t>(v);
}

// x = x * m + a.
void mul_add(big &x, uint32_t m, uint32_t a)
{
	uint64_t carry = a;
	for (int i = 0; i < x.n; ++i) {
		uint64_t t = static_cast<uint64_t>(x.w[i]) * m + carry;
		x.w[i] = static_cast<uint32_t>(t);
		carry = t >> 32;
	}
	if (carry)
		x.w[x.n++] = static_cast<uint32_t>(carry);
}

void mul_pow5(big &x, int k)
{
	constexpr uint32_t p5[14] = {1,       5,        25,        125,       625,
	                             3125,    15625,    78125,     390625,    1953125,
	                             9765625, 48828125, 244140625, 1220703125};
	for (; k > 0; k -= 13)
		mul_add(x, p5[k < 13 ? k : 13], 0);
}

void shift_left(big &x, int s)
{
	if (x.n == 0)
		return;
	int limbs = s / 32, bits = s % 32;
	if (bits) {
		uint32_t carry = 0;
		for (int i = 0; i < x.n; ++i) {
			uint32_t t = x.w[i];
			x.w[i] = (t << bits) | carry;
			carry = t >> (32 - bits);
		}
		if (carry)
			x.w[x.n++] = carry;
	}
	if (limbs) {
		for (int i = x.n - 1; i >= 0; --i)
			x.w[i + limbs] = x.w[i];
		for (int i = 0; i < limbs; ++i)
			x.w[i] = 0;
		x.n += limbs;
	}
}

int compare(const big &a, const big &b)
{
	if (a.n != b.n)
		return a.n < b.n ? -1 : 1;
	for (int i = a.n - 1; i >= 0; --i)
		if (a.w[i] != b.w[i])
			return a.w[i] < b.w[i] ? -1 : 1;
	return 0;
}

// Whether the decimal rounds up from c 2^e to (c + 1) 2^e, when it lies so
// near the halfway point between them, (2c + 1) 2^(e - 1), that only the
// exact comparison of the two tells.  Ties go to the even one.
bool above_half(const digit_string &d, uint64_t c, int e)
{
	big m, h;
	set(m, 0);
	for (int i = 0; i < d.n;) {
		uint32_t chunk = 0, scale = 1;
		for (int k = 0; k < 9 && i < d.n; ++k, ++i) {
			chunk = chunk * 10 + d.d[i];
			scale *= 10;
		}
		mul_add(m, scale, chunk);
	}
	set(h, 2 * c + 1);
	// m 10^exp against h 2^(e - 1), powers of five and of two moved to
	// the side where they are whole.
	int s = e - 1 - d.exp;
	if (d.exp >= 0)
		mul_pow5(m, d.exp);
	else
		mul_pow5(h, -d.exp);
	if (s >= 0)
		shift_left(h, s);
	else
		shift_left(m, -s);
	int order = compare(m, h);
	if (order == 0)
		return d.sticky || (c & 1);
	return order > 0;
}

// The bits in the format of the magnitude w 10^q, w the first k digits of
// a decimal whose first digit stands at 10^lead (k <= 19, w's first digit
// not 0): exactly that value, or when cut a value within [w, w + 1) 10^q.
// The nearest value, ties to even; where the 128-bit product leaves the
// rounding open, exact(c, e) tells whether the decimal lies above the
// halfway point between c 2^e and (c + 1) 2^e.
template <format f, class Exact>
[[gnu::always_inline]] inline uint64_t round_lead(uint64_t w, int q, int lead, bool cut,
                                                  Exact &&exact)
{
	uint64_t inf = static_cast<uint64_t>(2 * f.top + 1) << f.mant;
	if (lead < f.least)
		return 0;
	if (lead > f.most)
		return inf;
	if (q >= 0 && lead < 15) {
		// A whole number below 10^15, the common answer: when it has no
		// more bits than the significand, it is its own value, unrounded.
		uint64_t v = w;
		for (int i = 0; i < q; ++i)
			v *= 10;
		if (v >> (f.mant + 1) == 0) {
			int b = 63 - __builtin_clzll(v);
			return static_cast<uint64_t>(b - f.tiny - f.mant + 1) << f.mant |
			       ((v << (f.mant - b)) & ((uint64_t{1} << f.mant) - 1));
		}
	}

	// w 5^q as the 192-bit product of w, moved up to its top bit, with
	// 5^q to 128 bits; its first 126 bits as z, the value is z 2^x.  As
	// the power is rounded down and the product cut, the value in units of
	// z lies in [z, z + span), span 2 when w holds every digit.  A cut w is
	// at least 10^18, so lz is at most 4 and span at most 2^66 + 3, far
	// below the gap of 2^72 units or more.
	int lz = __builtin_clzll(w);
	uint64_t wn = w << lz;
	const wide_power &p = powers[q - FIVES_LO];
	u128 z = (wide::mul(wn, p.hi) + (wide::mul(wn, p.lo) >> 64)) >> 2;
	uint64_t zh = static_cast<uint64_t>(z >> 64), zl = static_cast<uint64_t>(z);
	int x = q + five_log(q) - 61 - lz;
	uint64_t span_hi = 0, span_lo = 2;
	if (cut) {
		span_lo = 3;
		if (lz >= 2)
			span_hi = uint64_t{1} << (lz - 2);
		else
			span_lo += uint64_t{1} << (lz + 62);
	}

	// z lies in [2^124, 2^126): its top bit gives the binary exponent and
	// so the exponent e of the last bit kept, bit g of z.
	int top = 124 + static_cast<int>(zh >> 61) + x;
	if (top > f.top)
		return inf;
	int e = top - f.mant < f.tiny ? f.tiny : top - f.mant;
	int g = e - x;
	if (g >= 128)
		return 0; // z and its span stay below half the smallest subnormal
	// c the bits kept, r the rest against half a unit of c, in words: g is
	// 72 or more, so c and half lie in the high word.
	int gh = g - 64;
	uint64_t c = zh >> gh;
	uint64_t rh = zh & ((uint64_t{1} << gh) - 1), half = uint64_t{1} << (gh - 1);
	uint64_t sl = zl + span_lo;
	uint64_t sh = rh + span_hi + (sl < zl);
	bool up = rh > half || (rh == half && zl != 0);
	bool down = sh < half || (sh == half && sl == 0);
	if (up || (!down && exact(c, e)))
		++c;
	if (c >> (f.mant + 1)) {
		c >>= 1;
		++e;
	}
	if (e + f.mant > f.top)
		return inf;
	if (c >> f.mant)
		return static_cast<uint64_t>(e - f.tiny + 1) << f.mant |
		       (c & ((uint64_t{1} << f.mant) - 1));
	return c; // a subnormal
}

// The bits of the decimal's magnitude in the format: the nearest value,
// ties to even.
template <format f> uint64_t round_decimal(const digit_string &d)
{
	VALIO_ASSERT(d.n > 0);
	// The first 19 digits as w, and w 10^q, within a unit of w when digits
	// follow: the value lies in [w, w + 1) 10^q.
	int k = d.n < 19 ? d.n : 19;
	uint64_t w = 0;
	for (int i = 0; i < k; ++i)
		w = w * 10 + d.d[i];
	int lead = d.exp + d.n - 1; // the power of ten of the first digit
	return round_lead<f>(w, lead - k + 1, lead, d.n > k,
	                     [&d](uint64_t c, int e) { return above_half(d, c, e); });
}

// round_decimal() of w 10^q, w of k digits, or ROUND_OPEN when only the
// digits can settle it.
constexpr uint64_t ROUND_OPEN = ~uint64_t{0};
template <format f> uint64_t round_short(uint64_t w, int k, int32_t q)
{
	if (w == 0)
		return 0;
	bool open = false;
	uint64_t bits = round_lead<f>(w, q, q + k - 1, false, [&open](uint64_t, int) {
		open = true;
		return false;
	});
	return open ? ROUND_OPEN : bits;
}

} // namespace

double decimal_to_double(const digit_string &d)
{
	return real_bits<double>{round_decimal<binary64>(d) | static_cast<uint64_t>(d.neg) << 63}
	        .value();
}

float decimal_to_float(const digit_string &d)
{
	return real_bits<float>{static_cast<uint32_t>(round_decimal<binary32>(d)) |
	                        static_cast<uint32_t>(d.neg) << 31}
	        .value();
}

bool rounded_short(bool neg, uint64_t w, int k, int32_t q, double *v)
{
	uint64_t b = round_short<binary64>(w, k, q);
	if (b == ROUND_OPEN)
		return false;
	*v = real_bits<double>{b | static_cast<uint64_t>(neg) << 63}.value();
	return true;
}

bool rounded_short(bool neg, uint64_t w, int k, int32_t q, float *v)
{
	uint64_t b = round_short<binary32>(w, k, q);
	if (b == ROUND_OPEN)
		return false;
	*v = real_bits<float>{static_cast<uint32_t>(b) | static_cast<uint32_t>(neg) << 31}.value();
	return true;
}

} // namespace valio
