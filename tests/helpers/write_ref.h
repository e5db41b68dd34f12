/* SPDX-License-Identifier: MIT */
// The digit writer as the kit had it before it copied whole groups from a
// table: digit counts from the count of bits, pairs from a table of 00 to
// 99, and grouped runs a digit at a time between the groups.  Kept here,
// outside the kit, as the reference that the kit's writer must match byte
// for byte, and in where it leaves a run.
#ifndef VALIO_WRITE_REF_H
#define VALIO_WRITE_REF_H

#include <stddef.h>
#include <stdint.h>

#include "digits/write.h"

namespace ref {

struct pair_table {
	char c[200];
};

constexpr pair_table make_pairs()
{
	pair_table t{};
	for (size_t i = 0; i < 100; ++i) {
		t.c[2 * i] = static_cast<char>('0' + i / 10);
		t.c[2 * i + 1] = static_cast<char>('0' + i % 10);
	}
	return t;
}

inline constexpr pair_table pairs = make_pairs();

inline size_t count_digits(uint64_t x)
{
	auto t = static_cast<size_t>(((64 - __builtin_clzll(x | 1)) * 1233) >> 12);
	return t + ((x | 1) >= valio::powers_of_ten.p[t]);
}

template <class U> char *put_digits_of(char *end, U x, size_t n)
{
	for (; n >= 2; n -= 2) {
		const char *two = pairs.c + x % 100 * 2;
		*--end = two[1];
		*--end = two[0];
		x /= 100;
	}
	if (n)
		*--end = static_cast<char>('0' + x % 10);
	return end;
}

inline char *put_digits(char *end, uint64_t x, size_t n)
{
	if (x >> 32 == 0)
		return put_digits_of(end, static_cast<uint32_t>(x), n);
	return put_digits_of(end, x, n);
}

struct digit_run {
	char *at;
	bool grouped;
	unsigned room = 3;

	static constexpr size_t width(size_t n, bool grouped)
	{
		return grouped && n ? n + (n - 1) / 3 : n;
	}

	void number(uint64_t x, size_t n)
	{
		if (!grouped)
			at = put_digits(at, x, n);
		else if (x >> 32 == 0)
			groups(static_cast<uint32_t>(x), n);
		else
			groups(x, n);
	}

	template <class U> void groups(U x, size_t n)
	{
		for (; n; --n) {
			if (!room) {
				*--at = valio::SEPARATOR;
				room = 3;
			}
			if (room == 3 && n >= 3) {
				at = put_digits_of(at, static_cast<uint32_t>(x % 1000), 3);
				x /= 1000;
				room = 0;
				n -= 2;
				continue;
			}
			*--at = static_cast<char>('0' + x % 10);
			x /= 10;
			--room;
		}
	}

	void copy(const char *s, size_t n)
	{
		while (n) {
			size_t k = n;
			if (grouped) {
				if (!room) {
					*--at = valio::SEPARATOR;
					room = 3;
				}
				if (k > room)
					k = room;
				room -= static_cast<unsigned>(k);
			}
			for (size_t i = 0; i < k; ++i)
				*--at = s[--n];
		}
	}
};

} // namespace ref

#endif
