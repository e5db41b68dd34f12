// The stream end of the kit.  Everything vfpr() and vfin() write to their
// output stream goes through one stream_out, which counts the bytes and remembers
// a short write, so that a caller learns once, at the end, what came out.
#ifndef VALIO_OUTPUT_STREAM_H
#define VALIO_OUTPUT_STREAM_H

#include <stddef.h>
#include <stdio.h>

#include "internal/kit.h"

namespace valio {

struct stream_out {
	FILE *f;
	size_t n = 0;
	bool bad = false;

	explicit stream_out(FILE *stream) noexcept : f(stream) {}

	void put(const char *s, size_t k) noexcept
	{
		if (fwrite(s, 1, k, f) != k)
			bad = true;
		n += k;
	}

	// A zero-terminated text.
	void puts(const char *s) noexcept { put(s, bounded_length(s, static_cast<size_t>(-1))); }
};

} // namespace valio

#endif
