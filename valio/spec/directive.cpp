#include "internal/kit.h"

namespace valio {

// The directive of a specification, as the shared rules read it
// (read_directive); false when they refuse it.
bool parse_directive(const char *spec, int8_t code, directive *d)
{
	return read_directive(spec, code, *d) == refusal::none;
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
