// SPDX-License-Identifier: MIT
// vfpr() and vfin() on streams of their own: what they write, what they
// return, and that standard input and output are left alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <float.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ask_cases.h"
#include "console.h"
#include "platform.h"
#include "random.h"
#include "stream.h"
#include "table.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "valio/valio.hpp"
#include "value.h"
#include "value_slot.h"

namespace {

// The harness writes every row of its tables with vfpr too: what it writes
// and returns, and that nothing reaches standard output.  These rows add to
// the calls of vfmt_test.cpp.
TEST(Vfpr, WritesWhatVprWrites)
{
	const table::shown rows[] = {
	        {"c", 65, "c = A", "c"},
	        {"d", 7, "100% %s = 7", "100% %s"},
	        {"%8d", 1234, "    1,234"},
	        {"hu\n", 200, "n = 200\n", "n"},
	};
	table::expect_shown(rows);
	char text[] = "abc";
	Sink out;
	EXPECT_EQ(vfpr(out.f(), "t", text, "%5s|\n"), 11);
	EXPECT_EQ(out.text(), "t =   abc|\n");
}

#ifndef _WIN32
TEST(Vfpr, WriteFailures)
{
	int16_t n = 1234;
	signal(SIGPIPE, SIG_IGN);
	// A device that takes nothing, unbuffered so that the write is the call's.
	FILE *full = fopen("/dev/full", "w");
	ASSERT_NE(full, nullptr);
	setvbuf(full, nullptr, _IONBF, 0);
	EXPECT_EQ(vfpr(full, "n", &n, "d\n"), -1);
	fclose(full);
	// A stream open for reading only.
	FILE *ro = fopen("/dev/null", "r");
	ASSERT_NE(ro, nullptr);
	EXPECT_EQ(vfpr(ro, "n", &n, "d\n"), -1);
	fclose(ro);
	// A pipe whose reader has gone.
	int fd[2];
	ASSERT_EQ(pipe(fd), 0);
	close(fd[0]);
	FILE *gone = fdopen(fd[1], "w");
	ASSERT_NE(gone, nullptr);
	setvbuf(gone, nullptr, _IONBF, 0);
	EXPECT_EQ(vfpr(gone, "n", &n, "d\n"), -1);
	fclose(gone);
	// Buffered, the failure shows when the buffer is written out.
	full = fopen("/dev/full", "w");
	ASSERT_NE(full, nullptr);
	EXPECT_EQ(vfpr(full, "n", &n, "d\n"), 10);
	EXPECT_EQ(fflush(full), EOF);
	// The error indicator stays set, but what vfpr gives is its own
	// call's: these bytes went into the buffer.
	EXPECT_EQ(vfpr(full, "n", &n, "d\n"), 10);
	EXPECT_NE(ferror(full), 0);
	fclose(full);
	EXPECT_EQ(vfpr(nullptr, "n", &n, "d\n"), -1);
}
#else
POSIX_ONLY_TEST(Vfpr, WriteFailures, "/dev/full, pipes and SIGPIPE")
#endif

// One question: the answer's bytes, what vfin returns, stores and writes,
// and what is left of the input.
struct AskRow {
	const char *spec;
	double def;
	const char *input;
	int result;
	double stored; // read as the code's type; text rows compare `text`
	const char *shown;
	const char *rest;
	const char *text;
};

// Every result of enum valio_answer: the line's value, an empty line and
// a line without a value of the type (both store the default), the end of
// input, and a refusal.
const AskRow asks[] = {
        {"d", 14, "12\nnext\n", VALIO_READ, 12, "Q [14] ? ", "next\n", nullptr},
        {"d", 14, "\nnext\n", VALIO_EMPTY, 14, "Q [14] ? ", "next\n", nullptr},
        {"d", 14, "abc\n", VALIO_INVALID, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "l2\nnext\n", VALIO_INVALID, 14, "Q [14] ? ", "next\n", nullptr},
        {"d", 14, "-\n", VALIO_INVALID, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "   \n", VALIO_EMPTY, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, " \t\v\f\r\n", VALIO_EMPTY, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "  x\n", VALIO_INVALID, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "", VALIO_END, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "7", VALIO_READ, 7, "Q [14] ? ", "", nullptr},
        {"d", 14, "abc", VALIO_INVALID, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "  ", VALIO_EMPTY, 14, "Q [14] ? ", "", nullptr},
        {"d", 14, "40000\n", VALIO_READ, -25536, "Q [14] ? ", "", nullptr},
        {"lf", 112, "2.5\n", VALIO_READ, 2.5, "Q [112] ? ", "", nullptr},
        {"lf", 112, "x\n", VALIO_INVALID, 112, "Q [112] ? ", "", nullptr},
        {"lf", 112, ".\n", VALIO_INVALID, 112, "Q [112] ? ", "", nullptr},
        {"lf", 112, "1,120.5\n", VALIO_READ, 1, "Q [112] ? ", "",
         nullptr}, // the number it starts with
        // A line too long holds no value, whatever it starts with.
        {"lf", 2.5, "1234567890123456789012345678901234567890\nnext\n", VALIO_INVALID, 2.5,
         "Q [2.5] ? ", "next\n", nullptr},
        {"d", 14, "                                        \n", VALIO_INVALID, 14, "Q [14] ? ", "",
         nullptr},
        {"d", 14, "123456789012345678901234567890123456789", VALIO_READ, -32491, "Q [14] ? ", "",
         nullptr}, // 39 characters, the longest line
        {"f", 0.1, "", VALIO_END, static_cast<double>(0.1f), "Q [0.1] ? ", "", nullptr},
        {"c", 65, " \n", VALIO_READ, ' ', "Q [A] ? ", "", nullptr},
        {"c", 65, "x\n", VALIO_READ, 'x', "Q [A] ? ", "", nullptr},
        {"c", 65, "\n", VALIO_EMPTY, 'A', "Q [A] ? ", "", nullptr},
        {"c", 65, "1234567890123456789012345678901234567890\n", VALIO_INVALID, 'A', "Q [A] ? ", "",
         nullptr},
        {"lu", 3e9, "", VALIO_END, 3e9, "Q [3,000,000,000] ? ", "", nullptr},
        {"d\n", 14, "5\n", VALIO_READ, 5, "Q [14\n] ? ", "", nullptr},
        {"s", 0, "xyz\nnext\n", VALIO_READ, 0, "Q [abc] ? ", "next\n", "xyz"},
        {"s", 0, "  \n", VALIO_READ, 0, "Q [abc] ? ", "", "  "},
        {"s", 0, "\n", VALIO_EMPTY, 0, "Q [abc] ? ", "", "abc"},
        {"s", 0, "", VALIO_END, 0, "Q [abc] ? ", "", "abc"},
        {"s", 0, "1234567890123456789012345678901234567890\nnext\n", VALIO_INVALID, 0, "Q [abc] ? ",
         "next\n", "abc"},
        // Refused: nothing read, nothing stored.
        {"x", 14, "12\n", VALIO_REFUSED, 77, "Q [cf ERROR\nVIN ERROR\n", "12\n", nullptr},
        {"%999d", 14, "12\n", VALIO_REFUSED, 77, "Q [VIN ERROR\n", "12\n", nullptr},
        {"%lf%n", 14, "12\n", VALIO_REFUSED, 77, "Q [VIN ERROR\n", "12\n", nullptr},
};

double stored(const unsigned char *b, int8_t code)
{
	if (code < 0)
		code = valio::detail::code_of("d"); // refused rows hold an int16_t 77
	return tv::integral(code) ? static_cast<double>(tv::integer(b, code)) : tv::realv(b, code);
}

TEST(Vfin, ResultsThroughMemoryAndPipes)
{
	for (Source::kind k : Source::kinds) {
		for (const AskRow &r : asks) {
			SCOPED_TRACE(std::string(r.spec) + " [" + r.input + "] " +
			             (k == Source::memory ? "memory" : "pipe"));
			alignas(8) unsigned char b[48];
			memset(b, 0, sizeof b);
			if (r.text) {
				strcpy(reinterpret_cast<char *>(b), "abc");
			} else {
				int16_t v = 77;
				memcpy(b, &v, sizeof v);
			}
			Source in(r.input, k);
			ASSERT_NE(in.f(), nullptr);
			Sink out;
			int got = 0;
			std::string console = Console::capture(
			        [&] { got = vfin(in.f(), out.f(), "Q", b, r.spec, r.def, ""); },
			        "console\n");
			EXPECT_EQ(got, r.result);
			EXPECT_EQ(out.text(), r.shown);
			EXPECT_EQ(in.rest(), r.rest);
			EXPECT_EQ(console, "");
			if (r.text)
				EXPECT_STREQ(reinterpret_cast<const char *>(b), r.text);
			else
				EXPECT_EQ(stored(b, r.result == VALIO_REFUSED
				                            ? -1
				                            : valio::detail::code_of(r.spec)),
				          r.stored);
		}
	}
}

using ask_cases::widest_spec;

#ifndef _WIN32
// Output that keeps each write it is given.  Unbuffered, so that every
// stream call of the kit arrives as one write of its own.
class Writes {
public:
	Writes()
	{
		cookie_io_functions_t io{nullptr, take, nullptr, nullptr};
		f_ = fopencookie(this, "w", io);
		if (f_)
			setvbuf(f_, nullptr, _IONBF, 0);
	}
	~Writes()
	{
		if (f_)
			fclose(f_);
	}
	FILE *f() const { return f_; }
	const std::vector<std::string> &got() const { return got_; }
	std::string all() const
	{
		std::string s;
		for (const std::string &w : got_)
			s += w;
		return s;
	}

