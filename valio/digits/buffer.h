/* SPDX-License-Identifier: MIT */
// The append buffer that every text of the kit is built in.  It never
// writes beyond its capacity and always leaves room for the terminator;
// once a piece does not fit, the buffer stays marked as over and takes
// nothing more, so a caller checks once, at the end.
#ifndef VALIO_DIGITS_BUFFER_H
#define VALIO_DIGITS_BUFFER_H

#include <stddef.h>

namespace valio {

struct text_buffer {
	char *p;
	size_t cap;
	size_t n = 0;
	bool over = false;

	// size is at least 1: every caller refuses a buffer of no room first.
	text_buffer(char *buf, size_t size) noexcept : p(buf), cap(size) { p[0] = 0; }

	// Room for k more characters and the terminator.
	bool room(size_t k) noexcept
	{
		if (!over && k < cap - n)
			return true;
		over = true;
		return false;
	}

	// k characters more, to be written in place (right to left if need
	// be), or nullptr when they do not fit.
	char *take(size_t k) noexcept
	{
		if (!room(k))
			return nullptr;
		char *s = p + n;
		n += k;
		p[n] = 0;
		return s;
	}

	void put(char c) noexcept
	{
		if (room(1)) {
			p[n++] = c;
			p[n] = 0;
		}
	}

	void put(const char *s, size_t k) noexcept
	{
		if (room(k)) {
			for (size_t i = 0; i < k; ++i)
				p[n + i] = s[i];
			n += k;
			p[n] = 0;
		}
	}

	// A zero-terminated text.
	void puts(const char *s) noexcept
	{
		for (; *s && !over; ++s)
			put(*s);
	}

	// The same character k times.
	void fill(char c, size_t k) noexcept
	{
		if (room(k)) {
			for (size_t i = 0; i < k; ++i)
				p[n + i] = c;
			n += k;
			p[n] = 0;
		}
	}

	bool ok() const noexcept { return !over; }
};

} // namespace valio

#endif
