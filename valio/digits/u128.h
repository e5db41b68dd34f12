/* SPDX-License-Identifier: MIT */
// The kit's 128-bit unsigned integer: the compiler's own where it has one,
// else two 64-bit words with exactly the operations the digit routines ask
// of it.  Both spell the same code: construction from a 64-bit integer, the
// low word by an explicit cast, +, -, &, shifts by 0 to 127 places, the
// comparisons, and the full product of two 64-bit integers by mul().  None
// of them needs a helper of the compiler's run-time library.
#ifndef VALIO_DIGITS_U128_H
#define VALIO_DIGITS_U128_H

#include <stdint.h>

namespace valio::wide {

// hi * 2^64 + lo.
struct pair128 {
	uint64_t hi = 0, lo = 0;

	constexpr pair128() = default;
	// Implicit, as the conversion to the compiler's type is.
	// NOLINTNEXTLINE(google-explicit-constructor)
	constexpr pair128(uint64_t x) : lo(x) {}
	constexpr pair128(uint64_t h, uint64_t l) : hi(h), lo(l) {}
	// The low 64 bits, as the cast of the compiler's type gives them.
	constexpr explicit operator uint64_t() const { return lo; }

	friend constexpr pair128 operator+(pair128 a, pair128 b)
	{
		uint64_t lo = a.lo + b.lo;
		return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
	}
	friend constexpr pair128 operator-(pair128 a, pair128 b)
	{
		return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
	}
	friend constexpr pair128 operator&(pair128 a, pair128 b)
	{
		return {a.hi & b.hi, a.lo & b.lo};
	}
	// n from 0 to 127.
	friend constexpr pair128 operator<<(pair128 a, int n)
	{
		if (n >= 64)
			return {a.lo << (n - 64), 0};
		if (n == 0)
			return a;
		return {a.hi << n | a.lo >> (64 - n), a.lo << n};
	}
	friend constexpr pair128 operator>>(pair128 a, int n)
	{
		if (n >= 64)
			return {0, a.hi >> (n - 64)};
		if (n == 0)
			return a;
		return {a.hi >> n, a.lo >> n | a.hi << (64 - n)};
	}
	friend constexpr bool operator==(pair128 a, pair128 b)
	{
		return a.hi == b.hi && a.lo == b.lo;
	}
	friend constexpr bool operator!=(pair128 a, pair128 b) { return !(a == b); }
	friend constexpr bool operator<(pair128 a, pair128 b)
	{
		return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
	}
	friend constexpr bool operator>(pair128 a, pair128 b) { return b < a; }
	friend constexpr bool operator<=(pair128 a, pair128 b) { return !(b < a); }
	friend constexpr bool operator>=(pair128 a, pair128 b) { return !(a < b); }
};

// The full product of two 64-bit integers, from four 32-bit products.
constexpr pair128 mul_pair(uint64_t a, uint64_t b)
{
	uint64_t al = a & 0xffffffff, ah = a >> 32, bl = b & 0xffffffff, bh = b >> 32;
	uint64_t ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh;
	uint64_t mid = (ll >> 32) + (lh & 0xffffffff) + (hl & 0xffffffff);
	return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffff)};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 u128;

constexpr u128 mul(uint64_t a, uint64_t b)
{
	return static_cast<u128>(a) * b;
}
#else
using u128 = pair128;

constexpr u128 mul(uint64_t a, uint64_t b)
{
	return mul_pair(a, b);
}
#endif

} // namespace valio::wide

#endif
