// SPDX-License-Identifier: MIT
// vin's conversion of arbitrary line bytes under every code, and its
// question under a prompt of any length against that of an empty one.  Input: one byte choosing
// the specification, eight bytes of default, then the line bytes.  The destination sits in a block
// of exactly its width, so that any write beyond it is caught.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "checked_calls.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "invariant.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio.h"
#include "valio/detail/codes.h"
#include "value.h"
#include "value/value.h"

static const char *const specs[] = {"c",  "s",  "hd", "hu", "d",  "u",   "ld", "lu",
                                    "f",  "e",  "E",  "g",  "G",  "F",   "lf", "le",
                                    "lE", "lg", "lG", "lF", "Lf", "%5d", "hi", "Lu"};

// The line through scan_line, against what the C library makes of short numbers.
static void scan(const char *line, size_t len, int8_t code)
{
	// vfin() copies a text itself: scan_line() is never asked for one.
	if (code == 1)
		return;
	size_t width = tv::width(code);
	unsigned char *dest = static_cast<unsigned char *>(malloc(width));
	memset(dest, 0xa5, width);
	bool ok = valio::scan_line(line, len, dest, code);
	if (!ok) {
		for (size_t i = 0; i < width; ++i)
			check(dest[i] == 0xa5, "a line without a value stores nothing");
		free(dest);
		return;
	}
	if (code == 0) {
		check(len > 0 && dest[0] == static_cast<unsigned char>(line[0]),
		      "a character is the line's first");
	} else {
		size_t i = 0;
		while (i < len && blank(line[i]))
			++i;
		size_t at = i;
		if (i < len && (line[i] == '-' || line[i] == '+'))
			++i;
		check(i < len && (digit(line[i]) || (code >= 8 && line[i] == '.')),
		      "a number starts with a digit or a point");
		size_t whole = 0;
		while (i + whole < len && digit(line[i + whole]))
			++whole;
		if (code >= 8) {
			check(!isnan(tv::realv(dest, code)), "no NaN is ever read");
		} else if (whole && whole <= 18) {
			char text[24];
			memcpy(text, line + at, i + whole - at);
			text[i + whole - at] = 0;
			uint32_t mask = width == 4 ? 0xffffffffu : (1u << (8 * width)) - 1;
			uint32_t want = static_cast<uint32_t>(strtoll(text, nullptr, 10)) & mask;
			uint32_t got = static_cast<uint32_t>(tv::integer(dest, code)) & mask;
			check(got == want, "an integer wraps to its low bits");
		}
	}
	free(dest);
}

// The bytes through read_line as lines of a file, against the lines they hold.
static void lines(const uint8_t *data, size_t size)
{
	if (size == 0)
		return;
	char *copy = static_cast<char *>(malloc(size));
	memcpy(copy, data, size);
	FILE *f = fmemopen(copy, size, "r");
	check(f != nullptr, "fmemopen");
	char buf[valio::detail::LINE_CAP];
	size_t at = 0;
	while (at < size) {
		const void *nl = memchr(copy + at, '\n', size - at);
		size_t want = nl ? static_cast<size_t>(static_cast<const char *>(nl) - copy) - at
		                 : size - at;
		valio::line_state state = valio::line_state::ended;
		size_t n = valio::read_line(f, buf, sizeof buf, &state);
		check(buf[n] == 0, "a line is terminated");
		if (want < valio::detail::LINE_CAP)
			check(n == want && memcmp(buf, copy + at, n) == 0 &&
			              state == valio::line_state::line,
			      "a short line whole");
		else
			check(n == 0 && state == valio::line_state::too_long,
			      "a long line refused whole");
		at += want + 1;
	}
	valio::line_state state = valio::line_state::line;
	check(valio::read_line(f, buf, sizeof buf, &state) == 0 && feof(f) &&
	              state == valio::line_state::ended,
	      "nothing after the end");
	fclose(f);
	free(copy);
}

