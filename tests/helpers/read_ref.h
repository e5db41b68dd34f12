/* SPDX-License-Identifier: MIT */
// The reading of a number's text as the kit had it before the one reader and
// the exact conversion: the line's syntax checked and copied, the text
// parsed again and converted by one floating-point operation or, rewritten
// without a point, by the C library's strtod and strtof.  Kept here, outside
// the kit, as the reference that the rebuilt routines must match bit for
// bit on x86-64 with glibc, where that floating-point operation rounds once.
#ifndef VALIO_READ_REF_H
#define VALIO_READ_REF_H

#include <stdlib.h>
#include <string.h>

#include "read/read.h"
#include "spec/spec.h"
#include "value/value.h"

namespace ref {

// Significant digits kept: more than the 767 that can decide how a decimal
// rounds to a double, so a longer text rounds as if it were kept whole.
constexpr size_t keep = 800;
// Exponents are held to this magnitude, far beyond any real's range.
constexpr long long far = 1000000;

// The number at the start of s in the kit's convention (an optional sign,
// digits with an optional "." and digits, an optional exponent), rewritten
// with no point at all: the digits as a whole number and a power of ten.
// The C library reads such a text alike in every locale, and it stands for
// the same decimal value, so the conversion rounds exactly as before.
inline void plain(const char *s, char *t)
{
	size_t n = 0, sig = 0;
	long long exp = 0;
	bool sticky = false;
	if (*s == '-' || *s == '+')
		t[n++] = *s++;
	const char *first = s;
	bool point = false;
	for (;; ++s) {
		if (*s == '.' && !point) {
			point = true;
			continue;
		}
		if (!valio::detail::is_digit(*s))
			break;
		if (sig == 0 && *s == '0') {
			if (point && exp > -far)
				--exp;
			continue;
		}
		if (sig < keep) {
			t[n++] = *s;
			++sig;
			if (point)
				--exp;
		} else {
			sticky |= *s != '0';
			if (!point && exp < far)
				++exp;
		}
	}
	bool any = s != first && !(s == first + 1 && point);
	if (any && (*s == 'e' || *s == 'E')) {
		const char *e = s + 1;
		bool neg = *e == '-';
		if (*e == '-' || *e == '+')
			++e;
		if (valio::detail::is_digit(*e)) {
			long long x = 0;
			for (; valio::detail::is_digit(*e); ++e)
				if (x < far)
					x = x * 10 + (*e - '0');
			exp += neg ? -x : x;
		}
	}
	if (sticky) {
		// Anything beyond the kept digits only has to move the value off a
		// halfway point, which one more nonzero digit does.
		t[n++] = '1';
		--exp;
	}
	if (sig == 0) {
		t[n++] = '0';
		exp = 0;
	}
	if (exp != 0) {
		t[n++] = 'e';
		if (exp < 0) {
			t[n++] = '-';
			exp = -exp;
		}
		if (exp > 2 * far)
			exp = 2 * far;
		char d[8];
		size_t k = 0;
		do
			d[k++] = static_cast<char>('0' + exp % 10);
		while ((exp /= 10) != 0);
		while (k)
			t[n++] = d[--k];
	}
	t[n] = 0;
}

// Sign, digits, a sticky digit, "e", exponent sign and digits, terminator.
constexpr size_t cap = 1 + keep + 1 + 2 + 8 + 1;

// The powers of ten that a double holds exactly; up to 1e10 a float does.
constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common number texts, those of at most 19 significant digits that
// make an integer m and a power of ten k such that m and 10^|k| are both
// exact in the type: the value is then m * 10^k or m / 10^-k, one correctly
// rounded operation, as the C library would round the text itself.  No
// locale plays any part.  False for any other text.
template <class T> bool fast(const char *s, T *out)
{
	constexpr uint64_t most = sizeof(T) == 4 ? uint64_t{1} << 24 : uint64_t{1} << 53;
	constexpr int reach = sizeof(T) == 4 ? 10 : 22;
	bool neg = *s == '-';
	if (*s == '-' || *s == '+')
		++s;
	uint64_t m = 0;
	int digits = 0, k = 0;
	bool any = false, point = false;
	for (;; ++s) {
		if (*s == '.' && !point) {
			point = true;
			continue;
		}
		if (!valio::detail::is_digit(*s))
			break;
		any = true;
		if (m || *s != '0') {
			if (++digits > 19)
				return false;
			m = m * 10 + static_cast<uint64_t>(*s - '0');
		}
		k -= point;
	}
	if (!any)
		return false;
	if (*s == 'e' || *s == 'E') {
		const char *e = s + 1;
		bool minus = *e == '-';
		if (*e == '-' || *e == '+')
			++e;
		int x = 0;
		for (; valio::detail::is_digit(*e); ++e)
			if (x < 1000)
				x = x * 10 + (*e - '0');
		k += minus ? -x : x;
	}
	if (m > most || k > reach || k < -reach)
		return false;
	T v = static_cast<T>(m);
	T p = static_cast<T>(exact[k < 0 ? -k : k]);
	v = k < 0 ? v / p : v * p;
	*out = neg ? -v : v;
	return true;
}

// Any other text: rewritten without a point, for the C library's reader.
template <class T> T slow(const char *s, T (*read)(const char *, char **))
{
	char t[cap];
	plain(s, t);
	return read(t, nullptr);
}

// Text to real: a text that holds no number in the kit's convention gives
// zero.
inline double text_to_double(const char *s)
{
	double v;
	return fast(s, &v) ? v : slow(s, strtod);
}

inline float text_to_float(const char *s)
{
	float v;
	return fast(s, &v) ? v : slow(s, strtof);
}

inline bool blank(char c)
{
	// A blank, or one of \t \n \v \f \r, which stand together.
	return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
}

// The rest of a real after its whole digits [first, s): an optional point
// with digits and an optional exponent; the checked text from num is then
// converted and stored.  Kept out of line, so that an integer's line does
// not pay for the text buffer of a real's.
inline bool real(const char *num, const char *first, const char *s, const char *end, void *dest,
                 const valio::detail::code_row &w)
{
	size_t whole = static_cast<size_t>(s - first);
	size_t frac = 0;
	if (s < end && *s == '.') {
		const char *f = ++s;
		while (s < end && valio::detail::is_digit(*s))
			++s;
		frac = static_cast<size_t>(s - f);
	}
	if (!whole && !frac)
		return false;
	if (s < end && (*s == 'e' || *s == 'E')) {
		const char *e = s + 1;
		if (e < end && (*e == '-' || *e == '+'))
			++e;
		if (e < end && valio::detail::is_digit(*e)) {
			while (e < end && valio::detail::is_digit(*e))
				++e;
			s = e;
		}
	}
	// Only the checked text reaches the conversion, so it cannot take a
	// hexadecimal number, inf or nan on its own.
	char text[valio::detail::LINE_CAP];
	size_t n = static_cast<size_t>(s - num);
	if (n >= sizeof text)
		return false;
	memcpy(text, num, n);
	text[n] = 0;
	valio::store_value(dest, w, 0, w.size == 4 ? text_to_float(text) : text_to_double(text));
	return true;
}

// Converts a line as the kit reads numbers: leading blanks, an optional
// sign, decimal digits; for reals an optional point with digits and an
// optional exponent.  Whatever follows the number is ignored.  Integers wrap
// to their width; reals are rounded once, straight from the text.  Returns
// false, storing nothing, when the line does not start with such a number.
inline bool scan_line(const char *line, size_t len, void *dest, int8_t code)
{
	const valio::detail::code_row *row = valio::detail::row_of(code);
	if (!row || row->kind == valio::detail::value_kind::text)
		return false;
	const valio::detail::code_row &w = *row;
	const char *s = line, *end = line + len;
	if (w.kind == valio::detail::value_kind::chr) {
		if (len == 0)
			return false;
		valio::store_value(dest, w, static_cast<unsigned char>(line[0]), 0);
		return true;
	}
	while (s < end && blank(*s))
		++s;
	const char *num = s;
	bool neg = s < end && *s == '-';
	if (s < end && (*s == '-' || *s == '+'))
		++s;
	const char *first = s;
	if (w.kind == valio::detail::value_kind::integer) {
		uint64_t u = 0; // wraps, keeping the low bits
		for (; s < end && valio::detail::is_digit(*s); ++s)
			u = u * 10 + static_cast<uint64_t>(*s - '0');
		if (s == first)
			return false;
		valio::store_value(dest, w, static_cast<int64_t>(neg ? 0 - u : u), 0);
		return true;
	}
	while (s < end && valio::detail::is_digit(*s))
		++s;

	return real(num, first, s, end, dest, w);
}

} // namespace ref

#endif
