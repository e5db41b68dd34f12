/* SPDX-License-Identifier: MIT */
// Number texts that put a conversion of text to real to the proof: random
// digit runs of every length around a point and an exponent, the exact
// halfway points between neighbouring doubles and floats and the texts just
// off them, and the edges of both ranges.  The same seed gives the same
// texts on every target, so that their bits can be compared across targets.
#ifndef TESTS_NUMBER_TEXTS_H
#define TESTS_NUMBER_TEXTS_H

#include <stdint.h>
#include <string.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nt {

inline std::string digits(std::mt19937_64 &rng, size_t n)
{
	std::string s;
	for (size_t i = 0; i < n; ++i)
		s += static_cast<char>('0' + rng() % 10);
	return s;
}

// A length from 1 to 800, mostly short: the first few digits decide most
// texts, and the long ones reach past the 768 digits that can matter.
inline size_t length(std::mt19937_64 &rng)
{
	switch (rng() % 8) {
	case 0: return 1 + rng() % 800;
	case 1: return 17 + rng() % 5;
	case 2: return 1 + rng() % 40;
	default: return 1 + rng() % 20;
	}
}

// An exponent text: e or E, an optional sign, digits; now and then leading
// zeros or a value far beyond any range.
inline std::string exponent(std::mt19937_64 &rng, long long lo, long long hi)
{
	std::string s(1, rng() % 2 ? 'e' : 'E');
	long long x = lo + static_cast<long long>(rng() % static_cast<uint64_t>(hi - lo + 1));
	if (rng() % 50 == 0)
		x = rng() % 2 ? 99999999999LL : -99999999999LL;
	if (x < 0)
		s += '-';
	else if (rng() % 4 == 0)
		s += '+';
	if (rng() % 10 == 0)
		s += "000";
	s += std::to_string(x < 0 ? -x : x);
	return s;
}

// A text as a user types it: up to 17 digits around a point and now and
// then a small exponent, where a product or a quotient of doubles rounds
// once in double precision but twice in extended precision.
inline std::string typed_text(std::mt19937_64 &rng)
{
	std::string d = digits(rng, 1 + rng() % 17);
	size_t point = rng() % (d.size() + 1);
	std::string t = d.substr(0, point) + "." + d.substr(point);
	if (rng() % 4 == 0)
		t += exponent(rng, -25, 25);
	return t;
}

// Random digits around a point, with leading zeros at times, an exponent
// that carries the value anywhere from below the subnormals to beyond the
// largest double, a sign, and now and then something after the number.
inline std::string random_text(std::mt19937_64 &rng)
{
	std::string t;
	if (rng() % 4 == 0)
		t += rng() % 2 ? '-' : '+';
	if (rng() % 3 == 0)
		return t + typed_text(rng);
	if (rng() % 8 == 0)
		t += std::string(1 + rng() % 30, '0');
	size_t n = length(rng);
	std::string d = digits(rng, n);
	if (rng() % 6 == 0)
		d += std::string(rng() % 40, '0');
	size_t point = rng() % (d.size() + 2);
	size_t whole = point <= d.size() ? point : d.size();
	if (point <= d.size())
		t += d.substr(0, point) + "." + d.substr(point);
	else
		t += d;
	// Mostly an exponent that brings the first digit to a power of ten
	// between below the subnormal doubles and beyond the largest double,
	// or within the float range, and at times any exponent.
	int w = static_cast<int>(whole);
	switch (rng() % 6) {
	case 0: break;
	case 1: t += exponent(rng, -50 - w, 42 - w); break;
	case 2: t += exponent(rng, -30, 30); break;
	default: t += exponent(rng, -345 - w, 330 - w); break;
	}
	if (rng() % 10 == 0)
		t += "e+.x1"[rng() % 5];
	return t;
}

// A nonnegative integer of any size, least significant 32-bit limb first:
// enough arithmetic to write an exact binary value in decimal and to check
// a table of powers.
struct big {
	std::vector<uint32_t> w;

