// SPDX-License-Identifier: MIT
#include "detail/digits.h"
#include "detail/directive.h"
#include "digits/assert.h"
#include "read/read.h"
#include "value/value.h"

namespace valio {

using detail::code_row;
using detail::code_rows;
using detail::is_digit;
using detail::powers_of_ten;
using detail::value_kind;

namespace {

// A number's text as the reader finds it: where its significant digits
// stand, its exponent, and its first digits as one integer, which settle
// most readings without the digits one by one.  When k, the count of
// digits from the first nonzero one to the last one read, zeros included,
// is at most 19, the magnitude is w 10^q exactly (w and k 0 for a zero);
// a k over 19 tells only that w and q are not the number.
struct number_text {
	uint64_t w;
	size_t k;
	int32_t q;
	bool neg;
	const char *whole, *whole_end; // the whole part, without zeros in front
	const char *frac, *frac_end;   // the fraction, without zeros in front
	                               // when the whole part has no digit but 0
	size_t zeros;                  // the zeros in front left out of frac
	int32_t exp;                   // the exponent written after e or E
};

// Exponents and digit positions are held to this magnitude, far beyond any
// real's range, so that no count can overflow however long the text.
constexpr int32_t FAR = 100000000;

int32_t held(size_t count)
{
	return count < static_cast<size_t>(FAR) ? static_cast<int32_t>(count) : FAR;
}

// Up to eight characters from p on as one word, p[0] in its low byte: the
// eight at p where eight lie before end, else the m left, from the word of
// the eight before end, with zero bytes above them.  begin, the start of
// the text, lies at least eight characters before end.
inline uint64_t eight_from(const char *begin, const char *p, const char *end)
{
	auto m = static_cast<size_t>(end - p);
	VALIO_ASSERT(end - begin >= 8);
	(void)begin;
	if (m >= 8)
		return word_at(p);
	return word_at(end - 8) >> (8 * (8 - m));
}

// The count of digits that the word of eight_from() starts with: the
// first byte outside '0' to '9'.  (A byte at or above 0xfa carries into the
// one above it, which lies beyond it and so does not count.)
inline unsigned digits_in(uint64_t v)
{
	constexpr uint64_t high = 0xf0f0f0f0f0f0f0f0U, threes = 0x3333333333333333U & high;
	uint64_t off = ((v & high) ^ threes) | (((v + 0x0606060606060606U) & high) ^ threes);
	return off ? static_cast<unsigned>(__builtin_ctzll(off)) / 8 : 8;
}

// The eight digits of v, its low byte the first, 0 to 9 each, as one
// integer: pairs, then fours, then the eight, in three multiplications (the
// method of Lemire's fast_float).
inline uint64_t eight_digits(uint64_t v)
{
	v = v * 10 + (v >> 8);
	return ((v & 0x000000ff000000ffU) * (100 + (uint64_t{1000000} << 32)) +
	        ((v >> 16 & 0x000000ff000000ffU) * (1 + (uint64_t{10000} << 32)))) >>
	       32;
}

// A run of digits from p to end into w, as one integer that keeps its low
// bits; gives the end of the run.  A text of eight characters or more is
// read eight at a time, one by one otherwise.
[[gnu::always_inline]] inline const char *run(const char *begin, const char *p, const char *end,
                                              uint64_t &w)
{
	if (end - begin >= 8) {
		while (p < end) {
			uint64_t v = eight_from(begin, p, end);
			unsigned r = digits_in(v);
			if (r == 0)
				break;
			w = w * powers_of_ten.p[r] +
			    eight_digits((v - 0x3030303030303030U) << (8 * (8 - r)));
			p += r;
			if (r < 8)
				break;
		}
		return p;
	}
	for (; p < end && is_digit(*p); ++p)
		w = w * 10 + static_cast<uint64_t>(*p - '0');
	return p;
}

// The one reader of a number's text: an optional sign, digits with an
// optional "." and digits (one digit at least), an optional exponent of e
// or E, an optional sign and digits.  No blank, no hexadecimal, inf or nan,
// no locale.  Result: the characters read into *t, 0 when s holds no number
// (*t then a number of no digits with the sign read, if any).
[[gnu::always_inline]] inline size_t read_number(const char *s, size_t len, number_text *t)
{
	const char *p = s, *end = s + len;
	t->neg = p < end && *p == '-';
	if (p < end && (*p == '-' || *p == '+'))
		++p;
	const char *first = p;
	while (p < end && *p == '0')
		++p;
	uint64_t w = 0;
	t->whole = p;
	p = run(s, p, end, w);
	t->whole_end = p;
	bool any = p != first;
	size_t k = static_cast<size_t>(p - t->whole), fraction = 0;
	t->frac = t->frac_end = p;
	t->zeros = 0;
	t->exp = 0;
	if (p < end && *p == '.') {
		const char *f = ++p;
		if (k == 0)
			while (p < end && *p == '0')
				++p;
		t->zeros = static_cast<size_t>(p - f);
		t->frac = p;
		p = run(s, p, end, w);
		t->frac_end = p;
		k += static_cast<size_t>(p - t->frac);
		fraction = static_cast<size_t>(p - f);
		any |= p != f;
	}
	if (!any)
		return 0;
	int32_t x = 0;
	if (p < end && (*p == 'e' || *p == 'E')) {
		const char *e = p + 1;
		bool minus = e < end && *e == '-';
		if (e < end && (*e == '-' || *e == '+'))
			++e;
		if (e < end && is_digit(*e)) {
			for (; e < end && is_digit(*e); ++e)
				if (x < FAR)
					x = x * 10 + (*e - '0');
			if (minus)
				x = -x;
			p = e;
		}
	}
	t->w = w;
	t->k = k;
	t->exp = x;
	t->q = x - held(fraction);
	return static_cast<size_t>(p - s);
}

// The digits of a run from p to end into d's digits, n of them so far, as
// long as there is room; a later nonzero digit sets the sticky flag, and
// dropped counts the digits that found no room.
void keep_digits(const char *p, const char *end, digit_string *d, uint16_t &n, size_t &dropped)
{
	for (; p < end; ++p) {
		auto digit = static_cast<uint8_t>(*p - '0');
		if (n < KEEP_DIGITS) {
			d->d[n++] = digit;
		} else {
			d->sticky |= digit != 0;
			++dropped;
		}
	}
}

} // namespace

size_t scan_number(const char *s, size_t len, digit_string *d)
{
	number_text t;
	size_t used = read_number(s, len, &t);
	d->neg = t.neg;
	d->sticky = false;
	uint16_t n = 0;
	size_t dropped = 0, more = 0;
	// The digits beyond the kept ones each raise the exponent by one, each
	// digit of the fraction kept, or zero in front of it, lowers it by one.
	keep_digits(t.whole, t.whole_end, d, n, dropped);
	uint16_t before = n;
	keep_digits(t.frac, t.frac_end, d, n, more);
	int32_t exp = held(dropped) - held(t.zeros) - (n - before);
	while (n && d->d[n - 1] == 0) {
		--n;
		++exp;
	}
	d->n = n;
	d->exp = exp + t.exp;
	return used;
}

namespace {

// The real of type T that t found in the len characters at s: from its
// first 19 significant digits as one integer where they are all of it and
// settle the rounding, else from its digits one by one, read again
// (scan_number), which is rare.
template <class T>
[[gnu::always_inline]] inline T real_of(const char *s, size_t len, const number_text &t)
{
	T v;
	if (t.k <= 19 && short_to_real(t.neg, t.w, static_cast<int>(t.k), t.q, &v))
		return v;
	digit_string d;
	scan_number(s, len, &d);
	if constexpr (sizeof(T) == 4)
		return decimal_to_float(d);
	else
		return decimal_to_double(d);
}

} // namespace

// A real's number, read and rounded once, straight from its text.  Kept out
// of line, so that an integer's line does not pay for the digits of a
// real's.
[[gnu::noinline]] bool scan_real(const char *s, size_t len, void *dest, int8_t code)
{
	const code_row &w = code_rows[code];
	number_text t;
	if (!read_number(s, len, &t))
		return false;
	if (w.size == 4)
		store_value(dest, w, 0, to_double(real_of<float>(s, len, t)));
	else
		store_value(dest, w, 0, real_of<double>(s, len, t));
	return true;
}

// Converts a line as the kit reads numbers: leading blanks, an optional
// sign, decimal digits; for reals an optional point with digits and an
// optional exponent.  Whatever follows the number is ignored.  Integers wrap
// to their width; reals are rounded once, straight from the text.  Returns
// false, storing nothing, when the line does not start with such a number.
bool scan_line(const char *line, size_t len, void *dest, int8_t code)
{
	const code_row &w = code_rows[code];
	const char *s = line, *end = line + len;
	if (w.kind == value_kind::chr) {
		if (len == 0)
			return false;
		store_value(dest, w, static_cast<unsigned char>(line[0]), 0);
		return true;
	}
	while (s < end && is_blank(*s))
		++s;
	if (w.kind == value_kind::real)
		return scan_real(s, static_cast<size_t>(end - s), dest, code);
	bool neg = s < end && *s == '-';
	if (s < end && (*s == '-' || *s == '+'))
		++s;
	const char *first = s;
	uint64_t u = 0; // wraps, keeping the low bits
	for (; s < end && is_digit(*s); ++s)
		u = u * 10 + static_cast<uint64_t>(*s - '0');
	if (s == first)
		return false;
	store_value(dest, w, static_cast<int64_t>(neg ? 0 - u : u), 0);
	return true;
}

} // namespace valio
