// SPDX-License-Identifier: MIT
// The digit writer against an independent reference (the C library's
// digits and plain string work, tests/helpers/digit_model.h), and the short
// way of an integer against the general way.  Input: one byte choosing
// grouped or not, then pieces of ten bytes each (a kind, a count, eight
// bytes of a number) written into one run; every piece must leave the run
// holding the reference's text, with the reference's open group.  The
// same input read as a capacity, a value and a specification that names
// an integer type: the short way's text must be line_of()'s.
#include <stdint.h>
#include <string.h>

#include <string>

#include "conversion/conversion.h"
#include "digit_copy.h"
#include "digit_model.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "invariant.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/quick.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

void runs(const uint8_t *data, size_t size)
{
	static const char digits[] = "98765432109876543210987654321";
	bool group = data[0] & 1;
	char a[1024];
	memset(a, 'G', sizeof a);
	char *end = a + sizeof a - 1;
	valio::detail::digit_run ra{end, group};
	digit_model::run m{group, valio::detail::SEPARATOR, {}};
	// Each piece takes at most 29 digits and their separators.
	for (size_t at = 1; at + 10 <= size && at < 10 * 24; at += 10) {
		uint64_t x;
		memcpy(&x, data + at + 2, sizeof x);
		x >>= (data[at] >> 2) % 64;
		size_t n = data[at + 1] % 23;
		switch (data[at] % 4) {
		case 0:
			ra.number(x, n);
			m.put(digit_model::lowest(x, n));
			break;
		case 1:
			ra.whole(x, valio::detail::count_digits(x));
			m.put(digit_model::lowest(x, digit_model::count(x)));
			break;
		case 2:
			ra.number(0, n % 8);
			m.put(std::string(n % 8, '0'));
			break;
		default:
			copy_digits(ra, digits, n);
			m.put(std::string(digits, n));
			break;
		}
		std::string want = m.text();
		check(static_cast<size_t>(end - ra.at) == want.size() &&
		              memcmp(ra.at, want.data(), want.size()) == 0,
		      "a piece ends the run as the reference does");
		check(ra.room == m.room(), "a piece leaves the group open as the reference does");
		check(valio::detail::count_digits(x) == digit_model::count(x), "a digit count");
		char da[32];
		std::string low = digit_model::lowest(x, n);
		check(valio::put_digits(da + 24, x, n) == da + 24 - n &&
		              memcmp(da + 24 - n, low.data(), n) == 0,
		      "the lowest digits");
	}
	for (char *p = a; p < ra.at; ++p)
		check(*p == 'G', "nothing written before the run");
	check(*end == 'G', "nothing written at the run's end");
}

void line(const uint8_t *data, size_t size)
{
	// The capacity, the value's four bytes, the specification, which
	// must name an integer type.
	if (size < 6)
		return;
	size_t cap = 1 + data[0] % 95; // vfmt() refuses a buffer of no room first
	const uint8_t *value = data + 1;
	char spec[80];
	size_t n = size - 5 < sizeof spec - 1 ? size - 5 : sizeof spec - 1;
	memcpy(spec, data + 5, n);
	spec[n] = 0;
	int8_t code = valio::detail::code_of(spec);
	if (!tv::integral(code) ||
	    valio::detail::code_rows[code].kind != valio::detail::value_kind::integer)
		return;
	char a[96], b[96];
	memset(a, 'G', sizeof a);
	memset(b, 'G', sizeof b);
	int8_t found;
	int na = valio::quick_line(a, cap, value, spec, &found);
	int nb = valio::line_of(b, cap, value, spec, code);
	check(found == code, "the short way finds the code");
	check(na == nb, "the short way's length is the general way's");
	if (na >= 0)
		check(memcmp(a, b, static_cast<size_t>(na) + 1) == 0,
		      "the short way's text is the general way's");
	else
		check(a[0] == 0 && b[0] == 0, "a refused text is empty");
	for (size_t i = cap; i < sizeof a; ++i)
		check(a[i] == 'G', "nothing beyond the capacity");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 1)
		return 0;
	runs(data, size);
	line(data, size);
	return 0;
}
