#include "internal/kit.h"

namespace valio {

// Appends a run of z zeros followed by the digits d[0, nd), with a
// separator before every group of three counted from the right when the
// type is grouped.  The zeros are the padding of a precision or of the "0"
// flag, and are grouped like any other digits.
static void run(text_buffer &b, size_t z, const char *d, size_t nd, bool group)
{
	size_t len = z + nd;
	size_t commas = group && len ? (len - 1) / 3 : 0;
	if (!b.room(len + commas))
		return;
	char *w = b.p + b.n;
	// Characters left before the next separator.
	size_t left = group ? (len % 3 ? len % 3 : 3) : len;
	for (size_t j = 0; j < len; ++j) {
		if (left == 0) {
			*w++ = ',';
			left = 3;
		}
		*w++ = j < z ? '0' : *d++;
		--left;
	}
	b.n += len + commas;
	b.p[b.n] = 0;
}

// The decimal digits of 0 to 99, two by two.
static const char pairs[] = "000102030405060708091011121314151617181920212223242526272829"
                            "303132333435363738394041424344454647484950515253545556575859"
                            "606162636465666768697071727374757677787980818283848586878889"
                            "90919293949596979899";

// Writes an integer as printf's d, i or u would under the caller's flags,
// width and precision, with the separators of its type.  The width counts
// the number before separators go in, so a separator widens the field.
void put_integer(text_buffer &b, const directive &d, const held_value &v)
{
	// Every integer of the kit's types has a magnitude below 2^32.
	bool neg = v.i < 0;
	uint32_t mag = static_cast<uint32_t>(neg ? 0 - static_cast<uint64_t>(v.i)
	                                         : static_cast<uint64_t>(v.i));
	char dig[12];
	char *end = dig + sizeof dig, *q = end;
	while (mag >= 100) {
		const char *two = pairs + static_cast<size_t>(mag % 100) * 2;
		*--q = two[1];
		*--q = two[0];
		mag /= 100;
	}
	// A precision of 0 writes no digit for the value 0.
	if (mag >= 10) {
		*--q = pairs[static_cast<size_t>(mag) * 2 + 1];
		*--q = pairs[static_cast<size_t>(mag) * 2];
	} else if (mag || !(d.hasprec && d.prec == 0)) {
		*--q = static_cast<char>('0' + mag);
	}
	size_t nd = static_cast<size_t>(end - q);
	char sign = 0;
	if (v.row->sign)
		sign = neg ? '-' : d.plus ? '+' : d.space ? ' ' : '\0';
	size_t signs = sign ? 1 : 0, z = 0;
	if (d.hasprec)
		z = d.prec > nd ? d.prec - nd : 0;
	else if (d.zero && !d.left && d.width > signs + nd)
		z = d.width - signs - nd;
	size_t total = signs + z + nd;
	size_t pad = d.width > total ? d.width - total : 0;
	if (!d.left)
		b.fill(' ', pad);
	if (sign)
		b.put(sign);
	run(b, z, q, nd, v.row->group);
	if (d.left)
		b.fill(' ', pad);
}

} // namespace valio