	Writes(const Writes &) = delete;
	Writes &operator=(const Writes &) = delete;

private:
	static ssize_t take(void *self, const char *buf, size_t size)
	{
		static_cast<Writes *>(self)->got_.emplace_back(buf, size);
		return static_cast<ssize_t>(size);
	}
	FILE *f_;
	std::vector<std::string> got_;
};

TEST(Vfin, QuestionInOneWrite)
{
	// Every piece of the question reaches the stream in one call, before
	// the answer is read, for a prompt of up to 128 characters whatever the
	// value and the unit.
	const std::string unit63(63, 'u'), p128(128, 'p');
	struct Row {
		std::string prompt;
		const char *spec;
		double def;
		std::string unit;
		std::string question;
	};
	char text[1024];
	double big = -DBL_MAX;
	ASSERT_GT(vfmt(text, sizeof text, "", &big, widest_spec.c_str()), 460);
	const Row rows[] = {
	        {"Number of divisions", "d", 14, "", "Number of divisions [14] ? "},
	        {"Length", "lf", 2.5, "mm", "Length [2.5 mm] ? "},
	        {"", "c", 65, "", " [A] ? "},
	        {"Q", "d\n", 14, "mm", "Q [14\n mm] ? "},
	        {p128, widest_spec.c_str(), -DBL_MAX, unit63,
	         p128 + " [" + text + " " + unit63 + "] ? "},
	};
	for (const Row &r : rows) {
		SCOPED_TRACE(r.question);
		Writes out;
		ASSERT_NE(out.f(), nullptr);
		Source in("12\n", Source::memory);
		value_slot v;
		vfin(in.f(), out.f(), r.prompt.c_str(), &v, r.spec, r.def, r.unit.c_str());
		ASSERT_EQ(out.got().size(), 1U) << out.all();
		EXPECT_EQ(out.got()[0], r.question);
	}
	// A text's question too.
	Writes out;
	Source in("xyz\n", Source::memory);
	char name[40] = "plate";
	vfin(in.f(), out.f(), p128.c_str(), name, "s", 0, "");
	ASSERT_EQ(out.got().size(), 1U);
	EXPECT_EQ(out.got()[0], p128 + " [plate] ? ");
	EXPECT_STREQ(name, "xyz");
}

TEST(Vfpr, LineInOneWrite)
{
	// The name, " = ", the value and the line end reach the stream in one
	// call for a name of up to 128 characters; a longer name in a call of
	// its own ahead of the rest.  The bytes are the same either way.
	int16_t n = 1234;
	for (size_t len : {0, 1, 127, 128, 129, 700}) {
		SCOPED_TRACE(len);
		std::string name(len, 'n');
		std::string line = (len ? name + " = " : "") + "1,234\n";
		Writes out;
		ASSERT_NE(out.f(), nullptr);
		EXPECT_EQ(vfpr(out.f(), name.c_str(), &n, "d\n"), static_cast<int>(line.size()));
		EXPECT_EQ(out.all(), line);
		EXPECT_EQ(out.got().size(), len > 128 ? 2U : 1U);
	}
	// A value as wide as a line gets, under a name that just fits.
	double big = -DBL_MAX;
	char text[1024];
	int k = vfmt(text, sizeof text, "", &big, widest_spec.c_str());
	ASSERT_GT(k, 460);
	std::string name(128, 'n');
	Writes out;
	EXPECT_EQ(vfpr(out.f(), name.c_str(), &big, widest_spec.c_str()), k + 131);
	ASSERT_EQ(out.got().size(), 1U);
	EXPECT_EQ(out.got()[0], name + " = " + text);
}
#else
POSIX_ONLY_TEST(Vfin, QuestionInOneWrite, "a stream of the test's own (fopencookie)")
POSIX_ONLY_TEST(Vfpr, LineInOneWrite, "a stream of the test's own (fopencookie)")
#endif

// Every question of ask_cases.h asked by vfin(), against the golden data
// written by the piece-by-piece vfin() of before, which put every piece of
// the question on the stream by itself: the bytes written, the result, the
// bytes stored and what is left of the input, case by case.
TEST(Vfin, SameAsPieceByPiece)
{
	FILE *golden = fopen(QUESTIONS_GOLDEN, "rb");
	ASSERT_NE(golden, nullptr) << "the golden data " << QUESTIONS_GOLDEN;
	std::string want;
	size_t cases = 0, failures = 0;
	bool short_data = false;
	ask_cases::each([&](const ask_cases::question &q) {
		++cases;
		want.clear();
		int c;
		while ((c = fgetc(golden)) != EOF && c != '\n')
			want += static_cast<char>(c);
		if (c == EOF)
			short_data = true;
		std::string got = ask_cases::line_of(ask_cases::asked(vfin, q));
		if (got != want && ++failures <= 5)
			ADD_FAILURE() << "case " << cases << ": prompt of " << q.prompt.size()
			              << " [" << q.spec << "] " << q.def << " [" << q.unit
			              << "] input [" << golden::escaped(q.input) << "]"
			              << (q.text ? " text" : "") << "\n got: " << got.substr(0, 400)
			              << "\nwant: " << want.substr(0, 400);
	});
	EXPECT_FALSE(short_data) << "the golden data ends before case " << cases;
	EXPECT_EQ(fgetc(golden), EOF) << "the golden data holds more than " << cases << " cases";
	EXPECT_EQ(failures, 0U) << "of " << cases << " cases";
	fclose(golden);
}

// Lines of every length up to past the longest one kept, through a file
// read with buffers of many sizes, so that line ends fall at every place of
// a buffer and lines run across refills: each question gets its line, a
// line too long is dropped whole, and the last one needs no line end.  The
// bytes around the line ends are those near a newline's bits.
TEST(Vfin, LinesAcrossTheStreamsBuffer)
{
	const char bytes[] = {'a', '7', ' ', '\t', '\r', '\x0b', '\x09', '\x8a', '\xff', '\x01'};
	test_random::splitmix64 rng{20270103};
	std::vector<std::string> lines;
	std::string text;
	for (int i = 0; i < 400; ++i) {
		std::string l(rng.below(48), 'a');
		for (char &c : l)
			c = bytes[rng.below(sizeof bytes)];
		lines.push_back(l);
		text += l;
		if (i + 1 < 400)
			text += '\n';
	}
	const char *path = "vfin_lines_across_buffers.txt";
	FILE *w = fopen(path, "wb");
	ASSERT_NE(w, nullptr);
	ASSERT_EQ(fwrite(text.data(), 1, text.size(), w), text.size());
	ASSERT_EQ(fclose(w), 0);
	static char buffer[4096];
	for (size_t size : {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 40, 41, 4096}) {
		SCOPED_TRACE(size);
		FILE *in = fopen(path, "rb");
		ASSERT_NE(in, nullptr);
		if (setvbuf(in, buffer, _IOFBF, size) != 0) {
			fclose(in); // a size the C library refuses (Windows', 1)
			continue;
		}
		Sink out;
		size_t wrong = 0;
		for (size_t i = 0; i < lines.size(); ++i) {
			char got[40] = "old";
			int r = vfin(in, out.f(), "T", got, "s", 0, "");
			const std::string &l = lines[i];
			int want = l.empty()       ? VALIO_EMPTY
			           : l.size() > 39 ? VALIO_INVALID
			                           : VALIO_READ;
			std::string kept = want == VALIO_READ ? l : "old";
			if ((r != want || got != kept) && ++wrong <= 3)
				ADD_FAILURE()
				        << "line " << i << " of " << l.size() << " bytes: " << r
				        << " [" << golden::escaped(got) << "]";
		}
		char got[40] = "old";
		EXPECT_EQ(vfin(in, out.f(), "T", got, "s", 0, ""), VALIO_END);
		EXPECT_EQ(wrong, 0U);
		fclose(in);
	}
	remove(path);
}

// A character pushed back onto the stream (ungetc) is the first of the
// line, whether the rest is still in the stream's buffer or not read yet;
// so is one pushed back onto a stream at its end.
TEST(Vfin, LinePushedBackFirst)
{
	const char *path = "vfin_line_pushed_back.txt";
	FILE *w = fopen(path, "wb");
	ASSERT_NE(w, nullptr);
	ASSERT_GE(fputs("12\n5\n", w), 0);
	ASSERT_EQ(fclose(w), 0);
	FILE *in = fopen(path, "rb");
	ASSERT_NE(in, nullptr);
	Sink out;
	int16_t n = 0;
	ASSERT_EQ(ungetc('7', in), '7');
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_READ);
	EXPECT_EQ(n, 712);
	ASSERT_EQ(ungetc('4', in), '4');
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_READ);
	EXPECT_EQ(n, 45);
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_END);
	ASSERT_EQ(ungetc('9', in), '9');
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_READ);
	EXPECT_EQ(n, 9);
	fclose(in);
	remove(path);
}

