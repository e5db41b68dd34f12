// SPDX-License-Identifier: MIT
#include "text/real.h"
#include "digits/assert.h"
#include "digits/binary_form.h"
#include "digits/decimal.h"
#include "digits/ieee.h"
#include "digits/u128.h"
#include "digits/write.h"
#include "text/field.h"

namespace valio {

using detail::count_digits;
using detail::digit_run;
using detail::powers_of_ten;

// |v| rounded at 10^-prec, half to even, into t.hi and t.lo when it is below
// 2^64 and prec is 19 or less: an integer from 2^53 on is itself; below
// 2^-75 (2^53 / 2^128, where the integers would need more than 128 bits)
// the value lies below half of 10^-19 and rounds to 0; between them the
// value's own integers are rounded exactly.
static bool fixed_integers(real_text &t, double v, int prec)
{
	using D = ieee<double>;
	auto b = real_bits<double>::of(v);
	int biased = b.biased();
	if (prec > 19 || biased >= D::BIAS + 64)
		return false;
	t.in_integers = true;
	t.lo = 0;
	if (biased >= D::BIAS + D::MANT) {
		t.hi = b.significand() << (biased - D::BIAS - D::MANT);
	} else if (biased < D::BIAS + D::MANT - 127) {
		t.hi = 0;
	} else {
		// The fraction times 10^prec, exactly in 128 bits (below 2^53 *
		// 10^19), cut at the point and rounded half to even.
		rounding::binary_form f = rounding::integers<double>(v);
		// From the bounds of biased: 1 to 127 places below the point.
		VALIO_ASSERT(f.j >= 1 && f.j <= 127);
		uint64_t ip = f.j < 64 ? f.m >> f.j : 0;
		uint64_t fp = f.j < 64 ? f.m & ((uint64_t{1} << f.j) - 1) : f.m;
		uint64_t unit = powers_of_ten.p[prec];
		wide::u128 x = wide::mul(fp, unit);
		auto lo = static_cast<uint64_t>(x >> f.j);
		// f.j lies from 1 to 127 here, as the exponent's range above
		// gives, which the analyzer does not follow through integers().
		// NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
		wide::u128 rem = x & ((wide::u128{1} << f.j) - 1);
		wide::u128 half = wide::u128{1} << (f.j - 1);
		if (rem > half || (rem == half && ((ip * unit + lo) & 1)))
			++lo;
		if (lo == unit) {
			lo = 0;
			++ip;
		}
		t.hi = ip;
		t.lo = lo;
	}
	return true;
}

// The number as printf's e, f or g gives it at precision prec: f keeps prec
// digits after the point; e keeps prec + 1 significant digits and one
// before the point; g keeps prec of them (1 for 0), in the e form when the
// exponent X they give is below -4 or not below the precision, else in the
// f form, and drops the trailing zeros after the point unless "#" keeps
// them.  Where the rounding carries a value of the f form into the e form
// (99.5 to two digits), glibc's g writes the e form with the f form's count
// of digits after the point, none: "%#.2g" gives 1.e+02, not 1.0e+02.
//
// Under f a magnitude below 2^64 at a precision of 19 or less is rounded in
// 64- and 128-bit integers, its digits held as two integers; the exact
// decimal of many words serves the others.
static void digits_of(real_text &t, const directive &d, double v)
{
	int prec = d.hasprec ? d.prec : 6;
	char c = static_cast<char>(d.conv | 0x20);
	exact::decimal &n = t.dec;
	bool e = c == 'e';
	t.in_integers = false;
	if (c == 'f') {
		if (fixed_integers(t, v, prec)) {
			t.lead = count_digits(t.hi);
			t.frac = static_cast<size_t>(prec);
			t.point = prec || d.alt;
			return;
		}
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
	bool finite = __builtin_isfinite(v);
	if (!finite) {
		t.word = __builtin_isnan(v) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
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
		if (t.in_integers)
			r.number(t.lo, t.frac);
		else
			exact::put(r, t.dec, t.first + static_cast<int>(t.lead),
			           static_cast<int>(t.frac));
		w = r.at;
		if (t.point)
			*--w = '.';
		digit_run g{w, grouped};
		if (t.in_integers)
			g.number(t.hi, t.lead);
		else
			exact::put(g, t.dec, t.first, static_cast<int>(t.lead));
		g.number(0, t.zeros);
		w = g.at;
	}
	if (t.sign)
		*--w = t.sign;
}

} // namespace valio
