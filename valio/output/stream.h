/* SPDX-License-Identifier: MIT */
// The stream end of the kit.  A value's line and a question, which vfpr()
// and vfin() write to their output stream, go through one stream_out, which
// counts the bytes and remembers a short write, so that a caller learns
// once, at the end, what came out.  An error line ("cf ERROR" and those
// below) goes out with fputs(): the call's result after it does not depend
// on what the stream did.
#ifndef VALIO_OUTPUT_STREAM_H
#define VALIO_OUTPUT_STREAM_H

#include <stddef.h>
#include <stdio.h>

#include "detail/codes.h"
#include "read/read.h"

namespace valio {

// The error lines, each written from here alone: vfpr()'s, and vfin()'s,
// which after a prompt follows " [" (VIN_ERROR + 2 is the line alone).
constexpr char VPR_ERROR[] = "vpr ERROR\n";
constexpr char VIN_ERROR[] = " [VIN ERROR\n";

struct stream_out {
	FILE *f;
	size_t n = 0;
	bool bad = false;

	explicit stream_out(FILE *stream) noexcept : f(stream) {}

	void put(const char *s, size_t k) noexcept { count(k, fwrite(s, 1, k, f)); }

	// k bytes handed to the stream, of which it took written.
	void count(size_t k, size_t written) noexcept
	{
		if (written != k)
			bad = true;
		n += k;
	}

	// A zero-terminated text.
	void puts(const char *s) noexcept
	{
		put(s, detail::bounded_length(s, static_cast<size_t>(-1)));
	}
};

// The pieces of one message gathered in a buffer of N bytes and handed to
// the stream in one call, so that a message costs one stream call however
// many pieces it has.  A piece that does not fit sends what is gathered
// first, so the bytes reach the stream in the order they were put, as they
// would piece by piece.
template <size_t N> struct gathered_out {
	stream_out o;
	size_t k = 0; // bytes gathered
	char buf[N];

	explicit gathered_out(FILE *stream) noexcept : o(stream) {}

	// A piece of at most N bytes.
	void put(const char *s, size_t n) noexcept
	{
		if (n > N - k)
			send();
		for (size_t i = 0; i < n; ++i)
			buf[k + i] = s[i];
		k += n;
	}

	// A zero-terminated text, measured as it is copied.
	void puts(const char *s) noexcept
	{
		for (;;) {
			char *p = buf + k, *end = buf + N;
			while (p != end && *s)
				*p++ = *s++;
			k = static_cast<size_t>(p - buf);
			if (!*s)
				return;
			send();
		}
	}

	// Room for n bytes (n <= N) after what is gathered, for a text that is
	// written there in place and then kept with add().
	char *room(size_t n) noexcept
	{
		if (n > N - k)
			send();
		return buf + k;
	}

	void add(size_t n) noexcept { k += n; }

	void send() noexcept
	{
		if (k)
			o.put(buf, k);
		k = 0;
	}

	// The same with the stream held by the caller.
	void send(const held_stream &h) noexcept
	{
		if (k)
			o.count(k, h.write(buf, k));
		k = 0;
	}
};

} // namespace valio

#endif
