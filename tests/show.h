// Shows a number through vpr() as the specification's type, and gives what
// was written.
#ifndef TESTS_SHOW_H
#define TESTS_SHOW_H

#include <stdint.h>
#include <string.h>

#include <string>

#include "console.h"
#include "kit.h"
#include "valio/valio.h"
#include "vcode.h"

// The number is stored in a variable of the type the specification names:
// integers and characters truncated and cut to their width, a float rounded
// (give float rows as float literals, so the float is the nearest one).
inline std::string show(const char *name, double v, const char *spec)
{
	valio::vslot slot;
	memset(&slot, 0, sizeof slot);
	int64_t i = 0;
	int8_t code = valio::vcode(spec);
	if (code >= 0 && code <= 7)
		i = static_cast<int64_t>(v);
	switch (code) {
	case 0: slot.c = static_cast<char>(i); break;
	case 2: slot.i8 = static_cast<int8_t>(i); break;
	case 3: slot.u8 = static_cast<uint8_t>(i); break;
	case 4: slot.i16 = static_cast<int16_t>(i); break;
	case 5: slot.u16 = static_cast<uint16_t>(i); break;
	case 6: slot.i32 = static_cast<int32_t>(i); break;
	case 7: slot.u32 = static_cast<uint32_t>(i); break;
	case 8: slot.f = static_cast<float>(v); break;
	default: slot.d = v; break;
	}
	return Console::capture([&] { vpr(name, &slot, spec); });
}

inline std::string show(double v, const char *spec)
{
	return show("", v, spec);
}

#endif
