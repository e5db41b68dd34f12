// Shows a number through vpr() as the specification's type, and gives what
// was written.
#ifndef TESTS_SHOW_H
#define TESTS_SHOW_H

#include <string>

#include "console.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "value.h"

// The number is stored as the type the specification names (see tv::put:
// give float rows as float literals, so the float is the nearest one).
inline std::string show(const char *name, double v, const char *spec)
{
	tv::Value value(valio::detail::code_of(spec), v);
	return Console::capture([&] { vpr(name, value.b, spec); });
}

inline std::string show(double v, const char *spec)
{
	return show("", v, spec);
}

#endif
