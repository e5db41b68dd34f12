/* SPDX-License-Identifier: MIT */
// The reading stage's interface: one line of input, read with its stream
// held, and the number it starts with stored as the code's type.
#ifndef VALIO_READ_READ_H
#define VALIO_READ_READ_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#if defined(__GLIBC__) && __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define VALIO_KNOWS_THREADS 1
#endif

#include "digits/text_to_real.h"

namespace valio {

// A blank before a number: a space or one of \t \n \v \f \r, which stand
// together.
inline bool is_blank(char c)
{
	return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
}

// Reads the number at the start of the len characters at s into d: an
// optional sign, digits with an optional "." and digits (one digit at
// least), an optional exponent of e or E, an optional sign and digits.  No
// blank, no hexadecimal, inf or nan, no locale.  Result: the characters
// read, 0 when s holds no number (d then a zero with the sign read, if any).
size_t scan_number(const char *s, size_t len, digit_string *d);
// Stores at dest, as the type of code (a real's), the number the len
// characters at s start with, without blanks before it, rounded once.
// Result: false, storing nothing, when s starts with no number.
bool scan_real(const char *s, size_t len, void *dest, int8_t code);
// Stores at dest, as the code's type, the number the len characters at
// line start with after blanks: integers wrap to their width, reals are
// rounded once from the text.  The code names a number's or a character's
// type (vfin() copies a text itself).  Result: false, storing nothing, for a
// line that starts with no number.
bool scan_line(const char *line, size_t len, void *dest, int8_t code);

// The eight bytes at p as one word, p[0] in its low byte whatever the
// target's byte order: the word the eight-at-a-time searches of a line and
// of a number's digits read.
inline uint64_t word_at(const char *p) noexcept
{
	uint64_t v;
	__builtin_memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
	v = __builtin_bswap64(v);
#endif
	return v;
}

// Copies k bytes from s to o and gives the end of the copy: eight at a
// time and then one by one, in a loop of its own rather than a call of
// memcpy(), whose first call in a process costs more than a question's
// bytes: the binding of the routine.
inline char *copy(char *o, const char *s, size_t k) noexcept
{
	for (; k >= 8; k -= 8, o += 8, s += 8) {
		uint64_t w;
		__builtin_memcpy(&w, s, 8);
		__builtin_memcpy(o, &w, 8);
	}
	for (; k; --k)
		*o++ = *s++;
	return o;
}

// A stream held by this thread for one line: read_line() takes each
// character of its line without a lock of its own (the C library otherwise
// locks a memory stream, and every stream once the process has a second
// thread, at every getc()); vfin() writes and flushes its question under
// one hold, and vfpr() writes the two pieces of a line with a long name
// under it, so that no other thread's bytes come between them.
// A process that has only ever had one thread needs no lock at all, and the
// GNU C library tells it (which also spares every run the binding of the
// two lock routines).
struct held_stream {
	FILE *f;
	bool locked;

#ifdef VALIO_KNOWS_THREADS
	explicit held_stream(FILE *stream) : f(stream), locked(!__libc_single_threaded)
#else
	explicit held_stream(FILE *stream) : f(stream), locked(true)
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

	// The characters the stream holds ready to read, k of them at the
	// result, and taking k of them, as getc_unlocked() takes each one in
	// the GNU C library's public header; elsewhere none are ready, so that
	// each comes through next().
	const char *ready(size_t *k) const
	{
#ifdef __GLIBC__
		*k = static_cast<size_t>(f->_IO_read_end - f->_IO_read_ptr);
		return f->_IO_read_ptr;
#else
		*k = 0;
		return nullptr;
#endif
	}
	void take(size_t k) const
	{
#ifdef __GLIBC__
		f->_IO_read_ptr += k;
#else
		(void)k;
#endif
	}

	// Writes k bytes to the held stream.  The GNU C library's public
	// putc_unlocked() puts a byte straight into the stream's buffer while
	// there is room; this does the same for k bytes, so that the question
	// takes no lock and no call.  (A line-buffered or unbuffered stream
	// keeps no room, so that each write reaches the C library, which
	// flushes it as its buffering asks.)  Otherwise, and elsewhere, the C
	// library writes them: its lock is recursive, so a thread that holds
	// the stream takes it again at little cost.
	size_t write(const char *s, size_t k) const
	{
#ifdef __GLIBC__
		if (static_cast<size_t>(f->_IO_write_end - f->_IO_write_ptr) >= k) {
			f->_IO_write_ptr = copy(f->_IO_write_ptr, s, k);
			return k;
		}
#endif
		return fwrite(s, 1, k, f);
	}
	// Flushes the held stream: under the GNU C library without taking its
	// lock again, which this thread holds, or which no other thread can
	// want.
	int flush() const
	{
#ifdef __GLIBC__
		return fflush_unlocked(f);
#else
		return fflush(f);
#endif
	}
};

// What read_line() met: a line (its length given), no character before
// input ended or failed, or a line longer than the buffer, read to its end.
enum class line_state : uint8_t { line, ended, too_long };
// Reads one line of in into buf (without its line end, terminated).
// Result: its length; a longer line is read to its end and dropped.
size_t read_line(FILE *in, char *buf, size_t cap, line_state *state = nullptr);

} // namespace valio

#endif
