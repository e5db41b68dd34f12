#include "internal/kit.h"

namespace valio {

// Writes k characters of text (one for a character) as printf's s or c
// would under the caller's width and "-" flag.
void put_field(text_buffer &b, const directive &d, const char *s, size_t k)
{
	padding p = pad_field(d, k, false);
	b.fill(' ', p.before);
	b.put(s, k);
	b.fill(' ', p.after);
}

} // namespace valio
