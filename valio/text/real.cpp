#include <math.h>

#include "digits/decimal.h"
#include "digits/write.h"
#include "internal/kit.h"

namespace valio {

// The number as printf's e, f or g gives it at precision prec: f keeps prec
// digits after the point; e keeps prec + 1 significant digits and one
// before the point; g keeps prec of them (1 for 0), in the e form when the
// exponent X they give is below -4 or not below the precision, else in the
// f form, and drops the trailing zeros after the point unless "#" keeps
// them.  Where the rounding carries a value of the f form into the e form
// (99.5 to two digits), glibc's g writes the e form with the f form's count
// of digits after the point, none: "%#.2g" gives 1.e+02, not 1.0e+02.
static void digits_of(real_text &t, const directive &d, double v)
{
	int prec = d.hasprec ? d.prec : 6;
	char c = static_cast<char>(d.conv | 0x20);
	exact::decimal &n = t.dec;
	bool e = c == 'e';
	if (c == 'f') {
		exact::fixed(n, v, prec);
	} else {
		int sig = e ? prec + 1 : prec ? prec : 1;
		bool carried = exact::significant(n, v, sig);
		t.x = n.exponent();
		if (c == 'g') {
			e = !(sig > t.x && t.x >= -4);
			prec = e ? sig - 1 : sig - 1 - t.x;
			if (carried && t.x == sig)
				prec = 0;
		}
	}
	if (e) {
		t.letter = d.conv == 'e' || d.conv == 'g' ? 'e' : 'E';
		t.first = n.lead();
		t.lead = 1;
	} else {
		t.first = n.units_from();
		t.lead = static_cast<size_t>(9 * n.point - t.first);
	}
	t.frac = static_cast<size_t>(prec);
	if (c == 'g' && !d.alt)
		t.frac = static_cast<size_t>(
		        exact::trimmed(n, t.first + static_cast<int>(t.lead), prec));
	t.point = t.frac || d.alt;
}

void plan_real(real_text &t, const directive &d, double v)
{
	bool upper = d.conv == 'E' || d.conv == 'F' || d.conv == 'G';
	t.word = nullptr;
	t.letter = 0;
	t.x = 0;
	t.sign = __builtin_signbit(v) ? '-' : d.plus ? '+' : d.space ? ' ' : '\0';
	size_t body = 3;
	bool finite = isfinite(v);
	if (!finite) {
		t.word = isnan(v) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
		t.point = false;
		t.lead = t.frac = 0;
	} else {
		digits_of(t, d, v);
		body = t.lead + t.point + t.frac;
		if (t.letter) {
			size_t xd = count_digits(static_cast<uint32_t>(t.x < 0 ? -t.x : t.x));
			body += 2 + (xd > 2 ? xd : 2);
		}
	}
	size_t k = (t.sign ? 1 : 0) + body;
	padding p = pad_field(d, k, finite);
	t.before = p.before;
	t.zeros = p.zeros;
	t.after = p.after;
	t.length = p.before + p.zeros + k + p.after;
}

void put_real(text_buffer &b, const real_text &t, bool grouped)
{
	size_t run = t.zeros + t.lead;
	size_t len = t.length - t.before - t.after + digit_run::width(run, grouped) - run;
	char *s = put_blanks(b, {t.before, 0, t.after}, len);
	if (!s)
		return;
	char *w = s + len;
	if (t.word) {
		w -= 3;
		__builtin_memcpy(w, t.word, 3);
	} else {
		if (t.letter) {
			w = put_exponent(w, t.x, true, 2);
			*--w = t.letter;
		}
		digit_run r{w, false};
		exact::put(r, t.dec, t.first + static_cast<int>(t.lead), static_cast<int>(t.frac));
		w = r.at;
		if (t.point)
			*--w = '.';
		digit_run g{w, grouped};
		exact::put(g, t.dec, t.first, static_cast<int>(t.lead));
		g.number(0, t.zeros);
		w = g.at;
	}
	if (t.sign)
		*--w = t.sign;
}

} // namespace valio
