#include <math.h>
#include <stdio.h>

#include "internal/kit.h"

namespace valio {

// One real written by the C library under a printf directive.  Every real
// the kit has the C library write goes through here, so that its text uses
// the kit's "." whatever LC_NUMERIC the program has set.
//
// The C library writes a finite real as blanks, a sign, digits, the radix
// of the numeric locale, digits, an exponent, blanks; the directives the
// kit builds have no grouping flag.  The radix is what stands between the
// leading digits and the next digit, exponent letter, blank or end: it is
// replaced by "." where it is anything else.  A radix of several bytes
// counts as one character of the field width, so the shorter text keeps
// the width.  Switching the thread's locale around the call would cost a
// whole divplate run more than its limit, in symbol lookups alone.
int c_real(char *buf, size_t cap, const char *fmt, double v)
{
	int n = snprintf(buf, cap, fmt, v);
	if (n < 0 || static_cast<size_t>(n) >= cap || !isfinite(v))
		return n;
	char *p = buf;
	while (*p == ' ' || *p == '+' || *p == '-' || is_digit(*p))
		++p;
	char *r = p;
	while (*r && *r != ' ' && *r != 'e' && *r != 'E' && !is_digit(*r))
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

} // namespace valio
