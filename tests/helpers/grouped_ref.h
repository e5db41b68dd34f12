/* SPDX-License-Identifier: MIT */
// The old separator pass of the kit, kept as a reference: it copied a
// number text that the formatted output had written and put the thousands
// separators into its run of digits before the point.  The kit now writes
// every number's digits at their final places with the separators; the
// references of the old texts still group this way.
#ifndef VALIO_GROUPED_REF_H
#define VALIO_GROUPED_REF_H

#include <stddef.h>

#include "digit_copy.h"
#include "digits/buffer.h"
#include "digits/write.h"

namespace ref {

// Appends the number text s[0, k) with thousands separators.  The digits
// before its last "." (or, with none, up to its last digit) form one run in
// every number text the kit writes, after any blanks and sign; the run gets
// its separators as it is copied, counted from its right end.
inline void put_grouped(valio::text_buffer &b, const char *s, size_t k)
{
	using valio::detail::digit_run;
	auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
	size_t to = k;
	while (to > 0 && s[to - 1] != '.')
		--to;
	if (to) {
		--to;
	} else {
		to = k;
		while (to > 0 && !digit(s[to - 1]))
			--to;
	}
	size_t from = to;
	while (from > 0 && digit(s[from - 1]))
		--from;
	size_t run = to - from;
	size_t len = k + digit_run::width(run, true) - run;
	char *w = b.take(len);
	if (!w)
		return;
	char *at = w + len;
	for (size_t j = k; j > to;)
		*--at = s[--j];
	digit_run r{at, true};
	copy_digits(r, s + from, run);
	for (size_t j = from; j > 0;)
		*--r.at = s[--j];
}

} // namespace ref

#endif
