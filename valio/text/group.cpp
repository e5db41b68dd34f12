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
	size_t i = k;
	while (i > 0 && s[i - 1] != '.')
		--i;
	if (i == 0) {
		i = k;
		while (i > 0 && !is_digit(s[i - 1]))
			--i;
	} else {
		--i;
	}
	size_t from = i;
	while (from > 0 && is_digit(s[from - 1]))
		--from;
	size_t run = i - from;
	size_t len = k + digit_run::width(run, true) - run;
	char *w = b.take(len);
	if (!w)
		return;
	char *tail = w + len - (k - i);
	for (size_t j = i; j < k; ++j)
		tail[j - i] = s[j];
	digit_run r{tail, true};
	r.copy(s + from, run);
	for (size_t j = 0; j < from; ++j)
		w[j] = s[j];
}

} // namespace valio
