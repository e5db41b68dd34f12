#include "internal/kit.h"

namespace valio {

// Appends the number text s[0, k) with thousands separators: counted from
// three left of its last ".", or else from two left of its last digit, a
// separator goes wherever a digit stands to the left.  The separators are
// placed as the characters are copied.
void put_grouped(text_buffer &b, const char *s, size_t k)
{
	size_t i = k;
	while (i > 0 && s[i - 1] != '.')
		--i;
	if (i == 0) {
		i = k;
		while (i > 0 && !is_digit(s[i - 1]))
			--i;
		++i;
	}
	// Separators go at the places i - 4, i - 7, ... above 0 that have a
	// digit to their left; count them first, so that one check of the room
	// covers the whole copy.
	size_t commas = 0;
	for (size_t p = i; p > 4; p -= 3)
		commas += is_digit(s[p - 5]);
	if (!b.room(k + commas))
		return;
	char *w = b.p + b.n;
	size_t q = i > 4 ? (i - 5) % 3 + 1 : k; // the lowest place, k for none
	for (size_t j = 0; j < k; ++j) {
		if (j == q && q + 4 <= i) {
			if (is_digit(s[j - 1]))
				*w++ = ',';
			q += 3;
		}
		*w++ = s[j];
	}
	b.n += k + commas;
	b.p[b.n] = 0;
}

} // namespace valio