// The whole of vfin, its input made of the bytes: each call stores the
// value its line holds, or the default, and says which: the line's value,
// an empty line (blanks alone under a number), a line without a value (a
// line too long among them), or the end of input.  Each call consumes
// exactly its line, and with stale set the stream's error indicator is set
// before each call, which changes nothing: afterwards it is clear, as the
// reads of a memory stream never fail, but where the end of input was seen
// before the call, which leaves both indicators.
static void ask(const uint8_t *data, size_t size, const char *spec, double def, bool unit,
                bool stale)
{
	int8_t code = valio::detail::code_of(spec);
	char *copy = static_cast<char *>(malloc(size + 1));
	memcpy(copy, data, size);
	FILE *f = fmemopen(copy, size, "r");
	check(f != nullptr, "fmemopen");
	size_t width = tv::width(code);
	char *dest = static_cast<char *>(calloc(width, 1));
	char *want = static_cast<char *>(calloc(width, 1));
	if (code == 1) {
		memcpy(dest, "abc", 4);
		memcpy(want, "abc", 4);
	}
	size_t at = 0;
	for (int i = 0; i < 3; ++i) {
		size_t n = 0;
		const char *line = copy + at;
		int result = VALIO_END;
		if (at < size) {
			const void *nl = memchr(line, '\n', size - at);
			n = nl ? static_cast<size_t>(static_cast<const char *>(nl) - line)
			       : size - at;
			at += n + 1;
			result = VALIO_EMPTY;
			for (size_t k = 0; k < n; ++k)
				if (code < 2 || !blank(line[k]))
					result = VALIO_INVALID;
			if (n >= valio::detail::LINE_CAP) {
				n = 0;
				result = VALIO_INVALID;
			}
		}
		if (code == 1) {
			if (n) {
				memcpy(want, line, n);
				want[n] = 0;
				result = VALIO_READ;
			}
		} else if (valio::scan_line(line, n, want, code)) {
			result = VALIO_READ;
		} else {
			valio::default_value(want, code, def);
		}
		bool ended = feof(f) != 0;
		if (stale) {
			fputc('x', f); // a write to a stream open for reading fails
			check(ferror(f) != 0, "the error indicator set");
		}
		int got = vfin(f, stdout, "Q", dest, spec, def, unit ? "mm" : "");
		check(ftell(f) == static_cast<long>(at < size ? at : size),
		      "each call consumes exactly one line");
		check(ferror(f) == 0 || (stale && ended),
		      "the error indicator tells this call's reads (at the end both are left)");
		check(memcmp(dest, want, code == 1 ? strnlen(want, width) + 1 : width) == 0,
		      "the line's value or the default is stored");
		check(got == result, "the result says what the line held");
	}
	fclose(f);
	free(want);
	free(dest);
	free(copy);
}

// One question on memory streams, by vfin under the prompt and under an
// empty one: the prompt is the bytes up to their first zero, of any length,
// and the bytes are the input.  The prompt, of whatever length, must only
// stand in front of the question: the rest of the bytes written, the
// result, the bytes stored and what is left of the input are those of the
// empty prompt.  (tests/output/stream_test.cpp checks fixed questions
// against the golden data of the piece-by-piece vfin of before.)
static void question(const uint8_t *data, size_t size, const char *spec, double def, bool unit)
{
	static const char unit63[] =
	        "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu";
	size_t plen = strnlen(reinterpret_cast<const char *>(data), size);
	char *prompt = static_cast<char *>(malloc(plen + 1));
	memcpy(prompt, data, plen);
	prompt[plen] = 0;
	// fmemopen cannot read an empty buffer everywhere: one byte, read first.
	char *bytes = static_cast<char *>(malloc(size + 1));
	memcpy(bytes + 1, data, size);
	size_t cap = plen + 4096;
	struct side {
		char *out;
		int result;
		char dest[64];
		long rest;
	} sides[2];
	for (int i = 0; i < 2; ++i) {
		side &s = sides[i];
		s.out = static_cast<char *>(calloc(cap, 1));
		memset(s.dest, 0x5a, sizeof s.dest);
		memcpy(s.dest, "abc", 4);
		FILE *in = fmemopen(bytes, size + 1, "r");
		FILE *out = fmemopen(s.out, cap, "w");
		check(in && out, "fmemopen");
		fgetc(in);
		s.result = vfin(in, out, i ? "" : prompt, s.dest, spec, def, unit ? unit63 : "");
		s.rest = ftell(in);
		fclose(in);
		fclose(out);
	}
	check(memcmp(sides[0].out, prompt, plen) == 0 &&
	              memcmp(sides[0].out + plen, sides[1].out, cap - plen) == 0,
	      "the question is the prompt and then the question of an empty prompt");
	check(sides[0].result == sides[1].result, "the result as under an empty prompt");
	check(memcmp(sides[0].dest, sides[1].dest, sizeof sides[0].dest) == 0,
	      "the value stored as under an empty prompt");
	check(sides[0].rest == sides[1].rest, "the input left as under an empty prompt");
	free(sides[0].out);
	free(sides[1].out);
	free(bytes);
	free(prompt);
}

