#include <stdint.h>
#include <stdio.h>

#include "kit.h"
#include "valio.h"
#include "vout.h"

// vpr() on a given stream, with the count of bytes written, or -1 after the
// error line or when a write failed (the stream's error indicator is set).
int vfpr(FILE *out, const char *name, const void *value, const char *spec)
{
	using namespace valio;
	if (!out)
		return -1;
	int8_t code = vcf(out, spec);
	char text[VTEXT + 1];
	int len = vform(text, sizeof text, value, spec, code);
	if (len < 0) {
		fputs("vpr ERROR\n", out);
		return -1;
	}
	vout o(out);
	if (name && *name) {
		o.puts(name);
		o.put(" = ", 3);
	}
	o.put(text, static_cast<size_t>(len));
	if (o.bad || ferror(out) || o.n > static_cast<size_t>(INT32_MAX))
		return -1;
	return static_cast<int>(o.n);
}
