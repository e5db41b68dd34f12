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
// long as there is room; a later nonzero digit sets the sticky flag.  The
// first 19 also go into h's integer, which counts every digit.  Gives the
// end of the run; dropped counts the digits that found no room.
static const char *take_digits(const char *p, const char *end, digit_string *d, uint16_t &n,
                               size_t &dropped, digit_head &h)
{
	for (; p < end && is_digit(*p); ++p) {
		auto digit = static_cast<uint8_t>(*p - '0');
		if (h.k < 19)
			h.w = h.w * 10 + digit;
		if (h.k < 20)
			++h.k;
		if (n < KEEP_DIGITS) {
			d->d[n++] = digit;
		} else {
			d->sticky |= digit != 0;
			++dropped;
		}
	}
	return p;
}

static int32_t held(size_t count)
{
	return count < static_cast<size_t>(FAR) ? static_cast<int32_t>(count) : FAR;
}

size_t scan_number(const char *s, size_t len, digit_string *d, digit_head *head)
{
	const char *p = s, *end = s + len;
	d->neg = p < end && *p == '-';
	if (p < end && (*p == '-' || *p == '+'))
		++p;
	d->sticky = false;
	d->n = 0;
	d->exp = 0;
	digit_head h{0, 0, 0};
	const char *first = p;
	// The whole part: zeros in front tell nothing, the digits beyond the
	// kept ones each raise the exponent by one.
	while (p < end && *p == '0')
		++p;
	uint16_t n = 0;
	size_t dropped = 0;
	p = take_digits(p, end, d, n, dropped, h);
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
		p = take_digits(p, end, d, n, more, h);
		exp -= n - before;
		any |= p != f;
	}
	if (!any)
		return 0;
	// The head's last digit stands where the last digit read does.
	h.q = exp;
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
			h.q += minus ? -x : x;
			p = e;
		}
	}
	d->exp = exp;
	if (head)
		*head = h;
	return static_cast<size_t>(p - s);
}

// A real's number, read and rounded once, straight from its text: from
// its first 19 significant digits as one integer where they are all of it
// and settle the rounding, else from its digits one by one.  Kept out of
// line, so that an integer's line does not pay for the digits of a real's.
[[gnu::noinline]] bool scan_real(const char *s, size_t len, void *dest, int8_t code)
{
	const code_row &w = code_rows[code];
	digit_string d;
	digit_head h;
	if (!scan_number(s, len, &d, &h))
		return false;
	bool whole = h.k <= 19;
	if (w.size == 4) {
		float f;
		if (!whole || !short_to_float(d.neg, h.w, h.k, h.q, &f))
			f = decimal_to_float(d);
		store_value(dest, w, 0, to_double(f));
	} else {
		double v;
		if (!whole || !short_to_double(d.neg, h.w, h.k, h.q, &v))
			v = decimal_to_double(d);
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
