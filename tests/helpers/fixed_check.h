/* SPDX-License-Identifier: MIT */
// A caller's fixed notation as vfmt() shows it under "%.<prec>lf" against
// the C library's: snprintf's "%.*f", which writes the exact decimal of
// the double rounded to prec decimals, ties to even (glibc), with the
// thousands separators put in by the separator pass of grouped_ref.h.
#ifndef VALIO_FIXED_CHECK_H
#define VALIO_FIXED_CHECK_H

#include <stdio.h>

#include <string>

#include "grouped_ref.h"
#include "valio/valio.h"

namespace fixed_check {

// A text of up to 309 digits before the point, its separators and up to 30
// decimals: more room than any such text takes.
constexpr size_t ROOM = 1024;

// Whether vfmt() writes v at prec (below 30) as the C library does; what
// differs goes to why.
inline bool alike(double v, int prec, std::string &why)
{
	char spec[16], plain[ROOM], want[ROOM], got[ROOM];
	snprintf(spec, sizeof spec, "%%.%dlf", prec);
	int k = snprintf(plain, sizeof plain, "%.*f", prec, v);
	valio::text_buffer b(want, sizeof want);
	ref::put_grouped(b, plain, static_cast<size_t>(k));
	int n = vfmt(got, sizeof got, "", &v, spec);
	if (n >= 0 && std::string(got, static_cast<size_t>(n)) == std::string(want, b.n))
		return true;
	char head[64];
	snprintf(head, sizeof head, "%a under %s: ", v, spec);
	why = head + (n < 0 ? std::string("(refused)") : std::string(got)) + " wanted " +
	      std::string(want, b.n);
	return false;
}

} // namespace fixed_check

#endif
