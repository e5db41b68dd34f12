#include "digits/write.h"
#include "internal/kit.h"

namespace valio {

// Appends the number text s[0, k) with thousands separators.  The digits
// before its last "." (or, with none, up to its last digit) form one run in
// every number text the kit writes, after any blanks and sign; the run gets
// its separators as it is copied, counted from its right end, so that one
// goes wherever a digit stands to its left, every third place.
void put_grouped(text_buffer &b, const char *s, size_t k)
{
	size_t to = k;
	while (to > 0 && s[to - 1] != '.')
		--to;
	if (to) {
		--to;
	} else {
		to = k;
		while (to > 0 && !is_digit(s[to - 1]))
			--to;
	}
	size_t from = to;
	while (from > 0 && is_digit(s[from - 1]))
		--from;
	size_t run = to - from;
	size_t len = k + digit_run::width(run, true) - run;
	char *w = b.take(len);
	if (!w)
		return;
	// Right to left, the characters after the run, the run with its
	// separators, and those before it.
	char *at = w + len;
	for (size_t j = k; j > to;)
		*--at = s[--j];
	digit_run r{at, true};
	r.copy(s + from, run);
	for (size_t j = from; j > 0;)
		*--r.at = s[--j];
}

} // namespace valio
