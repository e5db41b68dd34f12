#include <string.h>

#include "internal/kit.h"

namespace valio {

// The rest of a real after its whole digits [first, s): an optional point
// with digits and an optional exponent; the checked text from num is then
// converted and stored.  Kept out of line, so that an integer's line does
// not pay for the text buffer of a real's.
[[gnu::noinline]] static bool real(const char *num, const char *first, const char *s,
                                   const char *end, void *dest, const code_row &w)
{
	size_t whole = static_cast<size_t>(s - first);
	size_t frac = 0;
	if (s < end && *s == '.') {
		const char *f = ++s;
		while (s < end && is_digit(*s))
			++s;
		frac = static_cast<size_t>(s - f);
	}
	if (!whole && !frac)
		return false;
	if (s < end && (*s == 'e' || *s == 'E')) {
		const char *e = s + 1;
		if (e < end && (*e == '-' || *e == '+'))
			++e;
		if (e < end && is_digit(*e)) {
			while (e < end && is_digit(*e))
				++e;
			s = e;
		}
	}
	// Only the checked text reaches the conversion, so it cannot take a
	// hexadecimal number, inf or nan on its own.
	char text[LINE_CAP];
	size_t n = static_cast<size_t>(s - num);
	if (n >= sizeof text)
		return false;
	memcpy(text, num, n);
	text[n] = 0;
	store_value(dest, w, 0, w.size == 4 ? text_to_float(text) : text_to_double(text));
	return true;
}

// Converts a line as the kit reads numbers: leading blanks, an optional
// sign, decimal digits; for reals an optional point with digits and an
// optional exponent.  Whatever follows the number is ignored.  Integers wrap
// to their width; reals are rounded once, straight from the text.  Returns
// false, storing nothing, when the line does not start with such a number.
bool scan_line(const char *line, size_t len, void *dest, int8_t code)
{
	const code_row *row = row_of(code);
	if (!row || row->kind == value_kind::text)
		return false;
	const code_row &w = *row;
	const char *s = line, *end = line + len;
	if (w.kind == value_kind::chr) {
		if (len == 0)
			return false;
		store_value(dest, w, static_cast<unsigned char>(line[0]), 0);
		return true;
	}
	while (s < end && is_blank(*s))
		++s;
	const char *num = s;
	bool neg = s < end && *s == '-';
	if (s < end && (*s == '-' || *s == '+'))
		++s;
	const char *first = s;
	if (w.kind == value_kind::integer) {
		uint64_t u = 0; // wraps, keeping the low bits
		for (; s < end && is_digit(*s); ++s)
			u = u * 10 + static_cast<uint64_t>(*s - '0');
		if (s == first)
			return false;
		store_value(dest, w, static_cast<int64_t>(neg ? 0 - u : u), 0);
		return true;
	}
	while (s < end && is_digit(*s))
		++s;

	return real(num, first, s, end, dest, w);
}

} // namespace valio
