#include "internal/kit.h"

namespace valio {

// Writes k characters of text (one for a character) as printf's s or c
// would under the caller's width and "-" flag.
void put_field(text_buffer &b, const directive &d, const char *s, size_t k)
{
	size_t pad = d.width > k ? d.width - k : 0;
	if (!d.left)
		b.fill(' ', pad);
	b.put(s, k);
	if (d.left)
		b.fill(' ', pad);
}

} // namespace valio
