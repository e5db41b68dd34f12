#include "kit.h"

namespace valio {

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

// Appends the number text s[0, k) with thousands separators: counted from
// three left of its last ".", or else from two left of its last digit, a
// separator goes wherever a digit stands to the left.  The separators are
// placed as the characters are copied.
void vgroup(vbuf &b, const char *s, size_t k)
{
	size_t p = 0; // first place of a separator, counted from s
	size_t i = k;
	while (i > 0 && s[i - 1] != '.')
		--i;
	if (i > 0) {
		p = i - 1 >= 3 ? i - 1 - 3 : 0;
	} else {
		i = k;
		while (i > 0 && !digit(s[i - 1]))
			--i;
		p = i >= 3 ? i - 3 : 0;
	}
	size_t from = 0;
	// The places p, p-3, p-6, ... above 0, lowest first.
	for (size_t q = p % 3 ? p % 3 : 3; q <= p && p > 0; q += 3) {
		if (!digit(s[q - 1]))
			continue;
		b.put(s + from, q - from);
		b.put(',');
		from = q;
	}
	b.put(s + from, k - from);
}

} // namespace valio
