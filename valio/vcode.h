// The classification behind cf(), as a constant expression, so that the
// typed front can check a specification while the program compiles.
#ifndef VALIO_VCODE_H
#define VALIO_VCODE_H

#include <stdint.h>

namespace valio {

// 0 char, 1 text, 2/3 int8/uint8, 4/5 int16/uint16, 6/7 int32/uint32,
// 8 float, 9 double; -1 or -3 when the text names no type.  Only whether a
// letter occurs counts, never where or how often, so one pass collects them.
constexpr int8_t vcode(const char *s) noexcept
{
	bool c = false, str = false, sgn = false, uns = false, real = false;
	bool shorter = false, longer = false;
	for (; s && *s; ++s) {
		switch (*s) {
		case 'c': c = true; break;
		case 's': str = true; break;
		case 'd':
		case 'i': sgn = true; break;
		case 'u': uns = true; break;
		case 'e':
		case 'E':
		case 'f':
		case 'F':
		case 'g':
		case 'G': real = true; break;
		case 'h': shorter = true; break;
		case 'l':
		case 'L': longer = true; break;
		default: break;
		}
	}
	if (c)
		return 0;
	if (str)
		return 1;
	int code = real ? 8 : uns ? 5 : sgn ? 4 : -1;
	if (shorter)
		code -= 2;
	if (longer) {
		if (code == 8)
			code = 9;
		else if (code >= 2 && code <= 6)
			code += 2;
		else if (code == -3)
			code = -1;
	}
	return static_cast<int8_t>(code);
}

} // namespace valio

#endif
