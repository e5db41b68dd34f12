// SPDX-License-Identifier: MIT
#include "detail/directive.h"
#include "read/read.h"
#include "value/value.h"

namespace valio {

using detail::code_row;
using detail::code_rows;
using detail::is_digit;
using detail::value_kind;

// Exponents and digit positions are held to this magnitude, far beyond any
// real's range, so that no count can overflow however long the text.
constexpr int32_t FAR = 100000000;

// The digits of a run from p to end into d's digits, n of them so far, as
// long as there is room; a later nonzero digit sets the sticky flag.  Gives
// the end of the run; dropped counts the digits that found no room.
static const char *take_digits(const char *p, const char *end, digit_string *d, uint16_t &n,
                               size_t &dropped)
{
	for (; p < end && is_digit(*p); ++p) {
		if (n < KEEP_DIGITS) {
			d->d[n++] = static_cast<uint8_t>(*p - '0');
		} else {
			d->sticky |= *p != '0';
			++dropped;
		}
	}
	return p;
}

static int32_t held(size_t count)
{
	return count < static_cast<size_t>(FAR) ? static_cast<int32_t>(count) : FAR;
}

size_t scan_number(const char *s, size_t len, digit_string *d)
{
	const char *p = s, *end = s + len;
	d->neg = p < end && *p == '-';
	if (p < end && (*p == '-' || *p == '+'))
		++p;
	d->sticky = false;
	d->n = 0;
	d->exp = 0;
	const char *first = p;
	// The whole part: zeros in front tell nothing, the digits beyond the
	// kept ones each raise the exponent by one.
	while (p < end && *p == '0')
		++p;
	uint16_t n = 0;
	size_t dropped = 0;
	p = take_digits(p, end, d, n, dropped);
	bool any = p != first;
	int32_t exp = held(dropped);
	if (p < end && *p == '.') {
		const char *f = ++p;
		// The fraction: zeros before the first significant digit, then
		// each digit kept lowers the exponent by one.
		if (n == 0) {
			while (p < end && *p == '0')
				++p;
			exp = -held(static_cast<size_t>(p - f));
		}
		uint16_t before = n;
		size_t more = 0;
		p = take_digits(p, end, d, n, more);
		exp -= n - before;
		any |= p != f;
	}
	if (!any)
		return 0;
	while (n && d->d[n - 1] == 0) {
		--n;
		++exp;
	}
	d->n = n;
	if (p < end && (*p == 'e' || *p == 'E')) {
		const char *e = p + 1;
		bool minus = e < end && *e == '-';
		if (e < end && (*e == '-' || *e == '+'))
			++e;
		if (e < end && is_digit(*e)) {
			int32_t x = 0;
			for (; e < end && is_digit(*e); ++e)
				if (x < FAR)
					x = x * 10 + (*e - '0');
			exp += minus ? -x : x;
			p = e;
		}
	}
	d->exp = exp;
	return static_cast<size_t>(p - s);
}

// A real's number the long way: its digits one by one, rounded once.
static bool real_digits(const char *s, size_t len, void *dest, const code_row &w)
{
	digit_string d;
	if (!scan_number(s, len, &d))
		return false;
	store_value(dest, w, 0,
	            w.size == 4 ? to_double(decimal_to_float(d)) : decimal_to_double(d));
	return true;
}

// A real's number, read and rounded once, straight from its text: the
// short way takes the sign, up to 19 significant digits as one integer and
// the power of ten in one pass, as scan_number() reads them; a number of
// more digits, or one that lies so near a halfway point that its digits
// must settle it, is read again the long way.  Kept out of line, so that
// an integer's line does not pay for the digits of a real's.
[[gnu::noinline]] static bool real(const char *s, size_t len, void *dest, const code_row &w)
{
	const char *p = s, *end = s + len;
	bool neg = p < end && *p == '-';
	if (p < end && (*p == '-' || *p == '+'))
		++p;
	const char *first = p;
	while (p < end && *p == '0')
		++p;
	uint64_t m = 0; // the significant digits so far, k of them
	int k = 0;
	int32_t q = 0; // the power of ten of m's last digit
	for (; p < end && is_digit(*p); ++p, ++k) {
		if (k == 19)
			return real_digits(s, len, dest, w);
		m = m * 10 + static_cast<uint64_t>(*p - '0');
	}
	bool any = p != first;
	if (p < end && *p == '.') {
		const char *f = ++p;
		if (k == 0) {
			while (p < end && *p == '0')
				++p;
			q = -held(static_cast<size_t>(p - f));
		}
		for (; p < end && is_digit(*p); ++p, ++k, --q) {
			if (k == 19)
				return real_digits(s, len, dest, w);
			m = m * 10 + static_cast<uint64_t>(*p - '0');
		}
		any |= p != f;
	}
	if (!any)
		return false;
	if (p < end && (*p == 'e' || *p == 'E')) {
		const char *e = p + 1;
		bool minus = e < end && *e == '-';
		if (e < end && (*e == '-' || *e == '+'))
			++e;
		int32_t x = 0;
		for (; e < end && is_digit(*e); ++e)
			if (x < FAR)
				x = x * 10 + (*e - '0');
		q += minus ? -x : x;
	}
	if (w.size == 4) {
		float f;
		if (!short_to_float(neg, m, k, q, &f))
			return real_digits(s, len, dest, w);
		store_value(dest, w, 0, to_double(f));
	} else {
		double v;
		if (!short_to_double(neg, m, k, q, &v))
			return real_digits(s, len, dest, w);
		store_value(dest, w, 0, v);
	}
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
		return real(s, static_cast<size_t>(end - s), dest, w);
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
