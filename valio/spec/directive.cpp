#include "internal/kit.h"

namespace valio {

static char *digits(char *p, unsigned n)
{
	if (n >= 100)
		*p++ = static_cast<char>('0' + n / 100);
	if (n >= 10)
		*p++ = static_cast<char>('0' + n / 10 % 10);
	*p++ = static_cast<char>('0' + n % 10);
	return p;
}

// The directive of a specification, as the shared rules read it
// (read_directive); false when they refuse it.  For a real under a "%"
// directive, the directive is then rebuilt for the C library, with exactly
// one argument, a double.
bool parse_directive(const char *spec, int8_t code, directive *d)
{
	d->fmt[0] = 0;
	if (read_directive(spec, code, *d) != refusal::none)
		return false;
	if (d->fewest || row_of(code)->kind != value_kind::real)
		return true;
	char *p = d->fmt;
	*p++ = '%';
	const bool flag[] = {d->left, d->plus, d->space, d->alt, d->zero};
	for (int i = 0; i < 5; ++i)
		if (flag[i])
			*p++ = "-+ #0"[i];
	if (d->width)
		p = digits(p, d->width);
	if (d->hasprec) {
		*p++ = '.';
		p = digits(p, d->prec);
	}
	*p++ = d->conv;
	*p = 0;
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