// The checked calls on a variable of exactly its size: of the code's type,
// or for a few inputs another (-1 for one that has none); a text is a char
// array of 40 bytes or more, or for a few inputs fewer, holding the first
// bytes of the input and no NUL after them.  VIN does exactly what vtin
// does.  Where the variable fits, vtin does what vfin does, a text shown up
// to its size as vfin shows the same bytes ended by a NUL, and nothing is
// read or written beyond it; where it does not, the call is refused and
// reads and stores nothing.
static void checked(const uint8_t *data, size_t size, const char *spec, double def, bool unit)
{
	if (size == 0)
		return;
	int8_t code = valio::detail::code_of(spec);
	uint8_t pick = data[size - 1];
	int type = code >= 0 && pick % 8 ? code : static_cast<int>(pick % 11) - 1;
	size_t room = type == 1   ? (pick & 0x40 ? 1 + data[0] % (valio::detail::LINE_CAP - 1)
	                                         : valio::detail::LINE_CAP + data[0] % 64)
	              : type >= 0 ? tv::width(static_cast<int8_t>(type))
	                          : 8;
	bool fits = type == code && (type != 1 || room >= valio::detail::LINE_CAP);
	struct side {
		char out[2048];
		int result;
		long rest;
		char *var;
	} sides[3];
	int count = fits ? 3 : 2;
	for (int i = 0; i < count; ++i) {
		side &s = sides[i];
		memset(s.out, 0, sizeof s.out);
		// The reference, vfin, gets a text with a NUL after it.
		s.var = static_cast<char *>(calloc(room + (i == 2), 1));
		if (type == 1)
			memcpy(s.var, data, size < room ? size : room);
		else
			memset(s.var, 0x5a, room);
		char *copy = static_cast<char *>(malloc(size));
		memcpy(copy, data, size);
		FILE *in = fmemopen(copy, size, "r");
		FILE *out = fmemopen(s.out, sizeof s.out, "w");
		check(in && out, "fmemopen");
		const char *u = unit ? "mm" : "";
		s.result = i == 0 ? vtin(in, out, "T", s.var, static_cast<int8_t>(type), room, spec,
		                         def, u)
		           : i == 1 ? checked_ask(in, out, "T", s.var, type, room, spec, def, u)
		                    : vfin(in, out, "T", s.var, spec, def, u);
		s.rest = ftell(in);
		fclose(in);
		fclose(out);
		free(copy);
	}
	for (int i = 1; i < count; ++i) {
		const char *what = i == 1 ? "VIN as vtin"
		                          : "vtin as vfin for a variable that fits, a text up to "
		                            "its size";
		check(memcmp(sides[0].out, sides[i].out, sizeof sides[0].out) == 0 &&
		              sides[0].result == sides[i].result &&
		              sides[0].rest == sides[i].rest &&
		              memcmp(sides[0].var, sides[i].var, room) == 0,
		      what);
	}
	if (!fits) {
		bool kept = true;
		for (size_t k = 0; k < room; ++k)
			kept = kept && sides[0].var[k] == (type != 1  ? 0x5a
			                                   : k < size ? static_cast<char>(data[k])
			                                              : 0);
		check(sides[0].result == VALIO_REFUSED && sides[0].rest == 0 && kept &&
		              strcmp(sides[0].out, "T [VIN ERROR\n") == 0,
		      "a variable that does not fit refused, nothing read or stored");
	}
	for (int i = 0; i < count; ++i)
		free(sides[i].var);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	if (!freopen("/dev/null", "w", stdout))
		abort();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 9)
		return 0;
	const char *spec = specs[data[0] % (sizeof specs / sizeof *specs)];
	bool unit = data[0] & 0x80;
	double def;
	memcpy(&def, data + 1, sizeof def);
	data += 9;
	size -= 9;
	int8_t code = valio::detail::code_of(spec);
	scan(reinterpret_cast<const char *>(data), size, code);
	lines(data, size);
	ask(data, size, spec, def, unit, false);
	ask(data, size, spec, def, unit, true);
	checked(data, size, spec, def, unit);
	question(data, size, spec, def, unit);
	return 0;
}
