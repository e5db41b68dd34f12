/* SPDX-License-Identifier: MIT */
// Runs kit calls against a console made of files: standard input is fed
// from given bytes, standard output is collected, so vin() and vpr() are
// tested exactly as they write.
#ifndef TESTS_CONSOLE_H
#define TESTS_CONSOLE_H

#include <stdio.h>
#include <unistd.h>

#include <string>

class Console {
public:
	// Standard input holds `input`; standard output goes to a fresh file.
	explicit Console(const std::string &input = "")
	{
		fflush(stdout);
		out_ = tmpfile();
		in_ = tmpfile();
		fwrite(input.data(), 1, input.size(), in_);
		fflush(in_);
		rewind(in_);
		saved_out_ = dup(fileno(stdout));
		saved_in_ = dup(fileno(stdin));
		dup2(fileno(out_), fileno(stdout));
		dup2(fileno(in_), fileno(stdin));
		clearerr(stdin);
	}

	~Console()
	{
		restore();
		fclose(out_);
		fclose(in_);
	}

	// Everything written to standard output so far.
	std::string out()
	{
		fflush(stdout);
		std::string s;
		long at = ftell(out_);
		rewind(out_);
		char buf[4096];
		size_t n;
		while ((n = fread(buf, 1, sizeof buf, out_)) > 0)
			s.append(buf, n);
		fseek(out_, at, SEEK_SET);
		return s;
	}

	// What standard input still holds, unread.
	std::string rest()
	{
		std::string s;
		int c;
		while ((c = getchar()) != EOF)
			s += static_cast<char>(c);
		return s;
	}

	// Runs f on a fresh console fed with `input` and gives what it wrote.
	// The console is gone before the caller checks anything, so a failing
	// check is reported on the real standard output.
	template <class F> static std::string capture(F f, const std::string &input = "")
	{
		Console con(input);
		f();
		return con.out();
	}

	Console(const Console &) = delete;
	Console &operator=(const Console &) = delete;

private:
	void restore()
	{
		if (saved_out_ < 0)
			return;
		fflush(stdout);
		// Unread input left in the stream's buffer would reach the next
		// console; read it all so the buffer is empty.
		while (getchar() != EOF) {
		}
		dup2(saved_out_, fileno(stdout));
		dup2(saved_in_, fileno(stdin));
		close(saved_out_);
		close(saved_in_);
		clearerr(stdin);
		saved_out_ = -1;
	}

	FILE *out_;
	FILE *in_;
	int saved_out_ = -1;
	int saved_in_ = -1;
};

#endif
