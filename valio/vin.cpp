#include <stdio.h>
#include <string.h>

#include "kit.h"
#include "valio.h"

void vin(const char *prompt, void *value, const char *spec, double def, const char *unit)
{
	using namespace valio;
	fputs(prompt ? prompt : "", stdout);
	fputs(" [", stdout);
	int8_t code = cf(spec);
	if (!unit)
		unit = "";
	if (code < 0 || code > 9 || !value || strnlen(spec, VSPEC + 1) > VSPEC ||
	    strnlen(unit, VSPEC + 1) > VSPEC) {
		puts("VIN ERROR");
		return;
	}
	char line[VLINE];
	if (code == 1) {
		fputs(static_cast<const char *>(value), stdout);
		fputs("] ? ", stdout);
		fflush(stdout);
		size_t n = vline(stdin, line, sizeof line);
		if (n)
			memcpy(value, line, n + 1);
		return;
	}

	union {
		double d;
		float f;
		uint32_t u;
		char c[8];
	} tmp;
	vdefault(&tmp, code, def);
	char text[VTEXT];
	int len = vtext(text, sizeof text, &tmp, spec, code);
	if (len < 0) {
		puts("VIN ERROR");
		return;
	}
	vshow(text, static_cast<size_t>(len), spec);
	if (*unit) {
		putchar(' ');
		fputs(unit, stdout);
	}
	fputs("] ? ", stdout);
	fflush(stdout);
	size_t n = vline(stdin, line, sizeof line);
	if (!vscan(line, n, value, code))
		memcpy(value, &tmp, vsize(code));
}