	explicit big(uint64_t v = 0)
	{
		for (; v; v >>= 32)
			w.push_back(static_cast<uint32_t>(v));
	}
	big &mul(uint32_t m)
	{
		uint64_t carry = 0;
		for (uint32_t &x : w) {
			uint64_t t = static_cast<uint64_t>(x) * m + carry;
			x = static_cast<uint32_t>(t);
			carry = t >> 32;
		}
		if (carry)
			w.push_back(static_cast<uint32_t>(carry));
		return *this;
	}
	big &add(uint64_t a)
	{
		uint64_t carry = 0;
		for (size_t i = 0; a || carry; ++i, a >>= 32) {
			if (i == w.size())
				w.push_back(0);
			uint64_t t = static_cast<uint64_t>(w[i]) + (a & 0xffffffff) + carry;
			w[i] = static_cast<uint32_t>(t);
			carry = t >> 32;
		}
		return *this;
	}
	big &pow5(int k)
	{
		for (; k >= 13; k -= 13)
			mul(1220703125); // 5^13
		for (; k > 0; --k)
			mul(5);
		return *this;
	}
	big &shl(int s)
	{
		for (; s >= 32; s -= 32)
			w.insert(w.begin(), 0);
		if (s)
			mul(uint32_t{1} << s);
		trim();
		return *this;
	}
	void trim()
	{
		while (!w.empty() && w.back() == 0)
			w.pop_back();
	}
	size_t bits() const
	{
		if (w.empty())
			return 0;
		return 32 * (w.size() - 1) + (32 - static_cast<size_t>(__builtin_clz(w.back())));
	}
	friend int cmp(const big &a, const big &b)
	{
		if (a.w.size() != b.w.size())
			return a.w.size() < b.w.size() ? -1 : 1;
		for (size_t i = a.w.size(); i-- > 0;)
			if (a.w[i] != b.w[i])
				return a.w[i] < b.w[i] ? -1 : 1;
		return 0;
	}
	// The decimal digits, no leading zero ("0" for zero).
	std::string decimal() const
	{
		big t = *this;
		std::string s;
		while (!t.w.empty()) {
			uint64_t rem = 0;
			for (size_t i = t.w.size(); i-- > 0;) {
				uint64_t cur = rem << 32 | t.w[i];
				t.w[i] = static_cast<uint32_t>(cur / 1000000000);
				rem = cur % 1000000000;
			}
			t.trim();
			for (int k = 0; k < 9; ++k, rem /= 10)
				s.insert(s.begin(), static_cast<char>('0' + rem % 10));
		}
		size_t nz = s.find_first_not_of('0');
		return nz == std::string::npos ? "0" : s.substr(nz);
	}
};

// A decimal as digits (no zero at either end) times a power of ten.
struct dec {
	std::string d;
	long long e;
};

// m 2^e2 in exact decimal.
inline dec exact(uint64_t m, int e2)
{
	big n(m);
	if (e2 >= 0)
		n.shl(e2);
	else
		n.pow5(-e2);
	dec r{n.decimal(), e2 < 0 ? e2 : 0};
	while (r.d.size() > 1 && r.d.back() == '0') {
		r.d.pop_back();
		++r.e;
	}
	return r;
}

// The decimal as a text: at times all digits and an exponent, at times one
// digit, a point, the others and the exponent of the first.
inline std::string text(const dec &v, bool point)
{
	if (!point || v.d.size() < 2)
		return v.d + "e" + std::to_string(v.e);
	long long first = v.e + static_cast<long long>(v.d.size()) - 1;
	return v.d.substr(0, 1) + "." + v.d.substr(1) + "E" + std::to_string(first);
}

// Texts at and around h, an exact halfway point: h itself, just above it
// (a far digit added), just below it (the last digit lowered and nines
// after it), and h cut to 18, 20 and 21 significant digits.
inline void around(std::vector<std::string> &out, const dec &h, bool point)
{
	out.push_back(text(h, point));
	out.push_back(text({h.d + "000000001", h.e - 9}, point));
	std::string below = h.d;
	if (below.back() > '0') {
		--below.back();
		out.push_back(text({below + "99999", h.e - 5}, point));
	}
	for (size_t keep : {18, 20, 21})
		if (keep < h.d.size())
			out.push_back(text({h.d.substr(0, keep),
			                    h.e + static_cast<long long>(h.d.size() - keep)},
			                   point));
}

// The halfway point between a random positive double and the next one up
// (the largest finite and 2^1024 among them), of every binade and among the
// subnormals, in exact decimal, and its neighbours as around() makes them.
inline void halfway(std::mt19937_64 &rng, std::vector<std::string> &out, bool single)
{
	int mant = single ? 23 : 52, bias = single ? 127 : 1023;
	uint64_t top = static_cast<uint64_t>(2 * bias + 1) << mant;
	uint64_t bits = rng() % top;
	if (rng() % 8 == 0)
		bits %= uint64_t{1} << mant; // a subnormal
	uint64_t m = bits & ((uint64_t{1} << mant) - 1);
	int be = static_cast<int>(bits >> mant);
	int e = (be ? be : 1) - bias - mant; // the exponent of the last bit
	if (be)
		m |= uint64_t{1} << mant;
	around(out, exact(2 * m + 1, e - 1), rng() % 2);
}

