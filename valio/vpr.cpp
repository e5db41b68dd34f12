#include <stdio.h>
#include <string.h>

#include "kit.h"
#include "valio.h"

namespace valio {

// Writes a text to standard output.  Everything the kit writes goes through
// fwrite, the one output routine it then needs from the C library.
void vput(const char *s)
{
	fwrite(s, 1, vlen(s, static_cast<size_t>(-1)), stdout);
}

// Writes a value text, and the line end that the specification asks for
// when the text does not already hold it.
void vshow(const char *text, size_t len, const char *spec)
{
	fwrite(text, 1, len, stdout);
	if (vchr(spec, '\n') && !vhas(text, len, '\n'))
		vput("\n");
}

} // namespace valio

void vpr(const char *name, const void *value, const char *spec)
{
	int8_t code = cf(spec);
	char text[valio::VTEXT];
	int len = valio::vtext(text, sizeof text, value, spec, code);
	if (len < 0) {
		puts("vpr ERROR");
		return;
	}
	if (name && *name) {
		valio::vput(name);
		valio::vput(" = ");
	}
	valio::vshow(text, static_cast<size_t>(len), spec);
}
