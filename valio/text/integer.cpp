// SPDX-License-Identifier: MIT
#include "text/integer.h"
#include "digits/write.h"
#include "text/field.h"

namespace valio {

using detail::count_digits;
using detail::digit_run;
using detail::sign_and_magnitude;

// Writes an integer as printf's d, i or u would under the caller's flags,
// width and precision, with the separators of its type.  The width counts
// the number before separators go in, so a separator widens the field.
void put_integer(text_buffer &b, const directive &d, const held_value &v)
{
	auto [neg, mag] = sign_and_magnitude(v.i);
	// A precision of 0 writes no digit for the value 0.
	size_t nd = mag || !(d.hasprec && d.prec == 0) ? count_digits(mag) : 0;
	char sign = 0;
	if (v.row->sign)
		sign = neg ? '-' : d.plus ? '+' : d.space ? ' ' : '\0';
	// The zeros of a precision, or else those of the "0" flag, are grouped
	// like any other digits.
	size_t z = d.hasprec && d.prec > nd ? d.prec - nd : 0;
	padding p = pad_field(d, (sign ? 1 : 0) + z + nd, !d.hasprec);
	z += p.zeros;
	bool group = v.row->group;
	size_t len = (sign ? 1 : 0) + digit_run::width(z + nd, group);
	char *s = put_blanks(b, p, len);
	if (!s)
		return;
	digit_run r{s + len, group};
	r.whole(mag, nd);
	r.number(0, z);
	if (sign)
		*--r.at = sign;
}

} // namespace valio
