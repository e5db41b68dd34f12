#include "internal/kit.h"

namespace valio {

static bool blank(char c)
{
	// A blank, or one of \t \n \v \f \r, which stand together.
	return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
}

// Exponents and digit positions are held to this magnitude, far beyond any
// real's range, so that no count can overflow however long the text.
constexpr int32_t FAR = 100000000;

size_t read_number(const char *s, size_t len, decimal *d)
{
	size_t i = 0;
	d->neg = len && s[0] == '-';
	if (len && (s[0] == '-' || s[0] == '+'))
		++i;
	uint16_t n = 0;
	int32_t exp = 0;
	bool sticky = false, any = false, point = false;
	for (; i < len; ++i) {
		char c = s[i];
		if (c == '.' && !point) {
			point = true;
			continue;
		}
		if (!is_digit(c))
			break;
		any = true;
		if (n == 0 && c == '0') {
			exp -= point && exp > -FAR; // a zero before the first significant digit
		} else if (n < KEEP_DIGITS) {
			d->d[n++] = static_cast<uint8_t>(c - '0');
			exp -= point && exp > -FAR;
		} else {
			sticky |= c != '0';
			exp += !point && exp < FAR;
		}
	}
	d->sticky = sticky;
	if (!any) {
		d->n = 0;
		d->exp = 0;
		return 0;
	}
	while (n && d->d[n - 1] == 0) {
		--n;
		exp += exp < FAR;
	}
	d->n = n;
	if (i < len && (s[i] == 'e' || s[i] == 'E')) {
		size_t j = i + 1;
		bool minus = j < len && s[j] == '-';
		if (j < len && (s[j] == '-' || s[j] == '+'))
			++j;
		if (j < len && is_digit(s[j])) {
			int32_t x = 0;
			for (; j < len && is_digit(s[j]); ++j)
				if (x < FAR)
					x = x * 10 + (s[j] - '0');
			exp += minus ? -x : x;
			i = j;
		}
	}
	d->exp = exp;
	return i;
}

// A real's number, read and rounded once, straight from its digits.  Kept
// out of line, so that an integer's line does not pay for the digits of a
// real's.
[[gnu::noinline]] static bool real(const char *s, size_t len, void *dest, const code_row &w)
{
	decimal d;
	if (!read_number(s, len, &d))
		return false;
	store_value(dest, w, 0, w.size == 4 ? decimal_to_float(d) : decimal_to_double(d));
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
	while (s < end && blank(*s))
		++s;
	if (w.kind == value_kind::real)
		return real(s, static_cast<size_t>(end - s), dest, w);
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
