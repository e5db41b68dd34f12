/* SPDX-License-Identifier: MIT */
// The text stage's interface: a value's whole text and its line, as vpr()
// writes it after the name.  The short way of the commonest specifications
// is text/quick.h.
#ifndef VALIO_TEXT_TEXT_H
#define VALIO_TEXT_TEXT_H

#include <stddef.h>
#include <stdint.h>

#include "conversion/conversion.h"

namespace valio {

// The text of the value at value under spec (code given).
// Result: its length, or -1 when the specification cannot be shown or the
// text does not fit cap whole.
int text_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code);
// text_of() under the directive d of spec, parsed before: by the typed
// front, while the program compiled.
int text_under(char *buf, size_t cap, const void *value, const char *spec, int8_t code,
               const directive &d);
// The value as vpr() writes it after the name: text_of(), capped at
// TEXT_MAX, then the line end the specification asks for.  buf holds cap
// bytes, cap >= 1.  Result: the length, or -1 as text_of().
int line_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code);
// line_of() under the directive d of spec, parsed before (text_under);
// newline tells whether spec holds a "\n".
int line_under(char *buf, size_t cap, const void *value, const char *spec, int8_t code,
               const directive &d, bool newline);

// Whether any of the n characters at s is c.
inline bool contains(const char *s, size_t n, char c)
{
	for (size_t i = 0; i < n; ++i)
		if (s[i] == c)
			return true;
	return false;
}

// The one line end of a value's line: "\n" after the n characters of the
// text in buf (cap bytes).  Result: n + 1, or -1 with buf "" when it does
// not fit with its terminator.
inline int put_line_end(char *buf, size_t cap, size_t n)
{
	if (n + 1 >= cap) {
		buf[0] = 0;
		return -1;
	}
	buf[n++] = '\n';
	buf[n] = 0;
	return static_cast<int>(n);
}

} // namespace valio

#endif
