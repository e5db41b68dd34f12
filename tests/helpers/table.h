/* SPDX-License-Identifier: MIT */
// The tables of cases: a row gives a specification, a value and what the
// kit must make of it, and a runner puts every row of a table through the
// public calls, naming the row that fails by its place and its fields.
//
//   classified   cf names a specification's code
//   shown        vpr, vfmt and vfpr write a value's text
//   asked        vin and vfin ask for a value, store it and leave the rest
//   result_line  divplate, run through pipes, ends with its result line
//   full_run     divplate's whole output, error text and exit status
//
// The last two start divplate with fork, exec and pipes (program.h), which
// Windows lacks: there the table has the first three only.
#ifndef TESTS_TABLE_H
#define TESTS_TABLE_H

#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <concepts>
#include <string>
#include <vector>

#include "console.h"
#ifndef _WIN32
#include "program.h"
#endif
#include "stream.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "value.h"

namespace table {

// A row's value: a number, stored as the specification's type (give float
// rows as float literals, so that the float is the nearest one), or the
// text of a variable of code 1.
struct value {
	double num = 0;
	const char *text = nullptr;

	template <class T>
	requires std::integral<T> || std::floating_point<T>
	constexpr value(T n) : num(static_cast<double>(n)) {}
	constexpr value(const char *t) : text(t) {}
};

// The variable of a row: the value as the specification's type.
inline tv::Value variable(const char *spec, const value &v)
{
	return v.text ? tv::Value::text(v.text) : tv::Value(valio::detail::code_of(spec), v.num);
}

// A text in quotes with its control characters escaped, cut after max
// characters.
inline std::string quoted(const std::string &s, size_t max = 80)
{
	std::string q = "\"";
	for (size_t i = 0; i < s.size() && i < max; ++i) {
		unsigned char c = static_cast<unsigned char>(s[i]);
		if (c == '\n')
			q += "\\n";
		else if (c == '\t')
			q += "\\t";
		else if (c == '\\' || c == '"')
			q += std::string("\\") + static_cast<char>(c);
		else if (c < 0x20 || c >= 0x7f) {
			char hex[8];
			snprintf(hex, sizeof hex, "\\x%02x", c);
			q += hex;
		} else {
			q += static_cast<char>(c);
		}
	}
	if (s.size() > max)
		q += "...\" (" + std::to_string(s.size()) + " bytes)";
	else
		q += '"';
	return q;
}

inline std::string number(double v)
{
	char t[40];
	snprintf(t, sizeof t, "%.17g", v);
	return t;
}

// Runs f on every row, each under a trace that names the row: its place in
// the table and what describe() gives for it.
template <class Rows, class F> void each(const Rows &rows, F f)
{
	size_t i = 0;
	for (const auto &r : rows) {
		SCOPED_TRACE("row " + std::to_string(i++) + ": " + describe(r));
		f(r);
	}
}

// A specification classified: cf returns its code and writes nothing, or
// for a negative code (no type) writes "cf ERROR\n"; the constant
// expression valio::detail::code_of gives the same code.
struct classified {
	const char *spec;
	int code;
};

inline std::string describe(const classified &r)
{
	return quoted(r.spec);
}

template <class Rows> void expect_classified(const Rows &rows)
{
	each(rows, [](const classified &r) {
		int8_t code = 100;
		std::string out = Console::capture([&] { code = cf(r.spec); });
		EXPECT_EQ(code, r.code);
		EXPECT_EQ(out, r.code < 0 ? "cf ERROR\n" : "");
		EXPECT_EQ(valio::detail::code_of(r.spec), r.code);
	});
}

// A value shown: vpr(name, value, spec) writes text to standard output,
// vfmt writes it into a buffer and vfpr to a stream, each returning its
// length, or -1 (vfmt leaving an empty text) where the text is a report of
// an error, "... ERROR".
struct shown {
	const char *spec;
	value v;
	const char *text;
	const char *name = "";
};

inline std::string describe(const shown &r)
{
	std::string s = quoted(r.spec) + " " + (r.v.text ? quoted(r.v.text) : number(r.v.num));
	return *r.name ? s + " named " + quoted(r.name) : s;
}

inline void expect_shown(const shown &r)
{
	tv::Value v = variable(r.spec, r.v);
	EXPECT_EQ(Console::capture([&] { vpr(r.name, v.b, r.spec); }), r.text) << "vpr";
	bool error = strstr(r.text, "ERROR") != nullptr;
	int len = error ? -1 : static_cast<int>(strlen(r.text));
	char buf[4096]; // a value's text and a short name
	memset(buf, 'G', sizeof buf - 1);
	buf[sizeof buf - 1] = 0;
	Sink out;
	int n = 0, m = 0;
	std::string console = Console::capture([&] {
		n = vfmt(buf, sizeof buf, r.name, v.b, r.spec);
		m = vfpr(out.f(), r.name, v.b, r.spec);
	});
	EXPECT_EQ(n, len) << "vfmt";
	EXPECT_STREQ(buf, error ? "" : r.text) << "vfmt";
	EXPECT_EQ(m, len) << "vfpr";
	EXPECT_EQ(out.text(), r.text) << "vfpr";
	EXPECT_EQ(console, "") << "vfmt and vfpr write to no other stream";
}

template <class Rows> void expect_shown(const Rows &rows)
{
	each(rows, [](const shown &r) { expect_shown(r); });
}

// A question: vin("Q", variable, spec, def, unit) and vfin on streams of
// its own read the input, the row's line followed by "next\n" (no input at
// all when the line is nullptr, the end of input), store the value of a
// character, integer or real code, write the same question (the row's, if
// it gives one) and leave "next\n" unread.
struct asked {
	const char *spec;
	double def;
	const char *line;
	double stored; // in the code's type: a float row stores the nearest float
	const char *question = nullptr;
	const char *unit = "";
};

inline std::string describe(const asked &r)
{
	std::string s = quoted(r.spec) + " [" + number(r.def) + "] " +
	                (r.line ? quoted(r.line) : std::string("(no input)"));
	return *r.unit ? s + " unit " + quoted(r.unit) : s;
}

// The value of the code at v is want, and nothing is written beyond it.
inline void expect_stored(const tv::Value &v, int8_t code, double want)
{
	if (tv::integral(code)) {
		EXPECT_EQ(v.integer(code), static_cast<int64_t>(want));
	} else if (tv::width(code) == sizeof(float)) {
		EXPECT_EQ(v.as<float>(), static_cast<float>(want));
	} else {
		EXPECT_EQ(v.as<double>(), want);
	}
	EXPECT_TRUE(v.untouched_after(tv::width(code)));
}

inline void expect_asked(const asked &r)
{
	int8_t code = valio::detail::code_of(r.spec);
	ASSERT_TRUE(tv::integral(code) || tv::real(code)) << "a row of a number";
	std::string input = r.line ? std::string(r.line) + "next\n" : "";
	const char *rest = r.line ? "next\n" : "";
	tv::Value a;
	std::string question, left;
	{
		Console con(input);
		vin("Q", a.b, r.spec, r.def, r.unit);
		question = con.out();
		left = con.rest();
	}
	expect_stored(a, code, r.stored);
	EXPECT_EQ(left, rest) << "vin";
	if (r.question) {
		EXPECT_EQ(question, r.question) << "vin";
	}

	tv::Value b;
	Source in(input, Source::memory);
	Sink out;
	std::string console =
	        Console::capture([&] { vfin(in.f(), out.f(), "Q", b.b, r.spec, r.def, r.unit); });
	EXPECT_EQ(memcmp(a.b, b.b, sizeof a.b), 0) << "vfin stores what vin stores";
	EXPECT_EQ(out.text(), question) << "vfin";
	EXPECT_EQ(in.rest(), rest) << "vfin";
	EXPECT_EQ(console, "") << "vfin writes to no other stream";
}

template <class Rows> void expect_asked(const Rows &rows)
{
	each(rows, [](const asked &r) { expect_asked(r); });
}

#ifndef _WIN32
// A run of the real program: nothing killed it, and it wrote out to
// standard output, err to standard error and exited with status.
inline void expect_run(const Run &r, const std::string &out, const std::string &err, int status)
{
	EXPECT_LT(r.status, 128) << "killed by signal " << r.status - 128 << "\n" << r.err;
	EXPECT_EQ(r.out, out);
	EXPECT_EQ(r.err, err);
	EXPECT_EQ(r.status, status);
}

#ifdef DIVPLATE_PATH
// A run of divplate fed with input that ends with the result line of
// value, writes nothing to standard error and exits with status 0.
struct result_line {
	std::string input;
	const char *value;
};

inline std::string describe(const result_line &r)
{
	return "input " + quoted(r.input);
}

// env as run_program takes it.
inline void expect_result(const result_line &r, const std::vector<std::string> &env = {})
{
	expect_run(run_program(DIVPLATE_PATH, r.input, "", env), ::result(r.value), "", 0);
}

template <class Rows> void expect_results(const Rows &rows)
{
	each(rows, [](const result_line &r) { expect_result(r); });
}

// A run of divplate fed with input, with its standard output opened at
// stdout_path instead of being collected when that is not empty, and its
// streams broken as flags say (see run_program): the whole of out, err and
// the status.
struct full_run {
	const char *name;
	std::string input;
	std::string out;
	std::string err;
	int status;
	const char *stdout_path = "";
	unsigned flags = 0;
};

inline std::string describe(const full_run &r)
{
	return r.name;
}

template <class Rows> void expect_runs(const Rows &rows)
{
	each(rows, [](const full_run &r) {
		expect_run(run_program(DIVPLATE_PATH, r.input, r.stdout_path, {}, r.flags), r.out,
		           r.err, r.status);
	});
}
#endif
#endif

} // namespace table

#endif
