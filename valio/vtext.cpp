#include <math.h>
#include <stdio.h>
#include <string.h>

#include "kit.h"

namespace valio {

// Writes the value as vpr() shows it into buf: the literal text before the
// directive, the number (thousands separators, engineering notation), the
// literal text after it.  Only the number itself is grouped or tested for
// an exponent, never a unit around it.  Returns the length, or -1 when the
// specification cannot be shown safely or the text would not fit whole.
int vtext(char *buf, size_t cap, const void *value, const char *spec, int8_t code)
{
	vdir d;
	if (!value || !spec || vlen(spec, VSPEC + 1) > VSPEC || !vdirective(spec, code, &d))
		return -1;
	size_t len = 0;
	if (!vlit(buf, cap, &len, spec, d.pre))
		return -1;
	size_t start = len, room = cap - len;
	char *at = buf + len;
	int n = -1;
	double real = 0;
	switch (code) {
	case 0: {
		signed char v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<int>(v));
		break;
	}
	case 1: n = snprintf(at, room, d.fmt, static_cast<const char *>(value)); break;
	case 2: {
		int8_t v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<int>(v));
		break;
	}
	case 3: {
		uint8_t v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<int>(v));
		break;
	}
	case 4: {
		int16_t v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<int>(v));
		break;
	}
	case 5: {
		uint16_t v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<unsigned>(v));
		break;
	}
	case 6: {
		int32_t v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<long>(v));
		break;
	}
	case 7: {
		uint32_t v;
		memcpy(&v, value, sizeof v);
		n = snprintf(at, room, d.fmt, static_cast<unsigned long>(v));
		break;
	}
	case 8:
	case 9: {
		real = vreal(value, code == 8);
		size_t k;
		if (d.fewest)
			n = vdectext(value, code == 8, d.conv, at, room, &k) < 0
			            ? -1
			            : static_cast<int>(k);
		else
			n = vsnr(at, room, d.fmt, real);
		break;
	}
	default: return -1;
	}
	if (n < 0 || static_cast<size_t>(n) >= room)
		return -1;
	len += static_cast<size_t>(n);
	size_t end = len;
	bool exponent = vhas(at, len - start, 'e') || vhas(at, len - start, 'E');
	if (code >= 8 && isfinite(real) && exponent) {
		size_t mant;
		if (!veng(at, room, &len, &mant, value, code == 8))
			return -1;
		len += start;
		end = start + mant;
	}
	if (code >= 4 && !vgroup(buf, cap, &len, start, end))
		return -1;
	if (!vlit(buf, cap, &len, d.post, vlen(d.post, VSPEC)))
		return -1;
	return static_cast<int>(len);
}

} // namespace valio
