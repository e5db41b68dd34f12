#include "kit.h"

namespace valio {

template <class T> static void put(void *dest, T v)
{
	__builtin_memcpy(dest, &v, sizeof v);
}

// Writes the value at the destination, exactly as wide as its type: an
// integer's low 8, 16 or 32 bits, a real as a float or a double.  A real
// bound for a float is already a float's value, so the narrowing is exact.
void vstore(void *dest, const vval &v)
{
	if (!v.row)
		return;
	const vrow &w = *v.row;
	uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(v.i));
	switch (w.kind) {
	case vkind::text: break;
	case vkind::real:
		if (w.size == 4)
			put(dest, static_cast<float>(v.r));
		else
			put(dest, v.r);
		break;
	case vkind::chr:
	case vkind::integer:
		switch (w.size) {
		case 1: put(dest, static_cast<uint8_t>(low)); break;
		case 2: put(dest, static_cast<uint16_t>(low)); break;
		default: put(dest, low); break;
		}
		break;
	}
}

} // namespace valio
