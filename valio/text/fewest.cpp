// SPDX-License-Identifier: MIT
#include "text/fewest.h"
#include "digits/assert.h"
#include "digits/binary_form.h"
#include "digits/ieee.h"
#include "digits/text_to_real.h"
#include "digits/u128.h"
#include "digits/write.h"

namespace valio {

namespace {

using rounding::binary_form;
using rounding::integers;
using rounding::value_of;
using wide::mul;
using wide::u128;

// 10^0 to 10^19.
constexpr const uint64_t *P10 = detail::powers_of_ten.p;

constexpr double TOL = FEWEST_TOLERANCE;

// The tolerance as integers: TOL_SIG * 2^TOL_EXP.
constexpr real_bits<double> TOL_BITS{__builtin_bit_cast(uint64_t, TOL)};
constexpr uint64_t TOL_SIG = TOL_BITS.significand();
constexpr int TOL_EXP = TOL_BITS.exponent();

// The value is scaled to a 64-bit integer with FRAC bits below the last
// decimal place tried; UNIT[k] is 10^k in those units, the distance
// between the decimals k places above it.
constexpr int FRAC = 26;

struct unit_table {
	uint64_t of[11];
};

consteval unit_table make_units()
{
	unit_table t{};
	for (int k = 0; k <= 10; ++k)
		t.of[k] = P10[k] << FRAC;
	return t;
}

constexpr unit_table UNIT = make_units();

// The quotients and remainders by UNIT[k], from x's bits above FRAC, hi,
// and below: x / UNIT[k] is hi / 10^k, and x % UNIT[k] is x less the
// quotient's multiple of UNIT[k].  Under f hi stays below 2^32 (the scaled
// fraction and its limits are below 2^32 2^FRAC), and a 32-bit number's
// quotient and remainder by 10^k are exact from 64-bit multiplications by
// the reciprocal ceil(2^64 / 10^k) (0 for 10^0, whose remainder is 0): no
// division, so that no step of the halving waits for one.  The halving
// asks whether x % UNIT[k] < w: as (hi % 10^k) 2^FRAC + (x & LOW) < w, that
// is whether hi % 10^k lies below below(x, w).
constexpr uint64_t LOW = (uint64_t{1} << FRAC) - 1;

struct reciprocal_table {
	uint64_t of[10];
};

consteval reciprocal_table make_reciprocals()
{
	reciprocal_table t{};
	for (int k = 0; k < 10; ++k)
		t.of[k] = ~uint64_t{0} / P10[k] + 1;
	return t;
}

constexpr reciprocal_table RECIPROCAL = make_reciprocals();

struct narrow_units {
	static constexpr bool by_high_part = true;
	static uint64_t high(uint64_t x) { return x >> FRAC; }
	// The least r that fails r 2^FRAC + (x & LOW) < w: ceil((w - (x & LOW))
	// / 2^FRAC), 0 when w is not above x & LOW.
	static uint64_t below(uint64_t x, uint64_t w)
	{
		uint64_t low = x & LOW;
		return w > low ? (w - low + LOW) >> FRAC : 0;
	}
	static uint64_t high_rem(uint64_t hi, int k)
	{
		uint64_t low = RECIPROCAL.of[k] * hi;
		return static_cast<uint64_t>(mul(low, P10[k]) >> 64);
	}
	static uint64_t quo(uint64_t x, int k)
	{
		return k ? static_cast<uint64_t>(mul(RECIPROCAL.of[k], x >> FRAC) >> 64)
		         : x >> FRAC;
	}
	static uint64_t rem(uint64_t x, int k) { return x - quo(x, k) * UNIT.of[k]; }
};

// Above 2^32 2^FRAC (the significant digits under g), by division.
struct wide_units {
	static constexpr bool by_high_part = false;
	static uint64_t rem(uint64_t x, int k) { return x % UNIT.of[k]; }
	static uint64_t quo(uint64_t x, int k) { return x / UNIT.of[k]; }
};

// The limits of the distance, in units of 10^-s 2^-FRAC, between the value
// and a decimal: a decimal d units away reads back within the tolerance
// when d <= pass and does not when d >= fail; between them only the
// read-back itself can tell.  The gap of the value's type is 2^eg (bottom:
// the value is a power of two, its lower neighbour half a gap away).  The
// read-back of a decimal lies within a gap of it (a neighbour in the binade
// above is two gaps away, and a float's double rounding adds far less than
// 2^-20 of a gap).  So a decimal passes when d is below the tolerance less
// a gap, or below half the nearer gap (it reads back as the value itself);
// it fails when d is the tolerance and a gap or more, or, where every
// neighbour is farther than the tolerance, when d exceeds half a gap.  Each
// limit has a margin of 2^-20 of a gap and a unit for the cuts of the
// integers.
struct limits {
	uint64_t pass, fail;
};

constexpr limits limits_of(int eg, bool bottom, int s)
{
	// The tolerance rounded down, a gap rounded up.
	auto tol = static_cast<uint64_t>(mul(TOL_SIG, P10[s]) >> -(TOL_EXP + FRAC));
	int ge = eg + FRAC;
	uint64_t gap = ge >= 0 ? P10[s] << ge : (P10[s] >> -ge) + 1;
	uint64_t near = (bottom ? gap >> 1 : gap) >> 1; // half the nearer gap, about
	uint64_t slack = gap + (gap >> 20) + 1;
	uint64_t half = near > (near >> 19) + 2 ? near - (near >> 19) - 2 : 0;
	limits r{};
	r.pass = tol > slack + 1 ? tol - slack - 1 : 0;
	if (half > r.pass)
		r.pass = half;
	// 2^e > TOL from e = TOL_EXP + 53 up, as TOL is no power of two.
	if ((bottom ? eg - 1 : eg) >= TOL_EXP + 53)
		r.fail = (gap >> 1) + (gap >> 20) + 2;
	else
		r.fail = tol + slack + 2;
	return r;
}

// Under f the scale is 10^9 and the gaps of a value with a fraction of
// 1e-9 or more run from 2^-82 to 2^-1: the limits of each, looked up.
constexpr int EG_LO = -82;

struct fixed_limits {
	limits of[2][-EG_LO];
};

consteval fixed_limits make_fixed_limits()
{
	fixed_limits t{};
	for (int b = 0; b < 2; ++b)
		for (int eg = EG_LO; eg < 0; ++eg)
			t.of[b][eg - EG_LO] = limits_of(eg, b != 0, 9);
	return t;
}

constexpr fixed_limits FIXED_LIMITS = make_fixed_limits();

// The magnitude m / 2^j times 10^s in units of 2^-FRAC, rounded down (under
// f its fraction only, which is all that its decimals depend on): x, and
// the product it was cut from, so that an exact half can be told.  The
// candidates are the multiples of UNIT[k] nearest to x, one k for each
// precision.
struct scaled {
	uint64_t x;
	u128 product;
	int cut; // bits of product below x, 0 when x is exact
	limits lim;
};

[[gnu::always_inline]] inline scaled scale(uint64_t m, int j, int s)
{
	// The shifts below are by 0 to 127 places.
	VALIO_ASSERT(j >= 0 && j < FRAC + 128);
	scaled r;
	r.product = mul(m, P10[s]);
	r.cut = 0;
	if (j >= FRAC) {
		r.cut = j - FRAC;
		r.x = static_cast<uint64_t>(r.product >> r.cut);
	} else {
		r.x = static_cast<uint64_t>(r.product) << (FRAC - j);
	}
	return r;
}

// Whether the decimal hi + lo / 10^p (p decimals) reads back strictly
// within the tolerance of the magnitude f: read as a double, correctly
// rounded, then for a float (T) rounded to the nearest float, as strtod and
// a conversion do.  The read-back lies from half the magnitude to twice it,
// so their difference is exact.
template <class T> bool reads_back(const binary_form &f, uint64_t hi, uint64_t lo, int p)
{
	// The digits right to left, the p decimals first, into the reader's
	// decimal without the zeros at either end.
	uint8_t t[48];
	size_t from = sizeof t, to = sizeof t;
	for (int i = 0; i < p; ++i, lo /= 10)
		t[--from] = static_cast<uint8_t>(lo % 10);
	for (; hi; hi /= 10)
		t[--from] = static_cast<uint8_t>(hi % 10);
	while (from < to && t[from] == 0)
		++from;
	int exp = -p;
	while (to > from && t[to - 1] == 0) {
		--to;
		++exp;
	}
	if (from == to)
		return false; // zero, at least the tolerance away
	digit_string d{};
	d.n = static_cast<uint16_t>(to - from);
	d.exp = exp;
	for (size_t k = from; k < to; ++k)
		d.d[k - from] = t[k];
	double back = decimal_to_double(d);
	double b = back;
	if constexpr (ieee<T>::DIGITS < ieee<double>::DIGITS)
		b = to_double(to_float(back));
	return __builtin_fabs(value_of(f) - b) < TOL;
}

// The multiple of UNIT[k] nearest to the scaled value, as a count of
// units, half to even.  The decimal's last digit has the parity of the
// count, flipped when odd: under f at precision 0 the count is 0 or 1 and
// the last digit is the integer part's.
template <class Units> uint64_t nearest(const scaled &s, int k, bool odd)
{
	uint64_t u = UNIT.of[k], q = Units::quo(s.x, k), t = s.x - q * u;
	bool up = t > u / 2;
	// s.cut is below 128, as scale() shifts the 128-bit product by it;
	// the analyzer does not follow that through scale().
	if (t == u / 2)
		// NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
		up = (s.cut && (s.product & ((u128{1} << s.cut) - 1)) != 0) || ((q & 1) != odd);
	return q + up;
}

// The first k from top down to last whose candidate reads back within the
// tolerance, or last.  Most candidates are ruled out with one remainder:
// x is within fail of a multiple of UNIT[k] when x + fail lies less than
// 2 fail above one.  If so at k, then at every k below, whose unit divides
// UNIT[k]: the first k not ruled out is found by halving.  at(k) tells
// whether the candidate at k reads back within the tolerance, where the
// limits cannot.
template <class Units, class At> int first_within(const scaled &s, int top, int last, At at)
{
	uint64_t y = s.x + s.lim.fail, w = 2 * s.lim.fail;
	int lo = last, hi = top;
	auto within = [&](int k) {
		if constexpr (Units::by_high_part)
			return Units::high_rem(Units::high(y), k) < Units::below(y, w);
		else
			return Units::rem(y, k) < w;
	};
	while (lo < hi) {
		int mid = (lo + hi + 1) / 2;
		if (within(mid))
			lo = mid;
		else
			hi = mid - 1;
	}
	for (int k = lo; k > last; --k) {
		uint64_t u = UNIT.of[k], t = Units::rem(s.x, k), ub = t + 1 < u - t ? t + 1 : u - t;
		if (ub <= s.lim.pass || at(k))
			return k;
	}
	return last;
}

// vdec() of the integers of its value, inlined into both of its entries.
template <class T> [[gnu::always_inline]] inline fixed_digits fewest_of(const binary_form &f)
{
	uint64_t ip = f.j < 64 ? f.m >> f.j : 0;
	uint64_t fp = f.j < 64 ? f.m & ((uint64_t{1} << f.j) - 1) : f.m;
	if (fp == 0)
		return {ip, 0, 0};
	// The fraction times 10^9: precision p is k = 9 - p.  At 9 decimals
	// every value passes: the decimal lies within 5e-10 of it, and so does
	// its read-back, which is nearer to it than the value is.
	bool bottom = f.g == uint64_t{1} << (ieee<T>::DIGITS - 1);
	scaled s = scale(fp, f.j, 9);
	s.lim = FIXED_LIMITS.of[bottom][f.eg - EG_LO];
	bool odd = (ip & 1) != 0;
	auto round_at = [&](int k) {
		int p = 9 - k;
		uint64_t lo = nearest<narrow_units>(s, k, k == 9 && odd), hi = ip;
		if (lo == P10[p]) {
			lo = 0;
			++hi;
		}
		return fixed_digits{hi, lo, p};
	};
	int k = first_within<narrow_units>(s, 9, 0, [&](int c) {
		fixed_digits r = round_at(c);
		return reads_back<T>(f, r.hi, r.lo, r.p);
	});
	return round_at(k);
}

} // namespace

template <class T> fixed_digits vdec(double v)
{
	VALIO_ASSERT(__builtin_fabs(v) >= FEWEST_TOLERANCE && __builtin_fabs(v) < 0x1p53);
	return fewest_of<T>(integers<T>(v));
}

template <class T> fixed_digits vdec_exact(uint64_t sig, int exp)
{
	return fewest_of<T>(rounding::integers_from<T>(sig, exp));
}

template <class T> general_digits vdec_general(double v)
{
	double mag = __builtin_fabs(v);
	VALIO_ASSERT(mag >= 9e-5 && mag < 1e10);
	binary_form f = integers<T>(v);
	int e2 = real_bits<double>::of(mag).biased() - ieee<double>::BIAS;
	// floor(log10 |v|) is xe or xe + 1; scaled by 10^(9 - xe) the value has
	// ten digits before the point, or eleven (up).  sig significant digits
	// are then k = 10 - sig + up.
	int xe = (e2 * 78913) >> 18;
	bool bottom = f.g == uint64_t{1} << (ieee<T>::DIGITS - 1);
	scaled s = scale(f.m, f.j, 9 - xe);
	s.lim = limits_of(f.eg, bottom, 9 - xe);
	int up = s.x >= UNIT.of[10] ? 1 : 0, x = xe + up;
	// The decimal at sig digits is n / 10^q.
	auto at_digits = [&](uint64_t n, int sig) {
		int q = sig - 1 - x;
		if (q <= 0)
			return fixed_digits{n * P10[-q], 0, 0};
		return fixed_digits{n / P10[q], n % P10[q], q};
	};
	int k = first_within<wide_units>(s, 9 + up, up, [&](int c) {
		fixed_digits r = at_digits(nearest<wide_units>(s, c, false), 10 + up - c);
		return reads_back<T>(f, r.hi, r.lo, r.p);
	});
	int sig = 10 + up - k;
	uint64_t n = nearest<wide_units>(s, k, false);
	general_digits g{};
	g.prec = sig == 1 ? 0 : sig;
	// A carry into a new digit raises the exponent; %g writes the
	// exponent form unless it lies from -4 to below sig.
	int xd = n == P10[sig] ? x + 1 : x;
	g.exponent = !(xd < sig && xd >= -4);
	if (!g.exponent) {
		// Without the trailing zeros of the decimals.
		g.text = at_digits(n, sig);
		while (g.text.p > 0 && g.text.lo % 10 == 0) {
			g.text.lo /= 10;
			--g.text.p;
		}
	}
	return g;
}

template fixed_digits vdec<float>(double v);
template fixed_digits vdec<double>(double v);
template fixed_digits vdec_exact<float>(uint64_t sig, int exp);
template fixed_digits vdec_exact<double>(uint64_t sig, int exp);
template general_digits vdec_general<float>(double v);
template general_digits vdec_general<double>(double v);

} // namespace valio
