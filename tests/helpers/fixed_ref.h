/* SPDX-License-Identifier: MIT */
// A caller's fixed notation (f) as the kit rounded every value before the
// 64- and 128-bit integers took over below 2^64: from the exact decimal of
// many words alone, kept here as the reference that the kit's text must
// match, grouped and not, at every precision.
#ifndef VALIO_FIXED_REF_H
#define VALIO_FIXED_REF_H

#include <math.h>
#include <stdio.h>

#include <string>

#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "grouped_ref.h"
#include "read/read.h"
#include "spec/spec.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace fixed_ref {

// v under "%.<prec>f" from the exact decimal: the sign, the digits before
// the point, the point and prec decimals.
inline std::string text(double v, int prec)
{
	static valio::exact::decimal d;
	valio::exact::fixed(d, v, prec);
	int first = d.units_from();
	int lead = 9 * d.point - first;
	static char buf[valio::detail::TEXT_MAX + 1024];
	char *end = buf + sizeof buf;
	valio::digit_run r{end, false};
	valio::exact::put(r, d, first + lead, prec);
	if (prec)
		*--r.at = '.';
	valio::exact::put(r, d, first, lead);
	if (signbit(v))
		*--r.at = '-';
	return std::string(r.at, end);
}

// The kit's text of v at prec under f, grouped or not.
inline std::string kit(double v, int prec, bool grouped)
{
	valio::directive d{};
	d.conv = 'f';
	d.hasprec = true;
	d.prec = static_cast<uint16_t>(prec);
	static valio::real_text t;
	valio::plan_real(t, d, v);
	static char buf[valio::detail::TEXT_MAX + 1024];
	valio::text_buffer b(buf, sizeof buf);
	valio::put_real(b, t, grouped);
	return b.ok() ? std::string(buf, b.n) : "(does not fit)";
}

// Whether the kit writes v at prec as the reference does, without and with
// separators; what differs goes to why.
inline bool alike(double v, int prec, std::string &why)
{
	std::string want = fixed_ref::text(v, prec), got = kit(v, prec, false);
	if (got == want) {
		char g[valio::detail::TEXT_MAX + 1024];
		valio::text_buffer b(g, sizeof g);
		ref::put_grouped(b, want.data(), want.size());
		want = std::string(g, b.n);
		got = kit(v, prec, true);
		if (got == want)
			return true;
	}
	char head[64];
	snprintf(head, sizeof head, "%a at %d: ", v, prec);
	why = head + got + " wanted " + want;
	return false;
}

} // namespace fixed_ref

#endif
