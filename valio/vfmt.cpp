#include "kit.h"
#include "valio.h"

// The bytes vpr() would write, into buf: the name and " = " (nothing for an
// empty name), the value, the line end.  Classified without cf(), so that
// nothing reaches any stream.
int vfmt(char *buf, size_t cap, const char *name, const void *value, const char *spec)
{
	using namespace valio;
	if (!buf || cap == 0)
		return -1;
	vbuf b(buf, cap);
	if (name && *name) {
		b.puts(name);
		b.put(" = ", 3);
	}
	int len = -1;
	if (b.ok())
		len = vform(buf + b.n, cap - b.n, value, spec, vcode(spec));
	if (len < 0 || static_cast<size_t>(len) > static_cast<size_t>(INT32_MAX) - b.n) {
		buf[0] = 0;
		return -1;
	}
	return static_cast<int>(b.n) + len;
}
