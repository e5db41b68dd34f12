// SPDX-License-Identifier: MIT
#include "digits/buffer.h"
#include "output/source.h"
#include "valio.h"

namespace valio {
namespace {

using detail::TEXT_MAX;

// vfmt() with a name: the name and " = ", then the line after them as
// vfmt() writes it without one, in the room that is left.
template <typename Source>
[[gnu::noinline]] int named_line(char *buf, size_t cap, const char *name, const void *value,
                                 const Source &spec)
{
	text_buffer b(buf, cap);
	b.puts(name);
	b.put(" = ", 3);
	if (!b.ok()) {
		buf[0] = 0;
		return -1;
	}
	int8_t code;
	int len = spec.classify_line(buf + b.n, cap - b.n, value, &code);
	if (len < 0 || b.n + static_cast<size_t>(len) > static_cast<size_t>(INT32_MAX)) {
		buf[0] = 0;
		return -1;
	}
	return static_cast<int>(b.n + static_cast<size_t>(len));
}

// vfmt(NULL, 0, ...): the length of the text that vpr() would write, as
// snprintf gives it, so that a buffer of one more byte takes it.  The line
// is written into a buffer of vpr's size, and the name is only counted.
template <typename Source>
[[gnu::noinline]] int measure(const char *name, const void *value, const Source &spec)
{
	char text[TEXT_MAX + 1];
	int8_t code;
	int len = spec.classify_line(text, sizeof text, value, &code);
	if (len < 0)
		return -1;
	size_t n = static_cast<size_t>(len);
	if (name && *name)
		n += __builtin_strlen(name) + 3;
	return n > static_cast<size_t>(INT32_MAX) ? -1 : static_cast<int>(n);
}

// vfmt() of every other call than a line without a name into a buffer:
// the length alone, a refusal of a buffer without room, or a line after a
// name.  Apart, and given the specification by value, so that the common
// call reaches it with a jump and needs no frame of its own.
template <typename Source>
[[gnu::noinline]] int format_other(char *buf, size_t cap, const char *name, const void *value,
                                   Source spec)
{
	if (!buf && cap == 0)
		return measure(name, value, spec);
	if (!buf || cap == 0)
		return -1;
	return named_line(buf, cap, name, value, spec);
}

// The bytes vpr() would write, into buf: the name and " = " (nothing for an
// empty name), the value, the line end.  The line is written in place after
// the name: it gets at most TEXT_MAX characters and its terminator, as in
// vpr's buffer, or less where buf has less room, which refuses exactly what
// does not fit buf whole.  Classified without cf(), so that nothing reaches
// any stream.  Every way that refuses leaves buf empty.  No buffer and no
// room asks for the length alone.
template <typename Source>
[[gnu::always_inline]] inline int format(char *buf, size_t cap, const char *name, const void *value,
                                         const Source &spec)
{
	if (!buf || cap == 0 || (name && *name))
		return format_other(buf, cap, name, value, spec);
	// The line's text gets TEXT_MAX characters at most whatever the room,
	// so that a larger buffer is the same as vpr's.
	int8_t code;
	return spec.classify_line(buf, cap, value, &code);
}

} // namespace

int front_format(const form_source &s, char *buf, size_t cap, const char *name, const void *value)
{
	return format(buf, cap, name, value, s);
}

} // namespace valio

int vfmt(char *buf, size_t cap, const char *name, const void *value, const char *spec)
{
	return valio::format(buf, cap, name, value, valio::text_source{spec});
}
