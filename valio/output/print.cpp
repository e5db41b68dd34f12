// SPDX-License-Identifier: MIT
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "output/source.h"
#include "output/stream.h"
#include "read/read.h"
#include "text/text.h"
#include "valio.h"

namespace valio {

using detail::bounded_length;
using detail::code_of;
using detail::TEXT_MAX;
namespace {

// A line is handed to the stream in one call, so that the lines of several
// threads on one stream stay whole without a lock: the value's text is
// written in place behind room for a name of up to NAME_ROOM characters and
// " = ", and the name goes in front of it.  A longer name goes out in a
// call of its own, with the stream held for the whole line.
constexpr size_t NAME_ROOM = 128;

// vpr() on a given stream, with the count of bytes written, or -1 after the
// error line or when this call's write failed.  The stream's error
// indicator is not consulted: one set before the call says nothing of it.
template <typename Source>
[[gnu::always_inline]] inline int print(FILE *out, const char *name, const void *value,
                                        const Source &spec)
{
	if (!out)
		return -1;
	char line[NAME_ROOM + 3 + TEXT_MAX + 1];
	char *text = line + NAME_ROOM + 3;
	int8_t code;
	int len = spec.classify_line(text, TEXT_MAX + 1, value, &code);
	// As cf() reports it, before anything else is written.
	report(out, code);
	if (len < 0) {
		fputs(VPR_ERROR, out);
		return -1;
	}
	stream_out o(out);
	char *start = text;
	size_t k = name ? bounded_length(name, NAME_ROOM + 1) : 0;
	bool apart = k > NAME_ROOM;
	if (k) {
		if (apart)
			k = 0;
		start = text - 3 - k;
		memcpy(start, name, k);
		start[k] = ' ';
		start[k + 1] = '=';
		start[k + 2] = ' ';
	}
	size_t rest = static_cast<size_t>(text + len - start);
	if (apart) {
		// Two calls, the stream held for both, so that the line still
		// stays whole.
		held_stream h(out);
		o.puts(name);
		o.put(start, rest);
	} else {
		o.put(start, rest);
	}
	if (o.bad || o.n > static_cast<size_t>(INT32_MAX))
		return -1;
	return static_cast<int>(o.n);
}

} // namespace

int front_show(const form_source &s, FILE *out, const char *name, const void *value)
{
	return print(out, name, value, s);
}

} // namespace valio

int vfpr(FILE *out, const char *name, const void *value, const char *spec)
{
	return valio::print(out, name, value, valio::text_source{spec});
}

// vfpr() for a variable of a known type and size (the VPR macro passes
// them): a specification whose code does not fit the variable gives the
// error line instead of reading the wrong width.  A text of any size is
// shown, since showing only reads it.  A specification that names no type
// is left to vfpr(), which reports it.
int vtpr(FILE *out, const char *name, const void *value, int8_t type, size_t size, const char *spec)
{
	using namespace valio;
	int8_t code = code_of(spec);
	bool text = code == VALIO_TEXT && type == VALIO_TEXT;
	if (code < 0)
		return vfpr(out, name, value, spec);
	if (text || fits_variable(code, type, size)) {
		// A text is read no further than its size: one without a NUL in
		// it is shown up to its size, from a copy that has one.  The kit
		// reads no more than TEXT_MAX characters of a text (one that long
		// never fits), so neither does the copy.
		size_t k = size < TEXT_MAX ? size : TEXT_MAX;
		if (code == VALIO_TEXT && value && !memchr(value, 0, k)) {
			char copy[TEXT_MAX + 1];
			memcpy(copy, value, k);
			copy[k] = 0;
			return vfpr(out, name, copy, spec);
		}
		return vfpr(out, name, value, spec);
	}
	if (out)
		fputs(VPR_ERROR, out);
	return -1;
}

void vpr(const char *name, const void *value, const char *spec)
{
	vfpr(stdout, name, value, spec);
}