#ifndef _WIN32
TEST(Vfin, ReadFailureIsTheEndOfInput)
{
	// Reading a stream open for writing only fails at once.
	FILE *wo = fopen("/dev/null", "w");
	ASSERT_NE(wo, nullptr);
	Sink out;
	int16_t n = 0;
	EXPECT_EQ(vfin(wo, out.f(), "N", &n, "d", 14, ""), VALIO_END);
	EXPECT_EQ(n, 14);
	fclose(wo);
	EXPECT_EQ(vfin(nullptr, out.f(), "N", &n, "d", 14, ""), VALIO_REFUSED);
	EXPECT_EQ(vfin(stdin, nullptr, "N", &n, "d", 14, ""), VALIO_REFUSED);
}

TEST(Vfin, ReadFailureAfterSomeCharacters)
{
	// The line is not complete, and the input reports an error: it counts
	// as empty, so the default is stored, even where the characters read
	// would have held no value.
	const char *left = "12";
	cookie_io_functions_t io{failing_read, nullptr, nullptr, nullptr};
	FILE *in = fopencookie(&left, "r", io);
	ASSERT_NE(in, nullptr);
	Sink out;
	int16_t n = 0;
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_EMPTY);
	EXPECT_EQ(n, 14);
	fclose(in);
	left = "xy";
	in = fopencookie(&left, "r", io);
	ASSERT_NE(in, nullptr);
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_EMPTY);
	fclose(in);
	// One character is a line cut short as well, also where it waits in
	// the stream's buffer behind a whole line.
	for (const char *text : {"7", "12\n7"}) {
		left = text;
		in = fopencookie(&left, "r", io);
		ASSERT_NE(in, nullptr);
		if (text[1]) {
			EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_READ);
		}
		EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_EMPTY) << text;
		EXPECT_EQ(n, 14);
		fclose(in);
	}
}

