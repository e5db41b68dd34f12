/* SPDX-License-Identifier: MIT */
// Reals of the kinds where a decimal places search goes wrong, drawn from a
// seeded generator, and the comparison of the kit's search and engineering
// notation with the references: the plain rule of the fewest decimals from
// the C library and the old engineering arithmetic.
#ifndef VALIO_FEWEST_CASES_H
#define VALIO_FEWEST_CASES_H

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "bits.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "fewest_ref.h"
#include "random.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace cases {

// A text buffer that holds %.10f of the widest double.
constexpr size_t DEC_BUF = 400;

using rng = test_random::splitmix64;

using test_bits::double_of;
using test_bits::float_of;

// Moves x by k units in the last place.
inline double ulps(double x, int k)
{
	for (; k > 0; --k)
		x = nextafter(x, INFINITY);
	for (; k < 0; ++k)
		x = nextafter(x, -INFINITY);
	return x;
}

enum kind {
	random_bits,
	decimal,
	tie,
	near_tolerance,
	near_two,
	near_ten,
	integer,
	subnormal,
	huge,
	tiny,
	kinds
};

inline const char *name(int k)
{
	static const char *const n[] = {"random bits",
	                                "decimal-looking",
	                                "exact tie",
	                                "1e-9 from a short decimal",
	                                "near a power of two",
	                                "near a power of ten",
	                                "integer",
	                                "subnormal",
	                                "huge",
	                                "near the tolerance"};
	return n[k];
}

// One value of a kind, as a double; the caller rounds it to float for the
// float variant (the float kinds that need their own bits are drawn there).
inline double draw(rng &r, int k, bool single)
{
	double sign = r.below(4) == 0 ? -1 : 1;
	switch (k) {
	case random_bits:
		if (single)
			return float_of(static_cast<uint32_t>(r.next()));
		return double_of(r.next());
	case decimal: {
		double n = static_cast<double>(r.below(uint64_t{1} << r.in(1, 40)));
		return sign * n / pow(10.0, r.in(0, 12));
	}
	case tie: {
		// A multiple of 2^-m with an odd numerator: exact halves at some
		// decimal place, which printf must round to even.
		double n = static_cast<double>(r.below(uint64_t{1} << r.in(1, 30)) | 1);
		return sign * ldexp(n, -r.in(1, 12));
	}
	case near_tolerance: {
		double n = static_cast<double>(r.below(100000));
		double s = n / pow(10.0, r.in(0, 8));
		double t = r.below(2) ? s + 1e-9 : s - 1e-9;
		return sign * ulps(t, r.in(-3, 3));
	}
	case near_two: return sign * ulps(ldexp(1.0, r.in(single ? -40 : -60, 80)), r.in(-4, 4));
	case near_ten: {
		int e = r.in(-15, 25);
		double t = pow(10.0, e);
		if (r.below(3) == 0)
			t -= pow(10.0, e - r.in(9, 16));
		return sign * ulps(t, r.in(-4, 4));
	}
	case integer: return sign * static_cast<double>(r.below(uint64_t{1} << r.in(1, 63)));
	case subnormal:
		if (single)
			return sign * float_of(static_cast<uint32_t>(r.below(uint32_t{1} << 23)));
		return sign * double_of(r.below(uint64_t{1} << 52));
	case huge:
		return sign * ldexp(1.0 + static_cast<double>(r.below(1u << 30)) * 0x1p-30,
		                    r.in(53, single ? 127 : 1023));
	default:
		return sign *
		       ldexp(1.0 + static_cast<double>(r.next() >> 12) * 0x1p-52, r.in(-34, -26));
	}
}

// The text of hi + lo / 10^p as %.<p>f writes it, with the sign.
inline std::string fixed_text(const valio::fixed_digits &f, bool neg)
{
	char t[64];
	if (f.p)
		snprintf(t, sizeof t, "%s%llu.%0*llu", neg ? "-" : "",
		         static_cast<unsigned long long>(f.hi), f.p,
		         static_cast<unsigned long long>(f.lo));
	else
		snprintf(t, sizeof t, "%s%llu", neg ? "-" : "",
		         static_cast<unsigned long long>(f.hi));
	return t;
}

