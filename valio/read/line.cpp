// SPDX-License-Identifier: MIT
#include <errno.h>
#include <stdio.h>

#include "read/read.h"

namespace valio {

// Where the first line end stands among the k characters at p, or k.  Eight
// at a time: a word of them XOR newlines has a zero byte for each line end,
// and the test for zero bytes marks the first of them exactly (a mark above
// it may be false).
static size_t line_end(const char *p, size_t k)
{
	constexpr uint64_t ones = 0x0101010101010101U;
	size_t i = 0;
	for (; k - i >= 8; i += 8) {
		uint64_t x = word_at(p + i) ^ ones * '\n';
		uint64_t z = (x - ones) & ~x & ones * 0x80;
		if (z)
			return i + static_cast<size_t>(__builtin_ctzll(z)) / 8;
	}
	for (; i < k; ++i)
		if (p[i] == '\n')
			return i;
	return k;
}

// Reads one line without its newline into buf and gives its length.  A read
// error, end of input before any character, and a line too long for buf all
// give 0: such a line holds no value.  A long line is still read to its end,
// so nothing of it is left for the next question.  *state, when given, tells
// which: ended when input ended or failed before any character was read,
// too_long for a line that did not fit, and line otherwise, a line cut short
// by a read error included (it counts as empty).
//
// Only this call's reads count.  An error indicator already set (by an
// earlier interrupted read, a stray write) is cleared first, so that the
// indicator afterwards is set exactly when this call's read failed; at the
// end of input it is left, since clearing it would clear the end too, and
// the stream gives no more characters then anyway.  A read that a signal
// interrupted is tried again, so a signal never cuts a line in two: the
// rest of it would otherwise answer the next question.
size_t read_line(FILE *in, char *buf, size_t cap, line_state *state)
{
	held_stream h(in);
	if (h.failed() && !h.ended())
		h.clear();
	size_t n = 0;
	bool over = false, any = false, retried = false;
	int c;
	for (;;) {
		// What the stream holds ready is taken in one piece up to the
		// line end; when nothing is, the next character is fetched.
		size_t k;
		const char *ready = h.ready(&k);
		if (k) {
			size_t m = line_end(ready, k), room = cap > n + 1 ? cap - 1 - n : 0;
			size_t put = m < room ? m : room;
			copy(buf + n, ready, put);
			n += put;
			over |= put < m;
			any |= m > 0;
			h.take(m < k ? m + 1 : k);
			if (m < k) {
				c = '\n';
				break;
			}
			continue;
		}
		c = h.next();
		if (c == EOF) {
			// errno is cleared for the new try, so that a reader that
			// fails without setting it is not taken for another signal.
			if (h.failed() && !h.ended() && errno == EINTR) {
				h.clear();
				errno = 0;
				retried = true;
				continue;
			}
			break;
		}
		if (c == '\n')
			break;
		any = true;
		if (n + 1 < cap)
			buf[n++] = static_cast<char>(c);
		else
			over = true;
	}
	// Only a line cut short needs the error indicator: with no character
	// read the line is empty either way.
	bool cut = c == EOF && any && h.failed();
	if (retried && errno == 0)
		errno = EINTR;
	if (state)
		*state = c == EOF && !any ? line_state::ended
		         : over && !cut   ? line_state::too_long
		                          : line_state::line;
	if (over || cut)
		n = 0;
	if (cap)
		buf[n] = 0;
	return n;
}

} // namespace valio
