/* SPDX-License-Identifier: MIT */
// The directive parser as the kit had it before its rules became one
// constant expression shared with the typed front: kept here, outside the
// kit, as the reference that the shared parse must match on every
// specification, field for field.
#ifndef VALIO_DIRECTIVE_REF_H
#define VALIO_DIRECTIVE_REF_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "valio/detail/codes.h"

namespace ref {

using valio::detail::code_row;
using valio::detail::value_kind;

struct directive {
	size_t pre;       // literal text before the directive ("%%" escaped)
	const char *post; // literal text after the conversion letter
	char conv;        // conversion letter
	bool fewest;      // real without "%": the fewest decimals
	bool left, plus, space, zero, alt, hasprec;
	uint16_t width, prec;
	char fmt[24]; // a real's directive for the C library (unused when fewest)
};

namespace detail {

inline bool is_digit(char c)
{
	return static_cast<unsigned char>(c - '0') < 10;
}

// Literal text may hold a percent sign only as "%%".
inline bool plain(const char *s)
{
	for (; *s; ++s)
		if (*s == '%' && *++s != '%')
			return false;
	return true;
}

inline bool number(const char *&s, uint16_t *n)
{
	unsigned v = 0;
	for (; is_digit(*s); ++s) {
		v = v * 10 + static_cast<unsigned>(*s - '0');
		if (v > 999)
			return false;
	}
	*n = static_cast<uint16_t>(v);
	return true;
}

inline char *digits(char *p, unsigned n)
{
	if (n >= 100)
		*p++ = static_cast<char>('0' + n / 100);
	if (n >= 10)
		*p++ = static_cast<char>('0' + n / 10 % 10);
	*p++ = static_cast<char>('0' + n % 10);
	return p;
}

} // namespace detail

// The old parse, whole: the specification's length is checked first, as
// the kit's text routine did before it called the parser.
inline bool parse_directive(const char *spec, int8_t code, directive *d)
{
	using namespace detail;
	const code_row *w = valio::detail::row_of(code);
	if (!w || strnlen(spec, 64) > 63)
		return false;
	const char *s = spec;
	*d = directive{};
	if (!strchr(spec, '%')) {
		if (w->kind == value_kind::real) {
			s = strpbrk(spec, w->letters);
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

	bool &alt = d->alt;
	// Written so that s never points before the text, which the kit's loop
	// did for a moment; the flags it reads are the same.
	for (bool flag = true; flag;) {
		switch (*s) {
		case '-': d->left = true; break;
		case '+': d->plus = true; break;
		case ' ': d->space = true; break;
		case '#': alt = true; break;
		case '0': d->zero = true; break;
		default: flag = false; continue;
		}
		++s;
	}
	if (!number(s, &d->width))
		return false;
	if (*s == '.') {
		d->hasprec = true;
		++s;
		if (!number(s, &d->prec))
			return false;
	}
	while (*s == 'h' || *s == 'l' || *s == 'L')
		++s;
	char conv = *s;
	if (!conv || !strchr(w->letters, conv) || !plain(s + 1))
		return false;
	if ((w->kind == value_kind::chr && (d->hasprec || alt || d->zero)) ||
	    (w->kind == value_kind::text && (alt || d->zero)) ||
	    (w->kind == value_kind::integer && alt))
		return false;
	d->conv = conv;
	d->post = s + 1;

	if (w->kind == value_kind::real) {
		char *p = d->fmt;
		*p++ = '%';
		const bool flag[] = {d->left, d->plus, d->space, alt, d->zero};
		for (int i = 0; i < 5; ++i)
			if (flag[i])
				*p++ = "-+ #0"[i];
		if (d->width)
			p = digits(p, d->width);
		if (d->hasprec) {
			*p++ = '.';
			p = digits(p, d->prec);
		}
		*p++ = conv;
		*p = 0;
	}
	return true;
}

} // namespace ref

#endif
