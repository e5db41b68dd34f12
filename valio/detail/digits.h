/* SPDX-License-Identifier: MIT */
// Not an interface: the kit and its typed front share these, and a program
// must not name them.
//
// The one writer of decimal digits in the kit: right to left, each digit at
// its final place, copied from a table of the groups 000 to 999, a group of
// three with its thousands separator at once where the number is grouped,
// else two at a time; the separators go in at the places that the count of
// digits already written gives.  The separator is named here and nowhere
// else.  The text of an integer under its conversion letter alone
// (integer_line) is here too: the kit's short way writes it, and so does
// the typed front's format, inline in the program, where the specification
// is known while compiling.
#ifndef VALIO_DETAIL_DIGITS_H
#define VALIO_DETAIL_DIGITS_H

#include <stddef.h>
#include <stdint.h>

namespace valio::detail {

// Between the groups of three digits left of a number's point.
constexpr char SEPARATOR = ',';

// ",000", ",001", ... ",999", 4000 bytes: a group with the separator that
// goes before it; its last two or one characters are the pairs 00 to 99 and
// the digits 0 to 9.
struct digit_groups {
	char c[4000];
};

consteval digit_groups make_groups() noexcept
{
	digit_groups t{};
	for (size_t i = 0; i < 1000; ++i) {
		t.c[4 * i] = SEPARATOR;
		t.c[4 * i + 1] = static_cast<char>('0' + i / 100);
		t.c[4 * i + 2] = static_cast<char>('0' + i / 10 % 10);
		t.c[4 * i + 3] = static_cast<char>('0' + i % 10);
	}
	return t;
}

inline constexpr digit_groups groups_of_three = make_groups();

// 10^0 to 10^19.
struct power_table {
	uint64_t p[20];
};

consteval power_table make_powers() noexcept
{
	power_table t{};
	t.p[0] = 1;
	for (size_t i = 1; i < 20; ++i)
		t.p[i] = t.p[i - 1] * 10;
	return t;
}

inline constexpr power_table powers_of_ten = make_powers();

// The digit count by one addition, Kendall Willets' table as Daniel Lemire
// describes it ("Counting the digits of 64-bit integers", 2021): for a
// 32-bit x whose highest bit is bit b, entry b holds x's fewest
// digits d in the high half and, where 10^d is in that bit's range, 2^32 -
// 10^d in the low one: adding x carries 1 into the digits exactly when x
// reaches 10^d.
struct digit_count_table {
	uint64_t add[32];
};

consteval digit_count_table make_digit_counts() noexcept
{
	digit_count_table t{};
	for (size_t b = 0; b < 32; ++b) {
		uint64_t low = uint64_t{1} << b, high = (uint64_t{1} << (b + 1)) - 1;
		uint64_t d = 1;
		while (powers_of_ten.p[d] <= low)
			++d;
		t.add[b] = d << 32;
		if (powers_of_ten.p[d] <= high)
			t.add[b] += (uint64_t{1} << 32) - powers_of_ten.p[d];
	}
	return t;
}

inline constexpr digit_count_table digit_counts = make_digit_counts();

// The number of decimal digits of x, 1 for 0.  Below 2^32 from the table
// by its highest bit; above, from its count of bits (times log10 2, 1233 /
// 4096 a little above it), one less where x is below that power of ten.
inline size_t count_digits(uint64_t x) noexcept
{
	if (x >> 32 == 0) {
		auto low = static_cast<uint32_t>(x);
		auto top = static_cast<unsigned>(31 ^ __builtin_clz(low | 1));
		auto d = static_cast<size_t>((low + digit_counts.add[top]) >> 32);
		// A 32-bit number has 1 to 10 digits, one of 8 or 16 bits 3 or
		// 5 at most: where a caller knows the range of x, that spares it
		// the tests of other counts.
		if (d < 1 || d > 10 || (low < 1000 && d > 3) || (low < 100000 && d > 5))
			__builtin_unreachable();
		return d;
	}
	auto t = static_cast<size_t>(((64 - __builtin_clzll(x)) * 1233) >> 12);
	return t + (x >= powers_of_ten.p[t]);
}

// The last k characters (at most 4) of the table's entry for x below 1000,
// copied together, so that they end just before end: bytes, so that byte
// order does not matter.  Returns where they start.
inline char *put_entry(char *end, unsigned x, size_t k) noexcept
{
	__builtin_memcpy(end - k, groups_of_three.c + 4 * static_cast<size_t>(x) + 4 - k, k);
	return end - k;
}

// The n lowest decimal digits of x (n at most 3), or with exact x itself,
// below 10^n, which spares the remainder: the last two from the table's
// entry at once, then the first, which is the second again when n is 2.
template <bool exact, class U> inline char *put_top(char *end, U x, size_t n) noexcept
{
	if (n == 0)
		return end;
	const char *e = groups_of_three.c + 4 * static_cast<size_t>(exact ? x : x % 1000) + 4;
	if (n >= 2)
		__builtin_memcpy(end - 2, e - 2, 2);
	end -= n;
	end[0] = e[-static_cast<ptrdiff_t>(n)];
	return end;
}

// The n lowest decimal digits of x, two at a time, the highest three or
// fewer from put_top().
template <bool exact = false, class U> inline char *put_digits_of(char *end, U x, size_t n) noexcept
{
	for (; n > 3; n -= 2) {
		U high = x / 100;
		end = put_entry(end, static_cast<unsigned>(x - high * 100), 2);
		x = high;
	}
	return put_top<exact>(end, x, n);
}

// The characters of n digits with a separator between groups of three.
constexpr size_t grouped_width(size_t n) noexcept
{
	return n ? n + (n - 1) / 3 : 0;
}

// grouped_width() of the counts up to 20, every 64-bit number's, looked up.
struct width_table {
	uint8_t w[21];
};

consteval width_table make_widths() noexcept
{
	width_table t{};
	for (size_t n = 0; n < 21; ++n)
		t.w[n] = static_cast<uint8_t>(grouped_width(n));
	return t;
}

inline constexpr width_table grouped_widths = make_widths();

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
		if (!grouped)
			return n;
		return n < 21 ? grouped_widths.w[n] : grouped_width(n);
	}

	// The n lowest digits of x, zeros where x has fewer.
	void number(uint64_t x, size_t n) noexcept { write<false>(x, n); }

	// The n digits of x, below 10^n: number() without the remainder that
	// cuts x to its n lowest digits.
	void whole(uint64_t x, size_t n) noexcept { write<true>(x, n); }

	// In 32 bits where x fits them, whose divisions by constants take
	// fewer instructions.
	template <bool exact> void write(uint64_t x, size_t n) noexcept
	{
		if (x >> 32 == 0)
			write_of<exact>(static_cast<uint32_t>(x), n);
		else
			write_of<exact>(x, n);
	}

	// The digits that close the open group, then whole groups of three,
	// each with its separator before it, then what is left of the
	// highest group.
	template <bool exact, class U> [[gnu::always_inline]] void write_of(U x, size_t n) noexcept
	{
		if (!grouped) {
			at = put_digits_of<exact>(at, x, n);
			return;
		}
		if (room < 3 && n > room) {
			auto p = static_cast<U>(powers_of_ten.p[room]);
			at = put_digits_of<true>(at, x % p, room);
			x /= p;
			n -= room;
			*--at = SEPARATOR;
			room = 3;
		}
		for (; n > 3; n -= 3) {
			at = put_entry(at, static_cast<unsigned>(x % 1000), 4);
			x /= 1000;
		}
		at = put_top<exact>(at, x, n);
		room -= static_cast<unsigned>(n);
	}
};

