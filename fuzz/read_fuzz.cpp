// SPDX-License-Identifier: MIT
// The one reader of a number's text and the exact conversion to double and
// float, against the rule of the reading (tests/helpers/read_rule.h: the
// number's syntax, the C library's strtod and strtof, integers by exact
// arithmetic).  The input is read twice: as it is, and with each byte mapped to one of
// the characters of a number, so that the fuzzer reaches long digit runs,
// points and exponents quickly.  The first 39 bytes of each are also a
// line for scan_line under every code.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "float_read.h"
#include "invariant.h"
#include "kit_read.h"
#include "read/read.h"
#include "read_rule.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

static bool same(const void *a, const void *b, size_t n)
{
	return memcmp(a, b, n) == 0;
}

static void text(const char *s, size_t len)
{
	double d = kit_read::text_to_double(s);
	float f = kit_text_to_float(s);
	double rd = read_rule::rule<double>(s, len);
	float rf = read_rule::rule<float>(s, len);
	check(same(&d, &rd, sizeof d), "a double as strtod reads the number");
	check(same(&f, &rf, sizeof f), "a float as strtof reads the number");
	valio::digit_string dec;
	size_t n = valio::scan_number(s, len, &dec);
	check(n == read_rule::number_length(s, len), "the reader takes the number's text");

	std::string line(s, len < valio::detail::LINE_CAP ? len : valio::detail::LINE_CAP - 1);
	read_rule::held got;
	check(read_rule::stored(line, valio::scan_line, &got),
	      "a line's scan stays within each code's width, its codes alike");
	check(read_rule::shown(got) ==
	              read_rule::shown(read_rule::rule_line(line.data(), line.size())),
	      "a line holds what the rule finds");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	// Up to the first zero byte, as the conversion reads a text.
	size_t len = strnlen(reinterpret_cast<const char *>(data), size);
	char *s = static_cast<char *>(malloc(len + 1));
	memcpy(s, data, len);
	s[len] = 0;
	text(s, len);
	static const char number[] = "0123456789000000.eE-+9";
	for (size_t i = 0; i < len; ++i)
		s[i] = number[static_cast<unsigned char>(s[i]) % (sizeof number - 1)];
	text(s, len);
	free(s);
	return 0;
}
