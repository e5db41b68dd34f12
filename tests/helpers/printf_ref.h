/* SPDX-License-Identifier: MIT */
// The C library's printf as the reference for every real the kit writes in
// its own digits: one real under a printf directive, with the "." of the
// kit whatever LC_NUMERIC is, as the kit had the C library write its reals
// before it wrote them itself.
#ifndef VALIO_PRINTF_REF_H
#define VALIO_PRINTF_REF_H

#include <math.h>
#include <stdio.h>

namespace ref {

inline bool digit(char c)
{
	return c >= '0' && c <= '9';
}

// snprintf of one double, its radix replaced by ".": the radix is what
// stands between the leading digits and the next digit, exponent letter,
// blank or end.  A radix of several bytes counts as one character of the
// field width, so the shorter text keeps the width.
inline int c_real(char *buf, size_t cap, const char *fmt, double v)
{
	int n = snprintf(buf, cap, fmt, v);
	if (n < 0 || static_cast<size_t>(n) >= cap || !isfinite(v))
		return n;
	char *p = buf;
	while (*p == ' ' || *p == '+' || *p == '-' || digit(*p))
		++p;
	char *r = p;
	while (*r && *r != ' ' && *r != 'e' && *r != 'E' && !digit(*r))
		++r;
	if (r == p || (r == p + 1 && *p == '.'))
		return n;
	*p++ = '.';
	size_t k = static_cast<size_t>(r - p);
	do
		*p = p[k];
	while (*p++);
	return n - static_cast<int>(k);
}

} // namespace ref

#endif
