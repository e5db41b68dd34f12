#include "kit.h"

namespace valio {

// Appends a run of z zeros followed by the digits d[0, nd), with a
// separator before every group of three counted from the right when the
// type is grouped.  The zeros are the padding of a precision or of the "0"
// flag, and are grouped like any other digits.
static void run(vbuf &b, size_t z, const char *d, size_t nd, bool group)
{
	size_t len = z + nd, at = 0;
	// k more characters of the run, from position at.
	auto emit = [&](size_t k) {
		if (at < z) {
			size_t m = k < z - at ? k : z - at;
			b.fill('0', m);
			at += m;
			k -= m;
		}
		b.put(d + (at - z), k);
		at += k;
	};
	if (!group) {
		emit(len);
		return;
	}
	emit(len % 3 ? len % 3 : len < 3 ? len : 3);
	while (at < len && b.ok()) {
		b.put(',');
		emit(3);
	}
}

// Writes an integer as printf's d, i or u would under the caller's flags,
// width and precision, with the separators of its type.  The width counts
// the number before separators go in, so a separator widens the field.
void vint(vbuf &b, const vdir &d, const vval &v)
{
	bool neg = v.i < 0;
	uint64_t mag = neg ? 0 - static_cast<uint64_t>(v.i) : static_cast<uint64_t>(v.i);
	char dig[20];
	char *end = dig + sizeof dig, *q = end;
	// A precision of 0 writes no digit for the value 0.
	if (!(d.hasprec && d.prec == 0 && mag == 0)) {
		do {
			*--q = static_cast<char>('0' + mag % 10);
			mag /= 10;
		} while (mag);
	}
	size_t nd = static_cast<size_t>(end - q);
	char sign = 0;
	if (v.row->sign)
		sign = neg ? '-' : d.plus ? '+' : d.space ? ' ' : 0;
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
