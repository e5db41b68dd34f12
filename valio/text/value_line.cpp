// SPDX-License-Identifier: MIT
#include "text/text.h"

namespace valio {

using detail::find_char;
using detail::TEXT_MAX;

// The line end that the specification asks for (newline: it holds a "\n"),
// after the text of len characters in buf when it does not already hold
// one; -1, buf then "", when the text is refused or the line does not fit.
[[gnu::always_inline]] static inline int end_line(char *buf, size_t cap, int len, bool newline)
{
	if (len < 0) {
		buf[0] = 0;
		return -1;
	}
	size_t n = static_cast<size_t>(len);
	if (newline && !contains(buf, n, '\n'))
		return put_line_end(buf, cap, n);
	return static_cast<int>(n);
}

// The value as vpr() writes it after the name: its text (text_of), then the
// line end that the specification asks for when the text does not already
// hold it.  The text itself gets at most TEXT_MAX characters with its
// terminator whatever cap is, so every caller refuses exactly what vpr()
// refuses; a buffer of TEXT_MAX + 1 holds every value that vpr() shows.
// buf holds cap bytes, at least one.  Returns the length, or -1 when the
// value cannot be shown or does not fit.
int line_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code)
{
	int len = text_of(buf, cap < TEXT_MAX ? cap : TEXT_MAX, value, spec, code);
	return end_line(buf, cap, len, len >= 0 && find_char(spec, '\n'));
}

// line_of() under the directive of spec, parsed before (text_under), into
// a buffer of cap > 0 characters.
int line_under(char *buf, size_t cap, const void *value, const char *spec, int8_t code,
               const directive &d, bool newline)
{
	int len = text_under(buf, cap < TEXT_MAX ? cap : TEXT_MAX, value, spec, code, d);
	return end_line(buf, cap, len, newline);
}

} // namespace valio
