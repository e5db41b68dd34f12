// SPDX-License-Identifier: MIT
#include <stdio.h>
#include <string.h>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "output/source.h"
#include "output/stream.h"
#include "read/read.h"
#include "text/text.h"
#include "valio.h"
#include "value/value.h"

namespace valio {

using detail::bounded_length;
using detail::code_of;
using detail::code_row;
using detail::LINE_CAP;
using detail::row_of;
using detail::SPEC_MAX;
using detail::TEXT_MAX;
using detail::too_long;
using detail::value_kind;
namespace {

// A question is gathered and handed to the stream in one call: the prompt,
// " [", the default's text, a blank and the unit when there is one, "] ? ".
// The buffer holds a prompt of up to PROMPT_ROOM characters, the longest
// text of a value and the longest unit; a longer prompt goes out ahead of
// the rest.
constexpr size_t PROMPT_ROOM = 128;
constexpr size_t QUESTION_CAP = PROMPT_ROOM + 2 + (TEXT_MAX + 1) + 1 + SPEC_MAX + 4;
using question = gathered_out<QUESTION_CAP>;

// The refusal: what is gathered of the question, "cf ERROR" when the
// specification names no type, and the error line.
template <typename Source> int refuse(question &q, FILE *out, const Source &spec)
{
	q.send();
	spec.report(out);
	fputs(VIN_ERROR + 2, out);
	return VALIO_REFUSED;
}

// The question goes out and is on the screen before the line is read.
size_t answer(question &q, FILE *in, FILE *out, char *line, line_state *state)
{
	q.put("] ? ", 4);
	{
		held_stream h(out);
		q.send(h);
		h.flush();
	}
	return read_line(in, line, LINE_CAP, state);
}

// The result for a read that gave no value, the default being stored:
// VALIO_END when input ended before any character; VALIO_INVALID for a
// line too long, or one that holds more than blanks (only a number's line
// can: a character's or a text's line that is not empty is its value);
// VALIO_EMPTY for an empty line, which asks to keep the default.
int no_value(line_state state, const char *line, size_t n)
{
	if (state == line_state::ended)
		return VALIO_END;
	if (state == line_state::too_long)
		return VALIO_INVALID;
	for (size_t i = 0; i < n; ++i)
		if (!is_blank(line[i]))
			return VALIO_INVALID;
	return VALIO_EMPTY;
}

// vin() on given streams.  Every line goes to out, which is flushed before
// in is read.  The result is one of enum valio_answer: the line gave the
// value; it was empty, held no value of the type, or input ended, and the
// default was stored; or the call was refused with the error line, and
// nothing was read or stored.  A text is read no further than size bytes
// (vtin() knows the variable's size): one without a NUL in them is shown up
// to its size.
template <typename Source>
int ask(FILE *in, FILE *out, const char *prompt, void *value, const Source &spec, double def,
        const char *unit, size_t size = static_cast<size_t>(-1))
{
	if (!in || !out)
		return VALIO_REFUSED;
	question q(out);
	q.puts(prompt ? prompt : "");
	q.put(" [", 2);
	int8_t code = spec.code();
	if (!unit)
		unit = "";
	const code_row *row = row_of(code);
	if (!row || !value || spec.overlong() || too_long(unit))
		return refuse(q, out, spec);
	char line[LINE_CAP];
	line_state state = line_state::line;
	if (row->kind == value_kind::text) {
		char *text = static_cast<char *>(value);
		const char *shown = text;
		for (size_t k = bounded_length(text, size); k;) {
			size_t piece = k < QUESTION_CAP ? k : QUESTION_CAP;
			q.put(shown, piece);
			shown += piece;
			k -= piece;
		}
		size_t n = answer(q, in, out, line, &state);
		if (!n)
			return no_value(state, line, n);
		memcpy(text, line, n + 1);
		return VALIO_READ;
	}

	value_slot tmp;
	default_value(&tmp, code, def);
	// The default's text as vfmt() writes it, the short way where there
	// is one; the code it finds on the way is code.
	int8_t shown;
	int len = spec.classify_line(q.room(TEXT_MAX + 1), TEXT_MAX + 1, &tmp, &shown);
	if (len < 0)
		return refuse(q, out, spec);
	q.add(static_cast<size_t>(len));
	if (*unit) {
		q.put(" ", 1);
		q.puts(unit);
	}
	size_t n = answer(q, in, out, line, &state);
	if (scan_line(line, n, value, code))
		return VALIO_READ;
	default_value(value, code, def);
	return no_value(state, line, n);
}

} // namespace

int front_ask(const form_source &s, FILE *in, FILE *out, const char *prompt, void *value,
              double def, const char *unit)
{
	return ask(in, out, prompt, value, s, def, unit);
}

} // namespace valio

int vfin(FILE *in, FILE *out, const char *prompt, void *value, const char *spec, double def,
         const char *unit)
{
	return valio::ask(in, out, prompt, value, valio::text_source{spec}, def, unit);
}

// vfin() for a variable of a known type and size (the VIN macro passes
// them): a specification whose code does not fit the variable is refused
// like any other unusable one, before anything is read or stored.  A
// specification that names no type is left to vfin(), which reports it.
int vtin(FILE *in, FILE *out, const char *prompt, void *value, int8_t type, size_t size,
         const char *spec, double def, const char *unit)
{
	using namespace valio;
	int8_t code = code_of(spec);
	if (code < 0)
		return vfin(in, out, prompt, value, spec, def, unit);
	if (fits_variable(code, type, size))
		return ask(in, out, prompt, value, text_source{spec}, def, unit, size);
	if (out) {
		fputs(prompt ? prompt : "", out);
		fputs(VIN_ERROR, out);
	}
	return VALIO_REFUSED;
}

void vin(const char *prompt, void *value, const char *spec, double def, const char *unit)
{
	vfin(stdin, stdout, prompt, value, spec, def, unit);
}
