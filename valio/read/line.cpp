#include "read/read.h"

namespace valio {

// The stream is locked once for the whole line and read without a lock per
// character: a memory stream, and every stream once a thread has started,
// would otherwise take and drop its lock for each one.
#ifdef _WIN32
static void lock(FILE *f) { _lock_file(f); }
static void unlock(FILE *f) { _unlock_file(f); }
static int next_char(FILE *f) { return _getc_nolock(f); }
#else
static void lock(FILE *f) { flockfile(f); }
static void unlock(FILE *f) { funlockfile(f); }
static int next_char(FILE *f) { return getc_unlocked(f); }
#endif

// Reads one line without its newline into buf and gives its length.  A read
// error, end of input before any character, and a line too long for buf all
// give 0: such a line holds no value.  A long line is still read to its end,
// so nothing of it is left for the next question.  *state, when given, tells
// which: ended when input ended or failed before any character was read,
// too_long for a line that did not fit, and line otherwise, a line cut short
// by a read error included (it counts as empty).
size_t read_line(FILE *in, char *buf, size_t cap, line_state *state)
{
	size_t n = 0;
	bool over = false, any = false;
	int c;
	lock(in);
	while ((c = next_char(in)) != EOF && c != '\n') {
		any = true;
		if (n + 1 < cap)
			buf[n++] = static_cast<char>(c);
		else
			over = true;
	}
	// Only a line cut short needs the error indicator: with no character
	// read the line is empty either way.
	bool failed = c == EOF && any && ferror(in);
	unlock(in);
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
