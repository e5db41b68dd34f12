#include "internal/kit.h"

namespace valio {

// Writes k characters of text (one for a character) as printf's s or c
// would under the caller's width and "-" flag.
void put_field(text_buffer &b, const directive &d, const char *s, size_t k)
{
	char *w = put_blanks(b, pad_field(d, k, false), k);
	for (size_t i = 0; w && i < k; ++i)
		w[i] = s[i];
}

} // namespace valio
