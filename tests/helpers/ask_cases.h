/* SPDX-License-Identifier: MIT */
// The questions of the golden data of vfin() (tests/data/questions.tar.xz),
// in their fixed order: prompts on both sides of what the question's
// buffer holds at once (128 characters with room for the widest value, 196
// with room for any, 839 in all), values from the shortest to the widest,
// units up to one beyond the longest, every kind of refusal, and inputs
// of a number, an empty line, none, a line too long and one without its
// end; a text's question once with a short text and once with a long one.
// Each case: what vfin() writes, returns, stores (the first STORED bytes of
// a destination of 0x5a, a text's given first, a number's bytes lowest
// first as x86-64 stored them when the data was written) and leaves of the
// input.
#ifndef TESTS_ASK_CASES_H
#define TESTS_ASK_CASES_H

#include <float.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "golden.h"
#include "stream.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "value.h"

namespace ask_cases {

// The widest text a value takes in a question: -DBL_MAX in fixed notation
// with ten decimals and its separators, then 57 characters of literal text.
inline const std::string widest_spec = std::string("%.10lf").append(57, '#');
constexpr size_t STORED = 48;

struct question {
	std::string prompt;
	const char *spec;
	double def;
	const char *unit;
	std::string input;
	const char *text; // a text's value before the question, or null
};

struct answer {
	std::string out;
	int result;
	std::string stored; // the first STORED bytes of the destination
	std::string rest;
};

template <class F> void each(F &&each)
{
	std::vector<std::string> prompts = {"", "Q", "Number of divisions", "100% [sure]"};
	for (size_t n : {127, 128, 129, 196, 197, 198, 838, 839, 840, 2000})
		prompts.push_back(std::string(n, 'p'));
	const std::string spec64 = std::string("d").append(63, ' ');
	const char *const specs[] = {"c",           "s",           "hd",    "hu",
	                             "d",           "u",           "ld",    "lu",
	                             "f",           "lf",          "le",    "lg",
	                             "F",           "d\n",         "x",     "",
	                             "%999d",       "%8.3lf mm\n", "%-6d|", widest_spec.c_str(),
	                             spec64.c_str()};
	const double defs[] = {0, 14, -2.9, 65, 1.5e-7, 1e300, -DBL_MAX};
	const std::string unit63(63, 'u'), unit64(64, 'u');
	const char *const units[] = {"", "mm", unit63.c_str(), unit64.c_str()};
	const std::string forty(40, '7');
	const std::string inputs[] = {"12\nnext\n", "\n", "", forty + "\nnext\n", "2.5"};
	const std::string long_text(1000, 't');
	for (const std::string &p : prompts)
		for (const char *spec : specs)
			for (double def : defs)
				for (const char *unit : units)
					for (const std::string &in : inputs) {
						bool text = valio::detail::code_of(spec) == 1;
						each(question{p, spec, def, unit, in,
						              text ? "abc" : nullptr});
						if (text)
							each(question{p, spec, def, unit, in,
							              long_text.c_str()});
					}
}

// One question asked by ask (vfin() or what has its parameters).
template <class Ask> answer asked(Ask &&ask, const question &q)
{
	alignas(8) char dest[2048];
	memset(dest, 0x5a, sizeof dest);
	if (q.text)
		memcpy(dest, q.text, strlen(q.text) + 1);
	Sink out;
	Source in(q.input, Source::memory);
	answer a;
	a.result = ask(in.f(), out.f(), q.prompt.c_str(), dest, q.spec, q.def, q.unit);
	int8_t code = valio::detail::code_of(q.spec);
	if (std::endian::native == std::endian::big && code >= 0 && code != 1)
		std::reverse(dest, dest + tv::width(code));
	a.out = out.text();
	a.stored.assign(dest, STORED);
	a.rest = in.rest();
	// Nothing is stored beyond a text's longest line.
	for (size_t i = q.text ? strlen(q.text) + 1 : 0; i < sizeof dest; ++i)
		if (i >= STORED && dest[i] != 0x5a) {
			a.stored += "(stored beyond)";
			break;
		}
	return a;
}

// A line of the golden data: the result, then the bytes written, stored
// and left, each escaped (golden.h), separated by tabs.
inline std::string line_of(const answer &a)
{
	return std::to_string(a.result) + "\t" + golden::escaped(a.out) + "\t" +
	       golden::escaped(a.stored) + "\t" + golden::escaped(a.rest);
}

} // namespace ask_cases

#endif
