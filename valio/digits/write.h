// The one writer of decimal digits in the kit: two at a time from a table of
// the pairs 00 to 99, right to left, each digit at its final place, and the
// thousands separator put in while the digits are written, at the places
// that the count of digits already written gives.  The separator is named
// here and nowhere else.
#ifndef VALIO_DIGITS_WRITE_H
#define VALIO_DIGITS_WRITE_H

#include <stddef.h>
#include <stdint.h>

namespace valio {

// Between the groups of three digits left of a number's point.
constexpr char SEPARATOR = ',';

struct digit_pairs {
	char c[200];
};

constexpr digit_pairs make_pairs() noexcept
{
	digit_pairs t{};
	for (size_t i = 0; i < 100; ++i) {
		t.c[2 * i] = static_cast<char>('0' + i / 10);
		t.c[2 * i + 1] = static_cast<char>('0' + i % 10);
	}
	return t;
}

// "00", "01", ... "99", 200 bytes.
inline constexpr digit_pairs pairs = make_pairs();

// 10^0 to 10^19.
struct power_table {
	uint64_t p[20];
};

constexpr power_table make_powers() noexcept
{
	power_table t{};
	t.p[0] = 1;
	for (size_t i = 1; i < 20; ++i)
		t.p[i] = t.p[i - 1] * 10;
	return t;
}

inline constexpr power_table powers_of_ten = make_powers();

// The number of decimal digits of x, 1 for 0: from its count of bits
// (times log10 2, 1233 / 4096 a little above it), one less where x is
// below that power of ten.
inline size_t count_digits(uint64_t x) noexcept
{
	auto t = static_cast<size_t>(((64 - __builtin_clzll(x | 1)) * 1233) >> 12);
	return t + ((x | 1) >= powers_of_ten.p[t]);
}

template <class U> inline char *put_digits_of(char *end, U x, size_t n) noexcept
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

// Writes the n lowest decimal digits of x, zeros where x has fewer, so that
// they end just before end; returns where they start.  In 32 bits where x
// fits them, whose divisions by constants take fewer instructions.
inline char *put_digits(char *end, uint64_t x, size_t n) noexcept
{
	if (x >> 32 == 0)
		return put_digits_of(end, static_cast<uint32_t>(x), n);
	return put_digits_of(end, x, n);
}

// An exponent's sign and digits, at least min of them, ending just before
// end: "+" only when plus asks for it.  Returns where they start.
inline char *put_exponent(char *end, int x, bool plus, size_t min) noexcept
{
	auto u = static_cast<uint32_t>(x < 0 ? -x : x);
	size_t n = count_digits(u);
	end = put_digits(end, u, n > min ? n : min);
	if (x < 0)
		*--end = '-';
	else if (plus)
		*--end = '+';
	return end;
}

// A run of digits written right to left from its last digit: when grouped,
// a separator goes before every third digit counted from the run's right
// end, so that a run of n digits takes width(n) characters.  Pieces of a
// run follow one another leftwards and keep the count.
struct digit_run {
	char *at; // where the next digit to write ends; moves left
	bool grouped;
	unsigned room = 3; // digits that still go before the next separator

	static constexpr size_t width(size_t n, bool grouped) noexcept
	{
		return grouped && n ? n + (n - 1) / 3 : n;
	}

	// The n lowest digits of x, zeros where x has fewer: whole groups of
	// three as a pair and a digit.
	void number(uint64_t x, size_t n) noexcept
	{
		if (!grouped)
			at = put_digits(at, x, n);
		else if (x >> 32 == 0)
			groups(static_cast<uint32_t>(x), n);
		else
			groups(x, n);
	}

	// number() with separators, in the width of x.
	template <class U> void groups(U x, size_t n) noexcept
	{
		for (; n; --n) {
			if (!room) {
				*--at = SEPARATOR;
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

	// n digit characters, copied a group at a time.
	void copy(const char *s, size_t n) noexcept
	{
		while (n) {
			size_t k = n;
			if (grouped) {
				if (!room) {
					*--at = SEPARATOR;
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

} // namespace valio

#endif
