// What the fuzz targets share: how a broken invariant stops the run, and
// the character classes the kit reads numbers with, written out on their
// own so that the targets do not take them from the code under test.
#ifndef FUZZ_INVARIANT_H
#define FUZZ_INVARIANT_H

#include <stdio.h>
#include <stdlib.h>

// Stops the run with the invariant's name, so that libFuzzer keeps the input.
inline void check(bool ok, const char *what)
{
	if (!ok) {
		fprintf(stderr, "invariant broken: %s\n", what);
		abort();
	}
}

// A decimal digit: 0 to 9 only.
inline bool digit(char c)
{
	return c >= '0' && c <= '9';
}

// What a number may be preceded by: space, tab, newline, vertical tab, form
// feed and carriage return.
inline bool blank(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The length of the run of digits at s.
inline size_t digits(const char *s)
{
	size_t n = 0;
	while (digit(s[n]))
		++n;
	return n;
}

#endif
