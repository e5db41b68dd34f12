// The character classes the kit reads and groups numbers by, written out
// for the tests and the fuzz targets on their own, so that a check never
// takes them from the code under test.
#ifndef TESTS_CHARS_H
#define TESTS_CHARS_H

#include <stddef.h>

namespace tc {

// A decimal digit: 0 to 9 only.
inline bool digit(char c)
{
	return c >= '0' && c <= '9';
}

// What may stand before a number: space, tab, newline, vertical tab, form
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

} // namespace tc

#endif
