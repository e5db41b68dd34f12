#include <errno.h>
#include <stdio.h>
#if defined(__GLIBC__) && __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define VALIO_KNOWS_THREADS 1
#endif

#include "read/read.h"

namespace valio {
namespace {

// The stream is locked once for the whole line and each character is taken
// without a lock of its own: the C library otherwise locks a memory stream,
// and every stream once the process has a second thread, at every getc().
// A process that has only ever had one thread needs no lock at all, and the
// GNU C library tells it (which also spares every run the binding of the
// two lock routines).
struct held_stream {
	FILE *f;
	bool locked;

#ifdef VALIO_KNOWS_THREADS
	explicit held_stream(FILE *in) : f(in), locked(!__libc_single_threaded)
#else
	explicit held_stream(FILE *in) : f(in), locked(true)
#endif
	{
		if (locked)
			hold();
	}
	~held_stream()
	{
		if (locked)
			release();
	}
	held_stream(const held_stream &) = delete;
	held_stream &operator=(const held_stream &) = delete;

#ifdef _WIN32
	void hold() const
	{
		_lock_file(f);
	}
	void release() const
	{
		_unlock_file(f);
	}
	int next() const
	{
		return _getc_nolock(f);
	}
	bool failed() const
	{
		return ferror(f) != 0;
	}
	bool ended() const
	{
		return feof(f) != 0;
	}
	void clear() const
	{
		clearerr(f);
	}
#else
	void hold() const
	{
		flockfile(f);
	}
	void release() const
	{
		funlockfile(f);
	}
	int next() const
	{
		return getc_unlocked(f);
	}
	bool failed() const
	{
		return ferror_unlocked(f) != 0;
	}
	bool ended() const
	{
		return feof_unlocked(f) != 0;
	}
	void clear() const
	{
		clearerr_unlocked(f);
	}
#endif
};

} // namespace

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
