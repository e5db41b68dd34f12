#include "internal/kit.h"

namespace valio {

// Reads one line without its newline into buf and gives its length.  A read
// error, end of input before any character, and a line too long for buf all
// give 0: such a line holds no value.  A long line is still read to its end,
// so nothing of it is left for the next question.  *ended, when given, tells
// whether input ended or failed before any character was read.
size_t read_line(FILE *in, char *buf, size_t cap, bool *ended)
{
	size_t n = 0;
	bool over = false, any = false;
	int c;
	while ((c = getc(in)) != EOF && c != '\n') {
		any = true;
		if (n + 1 < cap)
			buf[n++] = static_cast<char>(c);
		else
			over = true;
	}
	if (ended)
		*ended = c == EOF && !any;
	// Only a line cut short needs the error indicator: with no character
	// read the line is empty either way.
	if (over || (c == EOF && any && ferror(in)))
		n = 0;
	if (cap)
		buf[n] = 0;
	return n;
}

} // namespace valio
