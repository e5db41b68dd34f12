/* SPDX-License-Identifier: MIT */
// Where a public call's specification comes from: its text, classified and
// parsed at every call (vfmt, vfpr, vfin), or the typed front's form, whose
// directive was parsed while the program compiled (valio_front).  The body
// of each call is one template over the two, so that both write the same
// bytes, store the same values and give the same results; either source
// gives the code, the value's line and the refusals that depend on the
// specification.
#ifndef VALIO_OUTPUT_SOURCE_H
#define VALIO_OUTPUT_SOURCE_H

#include <stdio.h>

#include "conversion/conversion.h"
#include "detail/entry.h"
#include "text/quick.h"
#include "text/text.h"

namespace valio {

struct text_source {
	const char *spec;

	int8_t code() const { return detail::code_of(spec); }
	// More than SPEC_MAX characters.
	bool overlong() const { return detail::too_long(spec); }
	// The line "cf ERROR" on out when the specification names no type.
	void report(FILE *out) const { report_code(out, spec); }
	// The value's line (line_of), the code found on the way and left in
	// *code.
	[[gnu::always_inline]] int classify_line(char *buf, size_t cap, const void *value,
	                                         int8_t *code) const
	{
		return quick_line(buf, cap, value, spec, code);
	}
};

// A form names a type, has at most SPEC_MAX characters and a directive
// that the rules accept: the front hands over no other, and a buffer of
// one character at least.  Its way is the one quick_line() takes for the
// same text, so that the two write the same bytes, into the whole buffer
// too; a short way is that of a number, whose variable is never null.
struct form_source {
	const char *form;
	const char *spec;
	int8_t c;

	explicit form_source(const char *f)
	    : form(f), spec(f + detail::form_head), c(static_cast<int8_t>(f[detail::form_code]))
	{
	}

	int8_t code() const { return c; }
	static bool overlong() { return false; }
	void report(FILE *out) const { valio::report(out, c); }
	int line(char *buf, size_t cap, const void *value, int8_t code) const
	{
		directive d;
		detail::read_form(form, d);
		return line_under(buf, cap, value, spec, code, d,
		                  detail::form_at(form, detail::form_flags) & detail::form_newline);
	}
	[[gnu::always_inline]] int classify_line(char *buf, size_t cap, const void *value,
	                                         int8_t *code) const
	{
		*code = c;
		unsigned way = detail::form_at(form, detail::form_way);
		if (way == detail::way_directive)
			return line(buf, cap, value, c);
		size_t post = detail::form_at(form, detail::form_post),
		       n = detail::form_at(form, detail::form_length);
		if (way == detail::way_integer)
			return quick_form_integer(buf, cap, value, c, spec, post, n);
		// The conversion letter stands just before the text after it.
		return quick_fewest_of(buf, cap, value, c, spec + post, n - post,
		                       way == detail::way_fewest_line);
	}
};

// The typed front's calls of the three bodies (output/front.cpp).
int front_format(const form_source &s, char *buf, size_t cap, const char *name, const void *value);
int front_show(const form_source &s, FILE *out, const char *name, const void *value);
int front_ask(const form_source &s, FILE *in, FILE *out, const char *prompt, void *value,
              double def, const char *unit);

} // namespace valio

#endif
