// SPDX-License-Identifier: MIT
#include "digits/buffer.h"
#include "digits/write.h"
#include "text/fewest.h"

namespace valio {

using detail::count_digits;
using detail::digit_run;

// Appends a number in fixed notation from its integers, each character
// written once at its final place, right to left: the decimals and the
// point, then the integer part's digits with their separators, then the
// sign.  The tail characters after it are left for the caller.
char *put_fixed(text_buffer &b, bool neg, const fixed_digits &f, size_t tail)
{
	size_t nd = count_digits(f.hi), dp = static_cast<size_t>(f.p);
	size_t len = (neg ? 1 : 0) + digit_run::width(nd, true) + (dp ? dp + 1 : 0);
	char *w = b.take(len + tail);
	if (!w)
		return nullptr;
	char *at = w + len;
	if (dp) {
		at = put_digits<true>(at, f.lo, dp);
		*--at = '.';
	}
	digit_run r{at, true};
	r.whole(f.hi, nd);
	if (neg)
		*--r.at = '-';
	return w + len;
}

} // namespace valio