// The edges: zeros of every spelling, the smallest subnormals and half of
// the smallest, the largest finite values and the halfway points past them,
// the exact-product range of the common texts, and very long texts.
inline std::vector<std::string> edge_texts()
{
	std::vector<std::string> t = {"0",
	                              "-0",
	                              "+0",
	                              "0.0",
	                              "-0.000",
	                              ".0",
	                              "0.",
	                              "0e0",
	                              "-0e-999",
	                              "0e99999999999",
	                              "1",
	                              "-1",
	                              ".5",
	                              "5.",
	                              "-.25",
	                              "0.1",
	                              "0.2",
	                              "0.3",
	                              "1234.5",
	                              "112",
	                              "14",
	                              "1e3",
	                              "1E3",
	                              "1e+3",
	                              "1e-3",
	                              "1e22",
	                              "1e23",
	                              "1e-22",
	                              "1e-23",
	                              "-1.4767970131",
	                              "9007199254740992",
	                              "9007199254740993",
	                              "9007199254740995",
	                              "9007199254740991e1",
	                              "16777216",
	                              "16777217",
	                              "16777219",
	                              "16777215e-10",
	                              "1677721.7",
	                              "1234567890123456789",
	                              "12345678901234567890",
	                              "18446744073709551615",
	                              "18446744073709551616",
	                              "0.00000000000000000000000000001",
	                              "00000000000000000000000000001.5",
	                              "1.00000000000000000000",
	                              "4.9e-324",
	                              "5e-324",
	                              "2.4703282292062328e-324",
	                              "2.4703282292062327e-324",
	                              "1e-324",
	                              "3e-324",
	                              "2.2250738585072011e-308",
	                              "2.2250738585072014e-308",
	                              "1.7976931348623157e308",
	                              "1.7976931348623158e308",
	                              "1.7976931348623159e308",
	                              "179769313486231580793728971405301e276",
	                              "3.4028234e38",
	                              "3.4028235e38",
	                              "3.40282356e38",
	                              "3.4028236e38",
	                              "1e39",
	                              "1e-45",
	                              "1e-46",
	                              "7e-46",
	                              "7.1e-46",
	                              "1.4e-45",
	                              "1.17549435e-38",
	                              "1e308",
	                              "1e309",
	                              "1e400",
	                              "-1e400",
	                              "1e-400",
	                              "123e",
	                              "123e+",
	                              "1.5e-x",
	                              "12abc",
	                              "1.2.3",
	                              "1e99999",
	                              "1e-99999",
	                              "0e5000",
	                              "-",
	                              "+",
	                              ".",
	                              "-.",
	                              "e5",
	                              "-e5",
	                              " 12",
	                              "x",
	                              "",
	                              "0x10",
	                              "inf",
	                              "nan",
	                              "1,5",
	                              "0.000001e6",
	                              "100000000000000000000000e-23"};
	// The smallest subnormals and half of them, the smallest normals, the
	// largest finite values and the halfway points past them, 2^53 + 1
	// and 2^24 + 1, in exact decimal.
	const std::pair<uint64_t, int> exacts[] = {{1, -1074},
	                                           {1, -1075},
	                                           {3, -1075},
	                                           {1, -1022},
	                                           {3, -1023},
	                                           {(uint64_t{1} << 53) - 1, 971},
	                                           {(uint64_t{1} << 54) - 1, 970},
	                                           {1, -149},
	                                           {1, -150},
	                                           {3, -150},
	                                           {1, -126},
	                                           {(uint64_t{1} << 24) - 1, 104},
	                                           {(uint64_t{1} << 25) - 1, 103},
	                                           {(uint64_t{1} << 53) + 1, 0},
	                                           {(uint64_t{1} << 24) + 1, 0}};
	for (const auto &[m, e] : exacts) {
		std::vector<std::string> a;
		around(a, exact(m, e), false);
		around(a, exact(m, e), true);
		for (const std::string &s : a) {
			t.push_back(s);
			t.push_back("-" + s);
		}
	}
	// Long runs of zeros before, inside and after the digits.
	std::string half = "1.00000000000000011102230246251565404236316680908203125";
	t.push_back("0." + std::string(1000, '0') + "17e1000");
	t.push_back("1" + std::string(900, '0') + "e-900");
	t.push_back(half + std::string(900, '0'));
	t.push_back(half + std::string(900, '0') + "1");
	t.push_back(std::string(400, '9') + ".5e-300");
	t.push_back(std::string(810, '9') + "e-810");
	return t;
}

} // namespace nt

#endif
