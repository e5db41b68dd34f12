#include "kit.h"

namespace valio {

// The number of decimals vpr shows a real with: the smallest precision
// from 0 to 9 at which the value written under the specification's real
// letter reads back within 1e-9 of itself, or 10.
int vdec(const void *value, const char *spec)
{
	const char *r = spec ? vany(spec, "eEfFgG") : nullptr;
	if (!value || !r)
		return 0;
	// A float under code 8, a double under any other.
	vtype t = vcode(spec) == static_cast<int8_t>(vtype::f32) ? vtype::f32 : vtype::f64;
	char buf[VDECBUF];
	int p = vfewest(buf, sizeof buf, vload(value, static_cast<int8_t>(t)).r, t == vtype::f32,
	                *r);
	return p < 0 ? 0 : p;
}

} // namespace valio
