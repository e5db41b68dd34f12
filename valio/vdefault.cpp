#include <math.h>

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

// The default in the type of the code, stored at tmp: integers truncated
// toward zero and cut to their width, a float rounded to nearest, a double
// unchanged.  A text has no default of its own.
void vdefault(void *tmp, int8_t code, double def)
{
	vval v{vrowof(code), 0, 0, nullptr};
	if (!v.row)
		return;
	if (v.row->kind == vkind::real)
		v.r = v.row->size == 4 ? vfloat(def) : def;
	else
		v.i = vlow(def);
	vstore(tmp, v);
}

} // namespace valio
