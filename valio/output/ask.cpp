#include <stdio.h>
#include <string.h>

#include "internal/kit.h"
#include "output/stream.h"
#include "valio.h"

// The result for a read that gave no value, the default being stored:
// VALIO_END when input ended before any character; VALIO_INVALID for a
// line too long, or one that holds more than blanks (only a number's line
// can: a character's or a text's line that is not empty is its value);
// VALIO_EMPTY for an empty line, which asks to keep the default.
static int no_value(valio::line_state state, const char *line, size_t n)
{
	if (state == valio::line_state::ended)
		return VALIO_END;
	if (state == valio::line_state::too_long)
		return VALIO_INVALID;
	for (size_t i = 0; i < n; ++i)
		if (!valio::is_blank(line[i]))
			return VALIO_INVALID;
	return VALIO_EMPTY;
}

// vin() on given streams.  Every line goes to out, which is flushed before
// in is read.  The result is one of enum valio_answer: the line gave the
// value; it was empty, held no value of the type, or input ended, and the
// default was stored; or the call was refused with the error line, and
// nothing was read or stored.
int vfin(FILE *in, FILE *out, const char *prompt, void *value, const char *spec, double def,
         const char *unit)
{
	using namespace valio;
	if (!in || !out)
		return VALIO_REFUSED;
	stream_out o(out);
	o.puts(prompt ? prompt : "");
	o.put(" [", 2);
	int8_t code = report_code(out, spec);
	if (!unit)
		unit = "";
	const code_row *row = row_of(code);
	if (!row || !value || too_long(spec) || too_long(unit)) {
		fputs("VIN ERROR\n", out);
		return VALIO_REFUSED;
	}
	char line[LINE_CAP];
	line_state state = line_state::line;
	if (row->kind == value_kind::text) {
		o.puts(static_cast<const char *>(value));
		o.put("] ? ", 4);
		fflush(out);
		size_t n = read_line(in, line, sizeof line, &state);
		if (!n)
			return no_value(state, line, n);
		memcpy(value, line, n + 1);
		return VALIO_READ;
	}

	value_slot tmp;
	default_value(&tmp, code, def);
	char text[TEXT_MAX + 1];
	int len = line_of(text, sizeof text, &tmp, spec, code);
	if (len < 0) {
		fputs("VIN ERROR\n", out);
		return VALIO_REFUSED;
	}
	o.put(text, static_cast<size_t>(len));
	if (*unit) {
		o.put(" ", 1);
		o.puts(unit);
	}
	o.put("] ? ", 4);
	fflush(out);
	size_t n = read_line(in, line, sizeof line, &state);
	if (scan_line(line, n, value, code))
		return VALIO_READ;
	default_value(value, code, def);
	return no_value(state, line, n);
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
	return VALIO_REFUSED;
}

void vin(const char *prompt, void *value, const char *spec, double def, const char *unit)
{
	vfin(stdin, stdout, prompt, value, spec, def, unit);
}