// The question must have reached out before in is read: the reader looks
// at the memory behind out, which a buffered stream only fills on a flush.
struct Peek {
	Sink *out;
	std::string seen;
	const char *input;
};

ssize_t peek_read(void *cookie, char *buf, size_t size)
{
	Peek *p = static_cast<Peek *>(cookie);
	if (p->seen.empty())
		p->seen = p->out->seen() + "|";
	size_t n = strlen(p->input);
	n = n < size ? n : size;
	memcpy(buf, p->input, n);
	p->input += n;
	return static_cast<ssize_t>(n);
}

TEST(Vfin, OutFlushedBeforeInIsRead)
{
	Sink out;
	char big[4096];
	setvbuf(out.f(), big, _IOFBF, sizeof big);
	Peek p{&out, "", "12\n"};
	cookie_io_functions_t io{peek_read, nullptr, nullptr, nullptr};
	FILE *in = fopencookie(&p, "r", io);
	ASSERT_NE(in, nullptr);
	double d = 0;
	EXPECT_EQ(vfin(in, out.f(), "Length", &d, "lf", 2.5, "mm"), 1);
	EXPECT_EQ(p.seen, "Length [2.5 mm] ? |");
	EXPECT_EQ(d, 12.0);
	fclose(in);
}

TEST(Vfin, QuestionNotWritten)
{
	// The line is read all the same, and the result tells what it held;
	// the failed write shows in the output's error indicator.
	struct Row {
		const char *input;
		int result;
		int16_t stored;
	} rows[] = {{"12\nnext\n", VALIO_READ, 12},
	            {"\nnext\n", VALIO_EMPTY, 14},
	            {"abc\nnext\n", VALIO_INVALID, 14},
	            {"", VALIO_END, 14}};
	for (const Row &r : rows) {
		SCOPED_TRACE(r.input);
		FILE *full = fopen("/dev/full", "w");
		ASSERT_NE(full, nullptr);
		setvbuf(full, nullptr, _IONBF, 0);
		Source in(r.input, Source::memory);
		int16_t n = 0;
		EXPECT_EQ(vfin(in.f(), full, "N", &n, "d", 14, ""), r.result);
		EXPECT_EQ(n, r.stored);
		EXPECT_EQ(in.rest(), *r.input ? "next\n" : "");
		EXPECT_NE(ferror(full), 0);
		fclose(full);
	}
}
#else
POSIX_ONLY_TEST(Vfin, ReadFailureIsTheEndOfInput, "/dev/null")
POSIX_ONLY_TEST(Vfin, QuestionNotWritten, "/dev/full")
POSIX_ONLY_TEST(Vfin, ReadFailureAfterSomeCharacters, "a stream of the test's own (fopencookie)")
POSIX_ONLY_TEST(Vfin, OutFlushedBeforeInIsRead,
                "a stream of the test's own (fopencookie) and a memory stream (fmemopen)")
#endif

TEST(Vfin, ErrorStreamWhileOutputIsRedirected)
{
	// Asking on one stream leaves standard output to the program's data.
	Sink err;
	Source in("3\n", Source::memory);
	int16_t n = 0;
	std::string console = Console::capture([&] {
		vfin(in.f(), err.f(), "Count", &n, "d", 1, "");
		vpr("n", &n, "d\n");
	});
	EXPECT_EQ(console, "n = 3\n");
	EXPECT_EQ(err.text(), "Count [1] ? ");
}

TEST(Front, BufferAndStreamForms)
{
	double d = 1234.5;
	char buf[32];
	EXPECT_EQ(valio::format<"lf mm\n">(buf, sizeof buf, "d", d), 15);
	EXPECT_STREQ(buf, "d = 1,234.5 mm\n");
	Sink out;
	EXPECT_EQ(valio::fshow<"lf mm\n">(out.f(), "d", d), 15);
	Source in("12\n", Source::memory);
	int16_t n = 0;
	EXPECT_EQ(valio::fask<"d">(in.f(), out.f(), "N", n, 14.0), 1);
	EXPECT_EQ(n, 12);
	EXPECT_EQ(out.text(), "d = 1,234.5 mm\nN [14] ? ");
}

} // namespace
