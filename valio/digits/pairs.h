// A real's decimals written left to right two at a time from one
// fixed-point product: x / 10^h with 57 bits after the point, its integer
// part the first one or two digits; each pair after them is the integer
// part of the fraction times 100.  No division, and each pair waits only
// for one multiplication.  Exact for every x below 10^n, n up to 9 (the
// scale is ceil(2^57 / 10^h), whose error stays below a unit of the 57th
// bit through the four multiplications by 100).
#ifndef VALIO_DIGITS_PAIRS_H
#define VALIO_DIGITS_PAIRS_H

#include <stddef.h>
#include <stdint.h>

#include "digits/write.h"

namespace valio {

// ceil(2^57 / 100^i), i from 0 to 4.
struct pair_scale_table {
	uint64_t of[5];
};

constexpr pair_scale_table make_pair_scales() noexcept
{
	pair_scale_table t{};
	uint64_t p = 1;
	for (size_t i = 0; i < 5; ++i, p *= 100)
		t.of[i] = ((uint64_t{1} << 57) + p - 1) / p;
	return t;
}

inline constexpr pair_scale_table pair_scales = make_pair_scales();

// The n digits of x (x below 10^n, n from 1 to 9), zeros first where x has
// fewer, from at on; returns where they end.  The pairs come from the
// table of groups, whose last two characters of an entry are its pair.
inline char *put_pairs(char *at, uint32_t x, size_t n) noexcept
{
	constexpr uint64_t mask = (uint64_t{1} << 57) - 1;
	size_t h = (n - 1) / 2; // the pairs after the first one or two digits
	uint64_t t = x * pair_scales.of[h];
	auto top = static_cast<unsigned>(t >> 57);
	if (n & 1) {
		*at++ = static_cast<char>('0' + top);
	} else {
		__builtin_memcpy(at, groups_of_three.c + 4 * top + 2, 2);
		at += 2;
	}
	for (; h; --h) {
		t = (t & mask) * 100;
		__builtin_memcpy(at, groups_of_three.c + 4 * (t >> 57) + 2, 2);
		at += 2;
	}
	return at;
}

} // namespace valio

#endif
