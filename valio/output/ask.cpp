#include <stdio.h>
#include <string.h>

#include "internal/kit.h"
#include "output/stream.h"
#include "valio.h"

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
	stream_out o(out);
	o.puts(prompt ? prompt : "");
	o.put(" [", 2);
	int8_t code = report_code(out, spec);
	if (!unit)
		unit = "";
	const code_row *row = row_of(code);
	if (!row || !value || too_long(spec) || too_long(unit)) {
		fputs("VIN ERROR\n", out);
		return -2;
	}
	char line[LINE_CAP];
	bool ended = false;
	if (row->kind == value_kind::text) {
		o.puts(static_cast<const char *>(value));
		o.put("] ? ", 4);
		fflush(out);
		size_t n = read_line(in, line, sizeof line, &ended);
		if (n)
			memcpy(value, line, n + 1);
		return n ? 1 : ended ? EOF : 0;
	}

	value_slot tmp;
	default_value(&tmp, code, def);
	char text[TEXT_MAX + 1];
	int len = line_of(text, sizeof text, &tmp, spec, code);
	if (len < 0) {
		fputs("VIN ERROR\n", out);
		return -2;
	}
	o.put(text, static_cast<size_t>(len));
	if (*unit) {
		o.put(" ", 1);
		o.puts(unit);
	}
	o.put("] ? ", 4);
	fflush(out);
	size_t n = read_line(in, line, sizeof line, &ended);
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
