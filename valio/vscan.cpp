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
	vval v{vrowof(code), 0, 0, nullptr};
	if (!v.row || v.row->kind == vkind::text)
		return false;
	const vrow &w = *v.row;
	const char *s = line, *end = line + len;
	if (w.kind == vkind::chr) {
		if (len == 0)
			return false;
		v.i = static_cast<unsigned char>(line[0]);
		vstore(dest, v);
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

	if (w.kind == vkind::integer) {
		if (!whole)
			return false;
		uint64_t u = 0;
		for (const char *p = first; p < s; ++p)
			u = u * 10 + static_cast<uint64_t>(*p - '0');
		v.i = static_cast<int64_t>(neg ? 0 - u : u);
		vstore(dest, v);
		return true;
	}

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
	v.r = w.size == 4 ? vstof(text) : vstod(text);
	vstore(dest, v);
	return true;
}

} // namespace valio
