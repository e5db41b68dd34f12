#include <stdio.h>
#include <string.h>

#include "internal/kit.h"
#include "output/stream.h"
#include "valio.h"

namespace valio {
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
int refuse(question &q, FILE *out, const char *spec)
{
	q.send();
	report_code(out, spec);
	fputs("VIN ERROR\n", out);
	return -2;
}

// The question goes out and is on the screen before the line is read.
size_t answer(question &q, FILE *in, FILE *out, char *line, bool *ended)
{
	q.put("] ? ", 4);
	q.send();
	fflush(out);
	return read_line(in, line, LINE_CAP, ended);
}

} // namespace
} // namespace valio

// vin() on given streams.  Every line goes to out, which is flushed before
// in is read.  1: the line gave the value; 0: it held none and the default
// was stored; EOF: input ended or failed before any character, the default
// stored; -2: refused with the error line, nothing read or stored.
int vfin(FILE *in, FILE *out, const char *prompt, void *value, const char *spec, double def,
         const char *unit)
{
	using namespace valio;
	if (!in || !out)
		return -2;
	question q(out);
	q.puts(prompt ? prompt : "");
	q.put(" [", 2);
	int8_t code = code_of(spec);
	if (!unit)
		unit = "";
	const code_row *row = row_of(code);
	if (!row || !value || bounded_length(spec, SPEC_MAX + 1) > SPEC_MAX ||
	    bounded_length(unit, SPEC_MAX + 1) > SPEC_MAX)
		return refuse(q, out, spec);
	char line[LINE_CAP];
	bool ended = false;
	if (row->kind == value_kind::text) {
		char *text = static_cast<char *>(value);
		q.puts(text);
		size_t n = answer(q, in, out, line, &ended);
		if (n)
			memcpy(text, line, n + 1);
		return n ? 1 : ended ? EOF : 0;
	}

	value_slot tmp;
	default_value(&tmp, code, def);
	int len = line_of(q.room(TEXT_MAX + 1), TEXT_MAX + 1, &tmp, spec, code);
	if (len < 0)
		return refuse(q, out, spec);
	q.add(static_cast<size_t>(len));
	if (*unit) {
		q.put(" ", 1);
		q.puts(unit);
	}
	size_t n = answer(q, in, out, line, &ended);
	if (scan_line(line, n, value, code))
		return 1;
	default_value(value, code, def);
	return ended ? EOF : 0;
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
	if (code < 0 || fits_variable(code, type, size))
		return vfin(in, out, prompt, value, spec, def, unit);
	if (out) {
		fputs(prompt ? prompt : "", out);
		fputs(" [VIN ERROR\n", out);
	}
	return -2;
}

void vin(const char *prompt, void *value, const char *spec, double def, const char *unit)
{
	vfin(stdin, stdout, prompt, value, spec, def, unit);
}
