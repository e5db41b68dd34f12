/* SPDX-License-Identifier: MIT */
// A field as printf pads one: the one place where a value's field is
// padded.
#ifndef VALIO_TEXT_FIELD_H
#define VALIO_TEXT_FIELD_H

#include <stddef.h>

#include "conversion/conversion.h"
#include "digits/buffer.h"

namespace valio {

// What a caller's width adds to k characters: pad = max(width - k, 0)
// blanks after them under "-", else pad zeros after the sign where the
// conversion allows them (zeros: not after a precision of an integer, nor
// for a real that is not finite) and "0" asks, else pad blanks before them.
struct padding {
	size_t before, zeros, after;
};

inline padding pad_field(const directive &d, size_t k, bool zeros)
{
	size_t pad = d.width > k ? d.width - k : 0;
	if (d.left)
		return {0, 0, pad};
	if (zeros && d.zero)
		return {0, pad, 0};
	return {pad, 0, 0};
}

// Appends the blanks of p around room for k characters, which the caller
// writes there (right to left if need be).  Result: where the k start, or
// nullptr when the field does not fit b.
inline char *put_blanks(text_buffer &b, const padding &p, size_t k)
{
	char *s = b.take(p.before + k + p.after);
	if (!s)
		return nullptr;
	for (size_t i = 0; i < p.before; ++i)
		s[i] = ' ';
	s += p.before;
	for (size_t i = 0; i < p.after; ++i)
		s[k + i] = ' ';
	return s;
}

} // namespace valio

#endif
