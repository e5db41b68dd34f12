#include <stdio.h>
#include <string.h>

#include "kit.h"
#include "valio.h"
#include "vout.h"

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
	vout o(out);
	o.puts(prompt ? prompt : "");
	o.put(" [", 2);
	int8_t code = vcf(out, spec);
	if (!unit)
		unit = "";
	const vrow *row = vrowof(code);
	if (!row || !value || vlen(spec, VSPEC + 1) > VSPEC || vlen(unit, VSPEC + 1) > VSPEC) {
		fputs("VIN ERROR\n", out);
		return -2;
	}
	char line[VLINE];
	bool ended = false;
	if (row->kind == vkind::text) {
		o.puts(static_cast<const char *>(value));
		o.put("] ? ", 4);
		fflush(out);
		size_t n = vline(in, line, sizeof line, &ended);
		if (n)
			memcpy(value, line, n + 1);
		return n ? 1 : ended ? EOF : 0;
	}

	vslot tmp;
	vdefault(&tmp, code, def);
	char text[VTEXT + 1];
	int len = vform(text, sizeof text, &tmp, spec, code);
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
	size_t n = vline(in, line, sizeof line, &ended);
	if (vscan(line, n, value, code))
		return 1;
	vdefault(value, code, def);
	return ended ? EOF : 0;
}
