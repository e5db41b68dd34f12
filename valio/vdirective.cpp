#include <string.h>

#include "kit.h"

namespace valio {

static bool fits(int8_t code, char conv)
{
	switch (code) {
	case 0: return conv == 'c';
	case 1: return conv == 's';
	case 2:
	case 4:
	case 6: return conv == 'd' || conv == 'i';
	case 3:
	case 5:
	case 7: return conv == 'u';
	case 8:
	case 9: return conv && vchr("eEfFgG", conv);
	default: return false;
	}
}

// Literal text may hold a percent sign only as "%%".
static bool plain(const char *s)
{
	for (; *s; ++s)
		if (*s == '%' && *++s != '%')
			return false;
	return true;
}

static bool number(const char *&s, unsigned *n)
{
	*n = 0;
	for (; *s >= '0' && *s <= '9'; ++s) {
		*n = *n * 10 + static_cast<unsigned>(*s - '0');
		if (*n > 999)
			return false;
	}
	return true;
}

static char *digits(char *p, unsigned n)
{
	if (n >= 100)
		*p++ = static_cast<char>('0' + n / 100);
	if (n >= 10)
		*p++ = static_cast<char>('0' + n / 10 % 10);
	*p++ = static_cast<char>('0' + n % 10);
	return p;
}

// The caller's flags, width and precision are kept; the length modifier is
// the one of the argument the kit passes, so exactly one argument of that
// type is consumed whatever size letters the caller wrote.
bool vdirective(const char *spec, int8_t code, vdir *d)
{
	const char *s = spec;
	d->pre = 0;
	d->fewest = false;
	d->fmt[0] = 0;
	if (!vchr(spec, '%')) {
		if (code == 8 || code == 9) {
			s = vany(spec, "eEfFgG");
			d->conv = *s;
			d->post = s + 1;
			d->fewest = true;
			return true;
		}
	} else {
		while (*s && !(s[0] == '%' && s[1] != '%'))
			s += s[0] == '%' ? 2 : 1;
		if (!*s)
			return false;
		d->pre = static_cast<size_t>(s - spec);
		++s;
	}

	// Each flag once, written straight into the rebuilt directive.
	char *p = d->fmt;
	*p++ = '%';
	const char *flags = p;
	for (; *s && vchr("-+ #0", *s); ++s)
		if (!vhas(flags, static_cast<size_t>(p - flags), *s))
			*p++ = *s;
	size_t nf = static_cast<size_t>(p - flags);
	unsigned width = 0, prec = 0;
	bool haswidth = *s >= '0' && *s <= '9', hasprec = false;
	if (!number(s, &width))
		return false;
	if (*s == '.') {
		hasprec = true;
		++s;
		if (!number(s, &prec))
			return false;
	}
	while (*s == 'h' || *s == 'l' || *s == 'L')
		++s;
	char conv = *s;
	if (!fits(code, conv) || !plain(s + 1))
		return false;
	// Combinations whose behaviour the C library leaves undefined.
	bool alt = vhas(flags, nf, '#'), zero = vhas(flags, nf, '0');
	if ((conv == 'c' && (hasprec || alt || zero)) || (conv == 's' && (alt || zero)) ||
	    (vchr("diu", conv) && alt))
		return false;

	if (haswidth)
		p = digits(p, width);
	if (hasprec) {
		*p++ = '.';
		p = digits(p, prec);
	}
	if (code == 6 || code == 7)
		*p++ = 'l';
	*p++ = conv;
	*p = 0;
	d->conv = conv;
	d->post = s + 1;
	return true;
}

// Appends n characters of literal text, "%%" written as one "%".
bool vlit(char *buf, size_t cap, size_t *len, const char *s, size_t n)
{
	size_t k = *len;
	for (size_t i = 0; i < n; ++i) {
		if (s[i] == '%')
			++i;
		if (k + 1 >= cap)
			return false;
		buf[k++] = s[i];
	}
	buf[k] = 0;
	*len = k;
	return true;
}

} // namespace valio