inline bool differs(std::string &why, double v, bool single, const char *what,
                    const std::string &got, const std::string &want)
{
	char head[96];
	snprintf(head, sizeof head, "%a %s %s: ", v, single ? "float" : "double", what);
	why = head + got + " wanted " + want;
	return false;
}

// The kit's search for one value (a float's value when single) under the
// letter, where the kit asks it, against the references: the plain rule
// (each precision written with the C library and read back with strtod).
// Under f and F vdec()'s
// digits and their text, under g and G vdec_general()'s
// precision, exponent form and digits; under f the engineering notation
// against the old settle too.  Writes what differs into why and returns
// false on a difference.  Under e and E, and for values no search is asked
// for, the kit's text is that of vpr (shown() below).
inline bool same(double v, bool single, char letter, std::string &why)
{
	char a[cases::DEC_BUF];
	size_t len = 0;
	int pa = ref::fewest_decimals(v, single, letter, a, sizeof a, &len);
	std::string want(a, len);
	bool neg = signbit(v);
	char l = static_cast<char>(letter | 0x20);
	if (l == 'f' && isfinite(v) && !valio::no_decimals_tried(v, letter)) {
		valio::fixed_digits n = (single ? valio::vdec<float>(v) : valio::vdec<double>(v));
		std::string got = fixed_text(n, neg);
		if (n.p != pa || got != want)
			return differs(why, v, single, "vdec", std::to_string(n.p) + " " + got,
			               std::to_string(pa) + " " + want);
	}
	if (l == 'g' && !valio::exponent_at(v, letter, 10) &&
	    !valio::no_decimals_tried(v, letter)) {
		valio::general_digits g =
		        (single ? valio::vdec_general<float>(v) : valio::vdec_general<double>(v));
		bool e = want.find_first_of("eE") != std::string::npos;
		std::string got = g.exponent ? "(exponent form)" : fixed_text(g.text, neg);
		if (g.prec != pa || g.exponent != e || (!e && got != want))
			return differs(why, v, single, "vdec_general",
			               std::to_string(g.prec) + " " + got,
			               std::to_string(pa) + " " + (e ? "(exponent form)" : want));
	}
	// The engineering notation against the old settle, where it is one.
	if (!isfinite(v) || l != 'f' || !ref::SETTLE_HERE)
		return true;
	char ea[valio::detail::TEXT_MAX], eb[valio::detail::TEXT_MAX];
	valio::text_buffer ba(ea, sizeof ea), bb(eb, sizeof eb);
	bool ra = ref::eng(ba, v, single), rb = (single ? valio::put_engineering<float>(bb, v)
	                                                : valio::put_engineering<double>(bb, v));
	if (ra != rb || strcmp(ea, eb) != 0)
		return differs(why, v, single, "engineering", eb, ea);
	return true;
}

// What vpr shows for the value under the bare letter ("l" and the letter
// for a double), against the reference: the search's text, rewritten in
// engineering notation when it holds an exponent, else grouped.
inline bool shown(double v, bool single, char letter, std::string &why)
{
	char spec[3] = {'l', letter, 0};
	const char *sp = single ? spec + 1 : spec;
	float f = static_cast<float>(v);
	const void *value = single ? static_cast<const void *>(&f) : &v;
	char want[valio::detail::TEXT_MAX], got[valio::detail::TEXT_MAX],
	        t[valio::detail::TEXT_MAX];
	valio::text_buffer b(want, sizeof want);
	size_t n = 0;
	if (ref::fewest_decimals(v, single, letter, t, sizeof t, &n) < 0)
		b.over = true;
	else if (isfinite(v) && (memchr(t, 'e', n) || memchr(t, 'E', n))) {
		if (!ref::SETTLE_HERE)
			return true; // the old settle is no reference here
		ref::eng(b, v, single);
	} else
		ref::put_grouped(b, t, n);
	int k = valio::text_of(got, sizeof got, value, sp, valio::detail::code_of(sp));
	if (b.ok() ? k < 0 || strcmp(got, want) != 0 : k >= 0) {
		char head[64];
		snprintf(head, sizeof head, "%a under %s: ", v, sp);
		why = head + std::string(k < 0 ? "(refused)" : got) + " wanted " +
		      (b.ok() ? want : "(refused)");
		return false;
	}
	return true;
}

} // namespace cases

#endif
