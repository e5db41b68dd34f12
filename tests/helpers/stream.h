/* SPDX-License-Identifier: MIT */
// Streams for the stream forms of the kit: a memory stream to write to, and
// input fed through a memory stream or a pipe.  Windows has no memory
// streams (fmemopen): there a temporary file stands in for the memory, and
// input comes through the memory kind only.
#ifndef TESTS_STREAM_H
#define TESTS_STREAM_H

#include <stdio.h>
#include <string.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <string>

#ifndef _WIN32
// Output collected in memory.
class Sink {
public:
	Sink() { f_ = fmemopen(buf_, sizeof buf_, "w"); }
	~Sink() { fclose(f_); }
	FILE *f() const { return f_; }
	// Everything written so far (flushed first).
	std::string text()
	{
		fflush(f_);
		return std::string(buf_, static_cast<size_t>(ftell(f_)));
	}
	// What has reached the memory without a flush.
	std::string seen() const { return std::string(buf_, strnlen(buf_, sizeof buf_)); }

	Sink(const Sink &) = delete;
	Sink &operator=(const Sink &) = delete;

private:
	char buf_[8192] = {};
	FILE *f_;
};
#else
// Output collected in a temporary file.
class Sink {
public:
	Sink() : f_(tmpfile()) {}
	~Sink() { fclose(f_); }
	FILE *f() const { return f_; }
	// Everything written so far (flushed first), read back from the start;
	// the stream is left where it was.
	std::string text()
	{
		fflush(f_);
		long end = ftell(f_);
		rewind(f_);
		std::string s(static_cast<size_t>(end), '\0');
		s.resize(fread(s.data(), 1, s.size(), f_));
		fseek(f_, end, SEEK_SET);
		return s;
	}

	Sink(const Sink &) = delete;
	Sink &operator=(const Sink &) = delete;

private:
	FILE *f_;
};
#endif

#ifndef _WIN32
// A reader for fopencookie() that gives the characters *cookie points to,
// some at a time, and then fails: a read error after part of a line.
inline ssize_t failing_read(void *cookie, char *buf, size_t size)
{
	const char **left = static_cast<const char **>(cookie);
	if (!**left)
		return -1;
	size_t n = strlen(*left) < size ? strlen(*left) : size;
	memcpy(buf, *left, n);
	*left += n;
	return static_cast<ssize_t>(n);
}
#endif

// Input from given bytes, through a memory stream or through a pipe whose
// writing end is closed once the bytes are in.
class Source {
public:
#ifndef _WIN32
	enum kind { memory, pipe_end };
	static constexpr kind kinds[] = {memory, pipe_end};
#else
	enum kind { memory }; // a temporary file that holds the bytes
	static constexpr kind kinds[] = {memory};
#endif

	Source(const std::string &bytes, kind k) : bytes_(bytes)
	{
#ifdef _WIN32
		(void)k;
		f_ = tmpfile();
		fwrite(bytes_.data(), 1, bytes_.size(), f_);
		rewind(f_);
#else
		if (k == memory) {
			// fmemopen cannot open an empty buffer for reading on every
			// C library, so an empty input is a stream at its end.
			f_ = bytes_.empty() ? fmemopen(one_, 1, "r")
			                    : fmemopen(bytes_.data(), bytes_.size(), "r");
			if (bytes_.empty())
				fgetc(f_);
			return;
		}
		int fd[2];
		if (pipe(fd) != 0)
			return;
		ssize_t n = write(fd[1], bytes_.data(), bytes_.size());
		(void)n;
		close(fd[1]);
		f_ = fdopen(fd[0], "r");
#endif
	}
	~Source()
	{
		if (f_)
			fclose(f_);
	}
	FILE *f() const
	{
		return f_;
	}
	// What the stream still holds, unread.
	std::string rest()
	{
		std::string s;
		int c;
		while ((c = getc(f_)) != EOF)
			s += static_cast<char>(c);
		return s;
	}

	Source(const Source &) = delete;
	Source &operator=(const Source &) = delete;

private:
	std::string bytes_;
	char one_[1] = {0};
	FILE *f_ = nullptr;
};

#endif
