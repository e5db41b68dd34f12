// SPDX-License-Identifier: MIT
#include "digits/decimal.h"
#include "digits/assert.h"
#include "digits/ieee.h"
#include "digits/u128.h"

namespace valio::exact {

using detail::count_digits;
using detail::digit_run;
using detail::powers_of_ten;

namespace {

// 10^0 to 10^9.
inline uint32_t word_power(int k)
{
	return static_cast<uint32_t>(powers_of_ten.p[k]);
}

// The words of the integer part start at 36 at the most, so that 35 hold
// the largest double and one more a carry; a value with a fraction has at
// most two words of integer part (below 2^53) and the spare one before.
constexpr int INTEGER_POINT = 36;
constexpr int FRACTION_POINT = 3;
constexpr int FRACTION_WORDS = WORDS - FRACTION_POINT - 1;

// |v| as m * 2^e, m below 2^53.
void binary_of(double v, uint64_t &m, int &e)
{
	auto b = real_bits<double>::of(v);
	VALIO_ASSERT(b.finite());
	m = b.significand();
	e = b.exponent();
}

void zero(decimal &d)
{
	d.point = FRACTION_POINT;
	d.top = d.end = FRACTION_POINT;
	for (int i = 0; i < FRACTION_POINT; ++i)
		d.w[i] = 0;
}

// One pass of a division by a power of two over the words, from the most
// significant down: halve(rest, w) gives the quotient of rest * 10^9 + w
// and leaves its remainder in rest.  The quotient's new words follow down to
// limit.  Returns whether a remainder was cut off there.
template <class Halve> bool pass(decimal &d, int limit, Halve halve)
{
	uint64_t rest = 0;
	for (int i = d.top; i < d.end; ++i)
		d.w[i] = halve(rest, d.w[i]);
	while (rest && d.end < limit)
		d.w[d.end++] = halve(rest, 0);
	while (d.top < d.end && !d.w[d.top])
		++d.top;
	return rest != 0;
}

// m * 2^e in words: an integer exactly; a fraction down to `words` words
// after the point, each pass the floor of the exact quotient at that
// place, so that the words are the value's digits cut there.  Returns
// whether anything was cut.
bool load(decimal &d, uint64_t m, int e, int words)
{
	if (e >= 0) {
		// Doubled 29 bits at a time; a word times 2^29 and a carry stay
		// below 2^59.
		d.point = d.end = INTEGER_POINT;
		d.w[INTEGER_POINT - 2] = static_cast<uint32_t>(m / BASE);
		d.w[INTEGER_POINT - 1] = static_cast<uint32_t>(m % BASE);
		d.top = d.w[INTEGER_POINT - 2] ? INTEGER_POINT - 2 : INTEGER_POINT - 1;
		for (int left = e; left > 0;) {
			int s = left < 29 ? left : 29;
			left -= s;
			uint32_t carry = 0;
			for (int i = d.end - 1; i >= d.top; --i) {
				uint64_t x = (static_cast<uint64_t>(d.w[i]) << s) + carry;
				carry = static_cast<uint32_t>(x / BASE);
				d.w[i] = static_cast<uint32_t>(x -
				                               static_cast<uint64_t>(carry) * BASE);
			}
			if (carry)
				d.w[--d.top] = carry;
		}
		return false;
	}
	// Halved a few bits at a time while the value has few words, then 64
	// bits at a time.  The floor of a floor is the floor of the whole
	// quotient, so cutting the words at a fixed place loses nothing above
	// it.
	d.point = FRACTION_POINT;
	d.w[0] = 0;
	d.w[1] = static_cast<uint32_t>(m / BASE);
	d.w[2] = static_cast<uint32_t>(m % BASE);
	d.top = d.w[1] ? 1 : 2;
	d.end = FRACTION_POINT;
	int limit = FRACTION_POINT + (words < FRACTION_WORDS ? words : FRACTION_WORDS);
	bool cut = false;
	int left = -e;
	while (left % 64) {
		// A remainder below 2^31 times 10^9 stays below 2^61.
		int s = left % 64 < 31 ? left % 64 : 31;
		left -= s;
		uint64_t mask = (uint64_t{1} << s) - 1;
		cut |= pass(d, limit, [s, mask](uint64_t &rest, uint32_t w) {
			uint64_t x = rest * BASE + w;
			rest = x & mask;
			return static_cast<uint32_t>(x >> s);
		});
	}
	for (; left; left -= 64)
		cut |= pass(d, limit, [](uint64_t &rest, uint32_t w) {
			wide::u128 x = wide::mul(rest, BASE) + wide::u128(w);
			rest = static_cast<uint64_t>(x);
			return static_cast<uint32_t>(static_cast<uint64_t>(x >> 64));
		});
	return cut;
}

// Keeps the places before q, half to even on what follows them, which
// holds more than the words show when cut.
void round_at(decimal &d, int q, bool cut)
{
	int i = q / 9, k = q % 9;
	if (i >= d.end)
		return; // nothing held is dropped, and a cut alone is below half
	uint32_t unit = word_power(9 - k);
	uint32_t rest = i >= d.top ? d.w[i] % unit : 0;
	uint32_t half = unit / 2;
	bool up = rest > half;
	if (rest == half) {
		bool more = cut;
		for (int j = i + 1; j < d.end && !more; ++j)
			more = d.w[j] != 0;
		// A tie goes to the even digit.
		uint32_t kept = k ? d.w[i] / unit : i > d.top ? d.w[i - 1] : 0;
		up = more || (kept & 1);
	}
	if (i >= d.top)
		d.w[i] -= rest;
	d.end = k ? i + 1 : i;
	if (up) {
		int j = k ? i : i - 1;
		for (uint32_t add = k ? unit : 1;; add = 1, --j) {
			if (j < d.top) {
				d.w[j] = 0;
				d.top = j;
			}
			d.w[j] += add;
			if (d.w[j] < BASE)
				break;
			d.w[j] -= BASE;
		}
	}
	while (d.top < d.end && !d.w[d.top])
		++d.top;
}

} // namespace

int decimal::lead() const noexcept
{
	if (top >= end)
		return 9 * point - 1;
	return 9 * top + 9 - static_cast<int>(count_digits(w[top]));
}

void fixed(decimal &d, double v, int prec)
{
	VALIO_ASSERT(prec >= 0 && prec <= 999);
	uint64_t m;
	int e;
	binary_of(v, m, e);
	if (!m) {
		zero(d);
		return;
	}
	// The place after the last kept one decides, with whether anything
	// follows it.
	bool cut = load(d, m, e, prec / 9 + 1);
	round_at(d, 9 * d.point + prec, cut);
}

bool significant(decimal &d, double v, int sig)
{
	VALIO_ASSERT(sig >= 1 && sig <= 1000);
	uint64_t m;
	int e;
	binary_of(v, m, e);
	if (!m) {
		zero(d);
		return false;
	}
	// The first digit's power of ten is floor(b * log10 2) (b * 78913 >>
	// 18, the multiplier of Ryu, Adams 2018) or one more, for the power of
	// two b below the value; the place after the last
	// kept digit lies at most sig - that power places after the point.
	int b = 63 - __builtin_clzll(m) + e;
	int low = (b * 78913) >> 18;
	int need = sig - low;
	bool cut = load(d, m, e, need > 0 ? (need + 8) / 9 : 0);
	int lead = d.lead();
	round_at(d, lead + sig, cut);
	return d.lead() != lead;
}

void put(digit_run &r, const decimal &d, int from, int n)
{
	for (int to = from + n; to > from;) {
		int j = (to - 1) / 9;
		int lo = from > 9 * j ? from : 9 * j;
		uint32_t x = j >= d.top && j < d.end ? d.w[j] / word_power(9 * j + 9 - to) : 0;
		r.number(x, static_cast<size_t>(to - lo));
		to = lo;
	}
}

int trimmed(const decimal &d, int from, int n)
{
	int to = from + n;
	if (to > 9 * d.end)
		to = 9 * d.end;
	while (to > from) {
		int j = (to - 1) / 9;
		int lo = from > 9 * j ? from : 9 * j;
		uint32_t x =
		        j >= d.top ? d.w[j] / word_power(9 * j + 9 - to) % word_power(to - lo) : 0;
		if (x) {
			for (; x % 10 == 0; x /= 10)
				--to;
			return to - from;
		}
		to = lo;
	}
	return 0;
}

} // namespace valio::exact
