// vin's conversion of arbitrary line bytes under every code, and its
// question against the piece-by-piece reference.  Input: one byte choosing
// the specification, eight bytes of default, then the line bytes.  The destination sits in a block
// of exactly its width, so that any write beyond it is caught.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ask_ref.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "invariant.h"
#include "read/read.h"
#include "spec/spec.h"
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
// line too long among them), or the end of input.
static void ask(const uint8_t *data, size_t size, const char *spec, double def, bool unit)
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
		int got = vfin(f, stdout, "Q", dest, spec, def, unit ? "mm" : "");
		check(memcmp(dest, want, code == 1 ? strnlen(want, width) + 1 : width) == 0,
		      "the line's value or the default is stored");
		check(got == result, "the result says what the line held");
	}
	fclose(f);
	free(want);
	free(dest);
	free(copy);
}

// One question on memory streams, by vfin and by the piece-by-piece
// reference: the prompt is the bytes up to their first zero, of any length,
// and the bytes are the input.  Both must write, return, store and leave
// of the input exactly the same.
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
		s.result = (i ? ask_piece_by_piece : vfin)(in, out, prompt, s.dest, spec, def,
		                                           unit ? unit63 : "");
		s.rest = ftell(in);
		fclose(in);
		fclose(out);
	}
	check(memcmp(sides[0].out, sides[1].out, cap) == 0, "the question as piece by piece");
	check(sides[0].result == sides[1].result, "the result as piece by piece");
	check(memcmp(sides[0].dest, sides[1].dest, sizeof sides[0].dest) == 0,
	      "the value stored as piece by piece");
	check(sides[0].rest == sides[1].rest, "the input left as piece by piece");
	free(sides[0].out);
	free(sides[1].out);
	free(bytes);
	free(prompt);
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
	ask(data, size, spec, def, unit);
	question(data, size, spec, def, unit);
	return 0;
}
