#include <stdio.h>
#include <string.h>

#include "kit.h"
#include "valio.h"

void vin(const char *prompt, void *value, const char *spec, double def, const char *unit)
{
	using namespace valio;
	vput(prompt ? prompt : "");
	vput(" [");
	int8_t code = cf(spec);
	if (!unit)
		unit = "";
	if (code < 0 || code > 9 || !value || vlen(spec, VSPEC + 1) > VSPEC ||
	    vlen(unit, VSPEC + 1) > VSPEC) {
		puts("VIN ERROR");
		return;
	}
	char line[VLINE];
	if (code == 1) {
		vput(static_cast<const char *>(value));
		vput("] ? ");
		fflush(stdout);
		size_t n = vline(stdin, line, sizeof line);
		if (n)
			memcpy(value, line, n + 1);
		return;
	}

	vslot tmp;
	vdefault(&tmp, code, def);
	char text[VTEXT];
	int len = vtext(text, sizeof text, &tmp, spec, code);
	if (len < 0) {
		puts("VIN ERROR");
		return;
	}
	vshow(text, static_cast<size_t>(len), spec);
	if (*unit) {
		vput(" ");
		vput(unit);
	}
	vput("] ? ");
	fflush(stdout);
	size_t n = vline(stdin, line, sizeof line);
	if (!vscan(line, n, value, code))
		vdefault(value, code, def);
}