// An integer's sign and magnitude.  Every integer row is at most 4 bytes
// wide, so |i| < 2^32.
struct sign_magnitude {
	bool neg;
	uint32_t mag;
};

// A branch, which costs the common positive value less than a selection.
inline sign_magnitude sign_and_magnitude(int64_t i) noexcept
{
	bool neg = i < 0;
	auto u = static_cast<uint64_t>(i);
	if (__builtin_expect(neg, 0))
		return {true, static_cast<uint32_t>(0 - u)};
	return {false, static_cast<uint32_t>(u)};
}

// The k characters at tail and the terminator after them, at o.  Known
// while compiling (the typed front's), they are one block of constant
// bytes; else, a short text and often none, copied up to its terminator
// one by one, which takes fewer instructions than a call of memcpy and
// less code than a loop over a count, which compilers widen.
[[gnu::always_inline]] inline void put_tail(char *o, const char *tail, size_t k) noexcept
{
	if (__builtin_constant_p(k)) {
		__builtin_memcpy(o, tail, k + 1);
	} else if (k == 0) {
		*o = 0;
	} else {
		do
			*o++ = *tail;
		while (*tail++);
	}
}

// The line of an integer i (of a row at most 4 bytes wide) under its
// conversion letter alone, as vpr() writes it after the name: its sign, its
// digits, grouped where grouped says, then the k characters at tail, the
// literal text after the letter (which holds any "\n" of the
// specification, so the line ends as it asks), and the terminator that
// follows them, into buf of cap bytes (cap >= 1).  Result: the length, or
// -1 with buf "" when the line does not fit.  A minus sign goes at buf[0],
// which the first digit overwrites where i is not negative, then the
// digits, then the literal text after them.
[[gnu::always_inline]] inline int integer_line(char *buf, size_t cap, int64_t i, bool grouped,
                                               const char *tail, size_t k) noexcept
{
	auto [neg, mag] = sign_and_magnitude(i);
	size_t nd = count_digits(mag);
	size_t len = (neg ? 1 : 0) + digit_run::width(nd, grouped);
	size_t end = len + k;
	if (end >= cap) {
		buf[0] = 0;
		return -1;
	}
	buf[0] = '-';
	// whole() of 32 bits, which mag has.
	digit_run r{buf + len, grouped};
	r.write_of<true>(mag, nd);
	put_tail(buf + len, tail, k);
	return static_cast<int>(end);
}

} // namespace valio::detail

#endif
