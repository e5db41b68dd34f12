/* SPDX-License-Identifier: MIT */
// Digits at their final places beyond those of a run (detail/digits.h, the
// one digit writer, which the typed front shares): a fixed count of the
// lowest digits of any 64-bit number, and an exponent's.
#ifndef VALIO_DIGITS_WRITE_H
#define VALIO_DIGITS_WRITE_H

#include <stddef.h>
#include <stdint.h>

#include "detail/digits.h"

namespace valio {

// Writes the n lowest decimal digits of x, zeros where x has fewer, so that
// they end just before end; returns where they start.  With exact, x is
// below 10^n, which spares the remainder that cuts it to n digits.  In 32
// bits where x fits them, whose divisions by constants take fewer
// instructions.
template <bool exact = false> inline char *put_digits(char *end, uint64_t x, size_t n) noexcept
{
	if (x >> 32 == 0)
		return detail::put_digits_of<exact>(end, static_cast<uint32_t>(x), n);
	return detail::put_digits_of<exact>(end, x, n);
}

// An exponent's sign and digits, at least min of them, ending just before
// end: "+" only when plus asks for it.  Returns where they start.
inline char *put_exponent(char *end, int x, bool plus, size_t min) noexcept
{
	auto u = static_cast<uint32_t>(x < 0 ? -x : x);
	size_t n = detail::count_digits(u);
	end = put_digits<true>(end, u, n > min ? n : min);
	if (x < 0)
		*--end = '-';
	else if (plus)
		*--end = '+';
	return end;
}

} // namespace valio

#endif
