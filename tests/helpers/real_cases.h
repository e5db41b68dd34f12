/* SPDX-License-Identifier: MIT */
// A real under a caller's e, E, f, F, g or G directive: the kit's writer
// next to the C library's printf, and what vpr shows next to what it showed
// when the C library wrote the text.  Shared by the tests and the fuzz
// target.
#ifndef VALIO_REAL_CASES_H
#define VALIO_REAL_CASES_H

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "chars.h"
#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "printf_ref.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace rc {

inline const char letters[] = "eEfFgG";

// The spec of a directive for a double, as a caller writes it; no width or
// no precision where they are negative.
inline std::string spec_of(const char *flags, int width, int prec, char letter)
{
	char s[32];
	int n = snprintf(s, sizeof s, "%%%s", flags);
	if (width >= 0)
		n += snprintf(s + n, sizeof s - static_cast<size_t>(n), "%d", width);
	if (prec >= 0)
		n += snprintf(s + n, sizeof s - static_cast<size_t>(n), ".%d", prec);
	snprintf(s + n, sizeof s - static_cast<size_t>(n), "l%c", letter);
	return s;
}

// The kit's text of v under spec, without separators, written whatever its
// length; "(refused)" for a spec the kit does not accept.
inline std::string kit(const std::string &spec, double v)
{
	valio::directive d;
	if (!valio::parse_directive(spec.c_str(), 9, &d))
		return "(refused)";
	valio::real_text t;
	valio::plan_real(t, d, v);
	static char buf[4096];
	valio::text_buffer b(buf, sizeof buf);
	valio::put_real(b, t, false);
	if (!b.ok() || b.n != t.length)
		return "(does not fit)";
	return std::string(buf, b.n);
}

inline std::string printed(const std::string &spec, double v)
{
	static char buf[4096];
	int n = snprintf(buf, sizeof buf, spec.c_str(), v);
	return n < 0 ? "(error)" : std::string(buf, static_cast<size_t>(n));
}

// The count of significant digits of v's exact decimal, 1 for 0.
inline int significant(double v)
{
	static char buf[1200];
	snprintf(buf, sizeof buf, "%.1100e", v);
	const char *e = strchr(buf, 'e');
	if (!isfinite(v) || !e)
		return 1;
	while (e > buf + 1 && (e[-1] == '0' || e[-1] == '.'))
		--e;
	int n = 0;
	for (const char *p = buf; p < e; ++p)
		n += tc::digit(*p);
	return n;
}

// The precision under the letter that keeps all but the last digit of v's
// exact decimal, so that the rounding is at a tie wherever v has a
// fraction (its last digit is a 5); 0 where there is no such place.
inline int before_last(double v, char letter)
{
	char l = static_cast<char>(letter | 0x20);
	int at;
	if (l == 'e') {
		at = significant(v) - 2;
	} else if (l == 'g') {
		at = significant(v) - 1;
	} else {
		static char buf[1200];
		snprintf(buf, sizeof buf, "%.1100f", v);
		const char *p = strchr(buf, '.');
		const char *end = p ? p + strlen(p) : buf;
		while (p && end > p + 1 && end[-1] == '0')
			--end;
		at = p ? static_cast<int>(end - p - 1) - 1 : 0;
	}
	return at < 0 ? 0 : at > 999 ? 999 : at;
}

// What vpr shows of v under spec: its text or "(refused)".
inline std::string shown(const std::string &spec, double v, bool single)
{
	char buf[valio::detail::TEXT_MAX];
	float fv = static_cast<float>(v);
	int got = single ? valio::text_of(buf, sizeof buf, &fv, spec.c_str(), 8)
	                 : valio::text_of(buf, sizeof buf, &v, spec.c_str(), 9);
	return got < 0 ? "(refused)" : std::string(buf, static_cast<size_t>(got));
}

// The same as the C library's text made it: refused when too long for the
// value text, in engineering notation when it holds an exponent, else
// grouped (and refused when that is too long).
inline std::string shown_before(const std::string &spec, double v, bool single)
{
	char text[valio::detail::TEXT_MAX + 200];
	int n = ref::c_real(text, sizeof text, spec.c_str(), v);
	std::string want;
	if (n < 0 || static_cast<size_t>(n) >= valio::detail::TEXT_MAX) {
		want = "(refused)";
	} else if (isfinite(v) && (strchr(text, 'e') || strchr(text, 'E'))) {
		char e[valio::detail::TEXT_MAX];
		valio::text_buffer b(e, sizeof e);
		if (single)
			valio::put_engineering<float>(b, v);
		else
			valio::put_engineering<double>(b, v);
		want = e;
	} else {
		want = tc::separated(text);
	}
	return want.size() >= valio::detail::TEXT_MAX ? "(refused)" : want;
}

} // namespace rc

#endif
