#include <stdint.h>
#include <stdio.h>

#include "digits/buffer.h"
#include "output/source.h"
#include "output/stream.h"
#include "spec/spec.h"
#include "text/text.h"
#include "valio.h"

namespace valio {

using detail::code_of;
using detail::TEXT_MAX;
namespace {

// vpr() on a given stream, with the count of bytes written, or -1 after the
// error line or when a write failed (the stream's error indicator is set).
template <typename Source>
[[gnu::always_inline]] inline int print(FILE *out, const char *name, const void *value,
                                        const Source &spec)
{
	if (!out)
		return -1;
	char text[TEXT_MAX + 1];
	int8_t code;
	int len = spec.classify_line(text, sizeof text, value, &code);
	// As cf() reports it, before anything else is written.
	report(out, code);
	if (len < 0) {
		fputs(VPR_ERROR, out);
		return -1;
	}
	stream_out o(out);
	if (name && *name) {
		o.puts(name);
		o.put(" = ", 3);
	}
	o.put(text, static_cast<size_t>(len));
	if (o.bad || ferror(out) || o.n > static_cast<size_t>(INT32_MAX))
		return -1;
	return static_cast<int>(o.n);
}

} // namespace

int front_show(const form_source &s, FILE *out, const char *name, const void *value)
{
	return print(out, name, value, s);
}

} // namespace valio

int vfpr(FILE *out, const char *name, const void *value, const char *spec)
{
	return valio::print(out, name, value, valio::text_source{spec});
}

// vfpr() for a variable of a known type and size (the VPR macro passes
// them): a specification whose code does not fit the variable gives the
// error line instead of reading the wrong width.  A specification that
// names no type is left to vfpr(), which reports it.
int vtpr(FILE *out, const char *name, const void *value, int8_t type, size_t size, const char *spec)
{
	using namespace valio;
	int8_t code = code_of(spec);
	if (code < 0 || fits_variable(code, type, size))
		return vfpr(out, name, value, spec);
	if (out)
		fputs(VPR_ERROR, out);
	return -1;
}

void vpr(const char *name, const void *value, const char *spec)
{
	vfpr(stdout, name, value, spec);
}
