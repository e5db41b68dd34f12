#include "internal/kit.h"

namespace valio {

// Literal text may hold a percent sign only as "%%".
static bool plain(const char *s)
{
	for (; *s; ++s)
		if (*s == '%' && *++s != '%')
			return false;
	return true;
}

static bool number(const char *&s, uint16_t *n)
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

// Parses the directive of a specification: the literal text before it, the
// caller's flags, width and precision, the conversion letter, which must be
// one of the letters of the code's row, and the literal text after it.  Any
// size letters the caller wrote are passed over: the row says the width.
// Combinations whose meaning the C library leaves undefined are refused.
bool parse_directive(const char *spec, int8_t code, directive *d)
{
	const code_row *w = row_of(code);
	if (!w)
		return false;
	const char *s = spec;
	*d = directive{};
	if (!find_char(spec, '%')) {
		if (w->kind == value_kind::real) {
			s = find_any(spec, w->letters);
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
	for (bool flag = true; flag; ++s) {
		switch (*s) {
		case '-': d->left = true; break;
		case '+': d->plus = true; break;
		case ' ': d->space = true; break;
		case '#': alt = true; break;
		case '0': d->zero = true; break;
		default:
			flag = false;
			--s;
			break;
		}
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
	if (!conv || !find_char(w->letters, conv) || !plain(s + 1))
		return false;
	if ((w->kind == value_kind::chr && (d->hasprec || alt || d->zero)) ||
	    (w->kind == value_kind::text && (alt || d->zero)) ||
	    (w->kind == value_kind::integer && alt))
		return false;
	d->conv = conv;
	d->post = s + 1;
	return true;
}

// Appends n characters of literal text, "%%" written as one "%".
void put_literal(text_buffer &b, const char *s, size_t n)
{
	size_t from = 0;
	for (size_t i = 0; i < n; ++i) {
		if (s[i] == '%') {
			b.put(s + from, i + 1 - from);
			from = ++i + 1;
		}
	}
	if (from < n)
		b.put(s + from, n - from);
}

} // namespace valio
