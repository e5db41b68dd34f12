#include <errno.h>
#include <stdio.h>

#include "internal/kit.h"

namespace valio {
namespace {

// The stream is locked once for the whole line and each character is taken
// without a lock of its own: the C library otherwise locks a memory stream,
// and every stream once the process has a second thread, at every getc().
#ifdef _WIN32
inline void hold(FILE *f) { _lock_file(f); }
inline void release(FILE *f) { _unlock_file(f); }
inline int next_char(FILE *f) { return _getc_nolock(f); }
#else
inline void hold(FILE *f) { flockfile(f); }
inline void release(FILE *f) { funlockfile(f); }
inline int next_char(FILE *f) { return getc_unlocked(f); }
#endif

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
	hold(in);
	if (ferror(in) && !feof(in))
		clearerr(in);
	int saved = errno;
	errno = 0;
	size_t n = 0;
	bool over = false, any = false;
	int c;
	for (;;) {
		c = next_char(in);
		if (c == EOF) {
			if (errno == EINTR && ferror(in) && !feof(in)) {
				clearerr(in);
				errno = 0;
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
	bool failed = c == EOF && any && ferror(in);
	release(in);
	if (errno == 0)
		errno = saved;
	if (state)
		*state = c == EOF && !any  ? line_state::ended
		         : over && !failed ? line_state::too_long
		                           : line_state::line;
	if (over || failed)
		n = 0;
	if (cap)
		buf[n] = 0;
	return n;
}

} // namespace valio
