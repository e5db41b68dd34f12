#include "internal/kit.h"
#include "valio.h"

// The bytes vpr() would write, into buf: the name and " = " (nothing for an
// empty name), the value, the line end.  The value is built in a buffer of
// vpr's size first, since engineering notation needs room beyond the text
// it ends with.  Classified without cf(), so that nothing reaches any
// stream.
int vfmt(char *buf, size_t cap, const char *name, const void *value, const char *spec)
{
	using namespace valio;
	if (!buf || cap == 0)
		return -1;
	char text[TEXT_MAX + 1];
	int len = line_of(text, sizeof text, value, spec, code_of(spec));
	text_buffer b(buf, cap);
	if (name && *name) {
		b.puts(name);
		b.put(" = ", 3);
	}
	if (len >= 0)
		b.put(text, static_cast<size_t>(len));
	if (len < 0 || !b.ok() || b.n > static_cast<size_t>(INT32_MAX)) {
		buf[0] = 0;
		return -1;
	}
	return static_cast<int>(b.n);
}
