/* SPDX-License-Identifier: MIT */
// The character classes the kit reads and groups numbers by, written out
// for the tests and the fuzz targets on their own, so that a check never
// takes them from the code under test.
#ifndef TESTS_CHARS_H
#define TESTS_CHARS_H

#include <stddef.h>

#include <string>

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

// The display's separator pass as it reads, on a finished number text:
// from three left of its last ".", or else from two left of its last digit,
// a "," wherever a digit stands to the left, every third place.
inline std::string separated(std::string t)
{
	size_t i = t.rfind('.');
	if (i == std::string::npos) {
		i = t.size();
		while (i > 0 && !digit(t[i - 1]))
			--i;
	}
	++i;
	// i is one place beyond the "." or two beyond the last digit, so that
	// the first place of a separator is i - 4 in both cases.
	for (size_t p = i; p > 4; p -= 3)
		if (digit(t[p - 5]))
			t.insert(p - 4, 1, ',');
	return t;
}

} // namespace tc

#endif
