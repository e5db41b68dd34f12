#include <math.h>
#include <string.h>

#include "kit.h"

namespace valio {

// The low 32 bits of the integer that x truncates to.  Beyond the 64-bit
// range fmod, which is exact, keeps those bits; infinities and NaN give 0.
uint32_t vlow(double x)
{
	if (!isfinite(x))
		return 0;
	if (fabs(x) >= 0x1p63)
		x = fmod(x, 0x1p32);
	return static_cast<uint32_t>(static_cast<int64_t>(x));
}

size_t vsize(int8_t code)
{
	static const unsigned char size[] = {1, 0, 1, 1, 2, 2, 4, 4, 4, 8};
	return code >= 0 && code <= 9 ? size[code] : 0;
}

// The default in the type of the code: integers truncated toward zero and
// cut to their width, a float rounded to nearest, a double unchanged.
void vdefault(void *tmp, int8_t code, double def)
{
	uint32_t low = vlow(def);
	uint8_t b = static_cast<uint8_t>(low);
	uint16_t h = static_cast<uint16_t>(low);
	float f = vfloat(def);
	switch (code) {
	case 0:
	case 2:
	case 3: memcpy(tmp, &b, 1); break;
	case 4:
	case 5: memcpy(tmp, &h, 2); break;
	case 6:
	case 7: memcpy(tmp, &low, 4); break;
	case 8: memcpy(tmp, &f, 4); break;
	case 9: memcpy(tmp, &def, 8); break;
	default: break;
	}
}

} // namespace valio
