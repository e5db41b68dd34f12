#include <stdlib.h>
#include <string.h>

#include "kit.h"

namespace valio {

static bool blank(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

// Converts a line as the kit reads numbers: leading blanks, an optional
// sign, decimal digits; for reals an optional point with digits and an
// optional exponent.  Whatever follows the number is ignored.  Integers wrap
// to their width; reals are rounded once, straight from the text.  Returns
// false, storing nothing, when the line does not start with such a number.
bool vscan(const char *line, size_t len, void *dest, int8_t code)
{
	const char *s = line, *end = line + len;
	if (code == 0) {
		if (len == 0)
			return false;
		memcpy(dest, line, 1);
		return true;
	}
	while (s < end && blank(*s))
		++s;
	const char *num = s;
	bool neg = s < end && *s == '-';
	if (s < end && (*s == '-' || *s == '+'))
		++s;
	const char *first = s;
	while (s < end && digit(*s))
		++s;
	size_t whole = static_cast<size_t>(s - first);

	if (code >= 2 && code <= 7) {
		if (!whole)
			return false;
		uint64_t v = 0;
		for (const char *p = first; p < s; ++p)
			v = v * 10 + static_cast<uint64_t>(*p - '0');
		uint32_t low = static_cast<uint32_t>(neg ? 0 - v : v);
		uint8_t b = static_cast<uint8_t>(low);
		uint16_t h = static_cast<uint16_t>(low);
		if (code <= 3)
			memcpy(dest, &b, 1);
		else if (code <= 5)
			memcpy(dest, &h, 2);
		else
			memcpy(dest, &low, 4);
		return true;
	}
	if (code != 8 && code != 9)
		return false;

	size_t frac = 0;
	if (s < end && *s == '.') {
		const char *f = ++s;
		while (s < end && digit(*s))
			++s;
		frac = static_cast<size_t>(s - f);
	}
	if (!whole && !frac)
		return false;
	if (s < end && (*s == 'e' || *s == 'E')) {
		const char *e = s + 1;
		if (e < end && (*e == '-' || *e == '+'))
			++e;
		if (e < end && digit(*e)) {
			while (e < end && digit(*e))
				++e;
			s = e;
		}
	}
	// Only the checked text reaches the conversion, so it cannot take a
	// hexadecimal number, inf or nan on its own.
	char text[VLINE];
	size_t n = static_cast<size_t>(s - num);
	if (n >= sizeof text)
		return false;
	memcpy(text, num, n);
	text[n] = 0;
	if (code == 8) {
		float f = vstof(text);
		memcpy(dest, &f, sizeof f);
	} else {
		double d = vstod(text);
		memcpy(dest, &d, sizeof d);
	}
	return true;
}

} // namespace valio
