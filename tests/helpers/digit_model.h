/* SPDX-License-Identifier: MIT */
// What the digit writer must leave, from the C library's digits and plain
// string work: the digits of a number (snprintf "%llu"), the n lowest with
// zeros in front, and a run as the digits of its pieces, each written in
// front of those before it, with the separator after every third digit
// from the right.  An independent reference of write.h, for the tests and
// the fuzz target.
#ifndef VALIO_DIGIT_MODEL_H
#define VALIO_DIGIT_MODEL_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>

namespace digit_model {

// The count of decimal digits of x, 1 for 0.
inline size_t count(uint64_t x)
{
	char t[24];
	return static_cast<size_t>(
	        snprintf(t, sizeof t, "%llu", static_cast<unsigned long long>(x)));
}

// The n lowest decimal digits of x, zeros in front where x has fewer.
inline std::string lowest(uint64_t x, size_t n)
{
	char t[24];
	snprintf(t, sizeof t, "%020llu", static_cast<unsigned long long>(x));
	std::string s(t);
	return n <= s.size() ? s.substr(s.size() - n) : std::string(n - s.size(), '0') + s;
}

// A run of digits written from its right end leftwards.
struct run {
	bool grouped;
	char separator;
	std::string digits; // left to right, without separators

	void put(const std::string &d) { digits = d + digits; }
	// The run's text, separators and all.
	std::string text() const
	{
		std::string t;
		for (size_t i = 0; i < digits.size(); ++i) {
			if (grouped && i && (digits.size() - i) % 3 == 0)
				t += separator;
			t += digits[i];
		}
		return t;
	}
	// The digits the open group still takes before a separator: 3 for an
	// empty run or one without separators, 0 after a whole group.
	unsigned room() const
	{
		size_t n = digits.size();
		return !grouped || n == 0 ? 3 : static_cast<unsigned>((3 - n % 3) % 3);
	}
};

} // namespace digit_model

#endif
