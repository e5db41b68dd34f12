// SPDX-License-Identifier: MIT
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <unistd.h>

#include "disk.h"
#include "valio/valio.hpp"

// A complaint is one line on standard error, written to its descriptor in
// one call.  The stream stderr is a data symbol of the C library, which
// every run would look up at its start for the sake of these lines alone.
static int complain(const char *what)
{
	char line[64] = "divplate: ";
	size_t n = 10;
	while (*what && n < sizeof line - 1)
		line[n++] = *what++;
	line[n++] = '\n';
	ssize_t written = write(STDERR_FILENO, line, n);
	(void)written; // nothing is left to tell it to
	return 1;
}

// Whether standard output could not be written out.  One thread: the
// unlocked flush where the GNU C library has it, the one the kit's
// questions use too, and the unlocked test of the stream's error flag,
// which the C library's header makes a plain load (Windows' C library has
// only the locked one).
static bool output_failed()
{
#ifdef __GLIBC__
	if (fflush_unlocked(stdout) != 0)
		return true;
#else
	if (fflush(stdout) != 0)
		return true;
#endif
#ifdef _WIN32
	return ferror(stdout) != 0;
#else
	return ferror_unlocked(stdout) != 0;
#endif
}

// Whether the last question's read failed: the kit leaves the stream's
// error indicator set exactly when its own read failed (the end of input
// is no failure; it keeps the default).
static bool input_failed()
{
#ifdef _WIN32
	return ferror(stdin) != 0;
#else
	return ferror_unlocked(stdin) != 0;
#endif
}

int main()
{
	// A reader that goes away is a failed write, reported like any other.
	// (Windows has no such signal: the write fails there by itself.)
#ifdef SIGPIPE
	signal(SIGPIPE, SIG_IGN);
#endif
	// The two streams get fixed buffers of their own, so that the run takes
	// no heap memory at all, not even for stdio.  Standard output is fully
	// buffered whatever it is: each question is written out by the kit
	// before its answer is read, and the rest by the flush below, so a
	// terminal shows the same as with the line buffering it would get.
	static char in_buf[BUFSIZ], out_buf[BUFSIZ];
	setvbuf(stdin, in_buf, _IOFBF, sizeof in_buf);
	setvbuf(stdout, out_buf, _IOFBF, sizeof out_buf);
	fputs("DIVISION PLATE CALCULATION\n\n", stdout);
	int16_t n;
	double d;
	valio::ask<"d">("Number of divisions", n, 14.0);
	bool unread = input_failed();
	valio::ask<"lf">("Diameter of mounting circle", d, 112.0);
	unread = unread || input_failed();

	static const char *const why[] = {
	        "",
	        "the number of divisions must not be 0",
	        "2 divisions give disks of unbounded size",
	        "the disk diameter exceeds the range of a double",
	};
	double dia = 0;
	int bad = disk(n, d, &dia);
	// An answer that could not be read gives no result: the defaults it
	// would show are not what the user answered.
	if (!bad && !unread)
		printf("Disk diameter = %lf\n", dia);
	if (output_failed())
		return complain("cannot write standard output");
	if (unread)
		return complain("cannot read standard input");
	if (bad)
		return complain(why[bad]);
	return 0;
}
