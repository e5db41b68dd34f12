/* SPDX-License-Identifier: MIT */
// The reading of numbers by its rule, without the kit: the syntax of a
// number's text with the C library's strtod and strtof as its conversion,
// and what a line holds under each code, integers by exact arithmetic
// modulo 2^64.  The reading the kit had before its one reader and exact
// conversion gave these very bits on x86-64 with glibc, over the texts and
// lines of the reader's tests.
#ifndef VALIO_READ_RULE_H
#define VALIO_READ_RULE_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "chars.h"

namespace read_rule {

using tc::blank;
using tc::digit;

// The length of the number at the start of s[0, n): an optional sign,
// digits with at most one point among them and at least one digit, then
// an exponent if one is there (e or E, an optional sign, a digit at
// least); 0 where s starts with no number.
inline size_t number_length(const char *s, size_t n)
{
	size_t i = 0, digits = 0;
	if (i < n && (s[i] == '-' || s[i] == '+'))
		++i;
	for (; i < n && digit(s[i]); ++i)
		++digits;
	if (i < n && s[i] == '.')
		for (++i; i < n && digit(s[i]); ++i)
			++digits;
	if (!digits)
		return 0;
	size_t e = i + 1;
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		if (e < n && (s[e] == '-' || s[e] == '+'))
			++e;
		if (e < n && digit(s[e])) {
			while (e < n && digit(s[e]))
				++e;
			i = e;
		}
	}
	return i;
}

// A real of text s[0, n) by the rule: the C library's reading of the
// number at its start (strtod or strtof), or a zero, negative after a
// minus sign, where it holds none.
template <class T> T rule(const char *s, size_t n)
{
	size_t k = number_length(s, n);
	if (!k)
		return n && s[0] == '-' ? T(-0.0) : T(0.0);
	std::string number(s, k);
	if constexpr (sizeof(T) == 4)
		return strtof(number.c_str(), nullptr);
	else
		return strtod(number.c_str(), nullptr);
}

// What a line l[0, n) holds under each code but a text's, by the rule:
// code 0 its first character; after any blanks, an integer code an
// optional sign and digits, their value modulo 2^64 cut to the code's low
// bits; a real code the number's reading by rule(); nothing where the
// line holds none of these.
struct held {
	bool chr, integer, real;
	uint8_t c;
	uint64_t i;
	float f;
	double d;
};

inline held rule_line(const char *l, size_t n)
{
	held h{};
	h.chr = n > 0;
	h.c = n ? static_cast<uint8_t>(l[0]) : 0;
	size_t at = 0;
	while (at < n && blank(l[at]))
		++at;
	size_t i = at + (at < n && (l[at] == '-' || l[at] == '+'));
	for (size_t k = i; k < n && digit(l[k]); ++k) {
		h.integer = true;
		h.i = h.i * 10 + static_cast<uint64_t>(l[k] - '0');
	}
	if (at < n && l[at] == '-')
		h.i = 0 - h.i;
	h.real = number_length(l + at, n - at) > 0;
	if (h.real) {
		h.f = rule<float>(l + at, n - at);
		h.d = rule<double>(l + at, n - at);
	}
	return h;
}

// The width in bytes of each code's variable (a text's, 1, is not read).
constexpr size_t WIDTH[10] = {1, 0, 1, 1, 2, 2, 4, 4, 4, 8};

// What scan(line, length, destination, code) stores of a line under each
// code but a text's, from a destination of eight bytes of 0xa5: false
// where it writes past the code's width, or the integer codes or the two
// real ones disagree on whether the line holds a value or on its low bits.
template <class Scan> bool stored(const std::string &l, Scan &&scan, held *h)
{
	unsigned char v[10][8];
	bool ok[10] = {};
	for (int8_t code = 0; code <= 9; ++code) {
		if (code == 1)
			continue;
		memset(v[code], 0xa5, sizeof v[code]);
		ok[code] = scan(l.data(), l.size(), v[code], code);
		for (size_t i = ok[code] ? WIDTH[code] : 0; i < sizeof v[code]; ++i)
			if (v[code][i] != 0xa5)
				return false;
	}
	uint8_t b8[2];
	uint16_t b16[2];
	uint32_t b32[2];
	memcpy(&b8[0], v[2], 1);
	memcpy(&b8[1], v[3], 1);
	memcpy(&b16[0], v[4], 2);
	memcpy(&b16[1], v[5], 2);
	memcpy(&b32[0], v[6], 4);
	memcpy(&b32[1], v[7], 4);
	for (int8_t code = 2; code <= 7; ++code)
		if (ok[code] != ok[6])
			return false;
	if (ok[6] &&
	    (b32[0] != b32[1] || b16[0] != b16[1] || b8[0] != b8[1] ||
	     b16[0] != static_cast<uint16_t>(b32[0]) || b8[0] != static_cast<uint8_t>(b32[0])))
		return false;
	if (ok[8] != ok[9])
		return false;
	*h = held{};
	h->chr = ok[0];
	h->integer = ok[6];
	h->real = ok[8];
	memcpy(&h->c, v[0], 1);
	h->i = ok[6] ? b32[0] : 0;
	if (ok[8]) {
		memcpy(&h->f, v[8], sizeof h->f);
		memcpy(&h->d, v[9], sizeof h->d);
	}
	return true;
}

// What a line holds, for a message: the character, the integer's low 32
// bits, the float's and the double's bits in hexadecimal, each "-" where
// the line holds no such value.
inline std::string shown(const held &h)
{
	uint32_t f;
	uint64_t d;
	memcpy(&f, &h.f, sizeof f);
	memcpy(&d, &h.d, sizeof d);
	char t[80];
	std::string g;
	auto field = [&](bool has, const char *fmt, unsigned long long x) {
		snprintf(t, sizeof t, fmt, x);
		g += g.empty() ? "" : " ";
		g += has ? t : "-";
	};
	field(h.chr, "%02llx", h.c);
	field(h.integer, "%08llx", static_cast<uint32_t>(h.i));
	field(h.real, "%08llx", f);
	field(h.real, "%016llx", d);
	return g;
}

} // namespace read_rule

#endif
