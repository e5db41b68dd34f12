// SPDX-License-Identifier: MIT
#include "value/value.h"

namespace valio {

using detail::code_row;
using detail::code_rows;
using detail::value_kind;

// The low 32 bits of the integer that x truncates to.  Beyond the 64-bit
// range fmod, which is exact, keeps those bits; infinities and NaN give 0.
static uint32_t low_bits(double x)
{
	if (!__builtin_isfinite(x))
		return 0;
	if (__builtin_fabs(x) >= 0x1p63)
		x = __builtin_fmod(x, 0x1p32);
	return static_cast<uint32_t>(static_cast<int64_t>(x));
}

// The default in the type of the code, stored at tmp: integers truncated
// toward zero and cut to their width, a float rounded to nearest, a double
// unchanged.  A text has no default of its own.  The code names a type:
// vfin() refuses the others before it asks.  The rounded float goes back to
// double by its bits: the machine's widening drops a NaN's sign and payload
// on some processors (RISC-V, MIPS).
void default_value(void *tmp, int8_t code, double def)
{
	const code_row *w = &code_rows[code];
	if (w->kind == value_kind::real)
		store_value(tmp, *w, 0, w->size == 4 ? to_double(to_float(def)) : def);
	else
		store_value(tmp, *w, low_bits(def), 0);
}

} // namespace valio
