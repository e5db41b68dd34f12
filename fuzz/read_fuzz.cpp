// SPDX-License-Identifier: MIT
// The one reader of a number's text and the exact conversion to double and
// float, against the reading the kit had before (the checked text handed to
// strtod and strtof, tests/helpers/read_ref.h) and the C library itself.
// The input is read twice: as it is, and with each byte mapped to one of
// the characters of a number, so that the fuzzer reaches long digit runs,
// points and exponents quickly.  The first 39 bytes of each are also a
// line for scan_line under every code.
#include <float.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "float_read.h"
#include "invariant.h"
#include "kit_read.h"
#include "read/read.h"
#include "read_ref.h"
#include "spec/spec.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

static_assert(FLT_EVAL_METHOD == 0, "the reference rounds once only without excess precision");

static bool same(const void *a, const void *b, size_t n)
{
	return memcmp(a, b, n) == 0;
}

static void text(const char *s, size_t len)
{
	double d = kit_read::text_to_double(s);
	float f = kit_text_to_float(s);
	double rd = ref::text_to_double(s);
	float rf = ref::text_to_float(s);
	check(same(&d, &rd, sizeof d), "a double as the reference reads it");
	check(same(&f, &rf, sizeof f), "a float as the reference reads it");

	valio::digit_string dec;
	size_t n = valio::scan_number(s, len, &dec);
	check(n <= len, "the reader stays within the text");
	if (n) {
		// The number alone, for the C library, which would also read
		// hexadecimal, inf and nan.
		char *number = static_cast<char *>(malloc(n + 1));
		memcpy(number, s, n);
		number[n] = 0;
		double sd = strtod(number, nullptr);
		float sf = strtof(number, nullptr);
		check(same(&d, &sd, sizeof d), "a double as strtod reads it");
		check(same(&f, &sf, sizeof f), "a float as strtof reads it");
		free(number);
	}

	size_t line = len < valio::detail::LINE_CAP ? len : valio::detail::LINE_CAP - 1;
	for (int8_t code = 0; code <= 9; ++code) {
		if (code == 1)
			continue; // a text is copied by vfin(), never scanned
		unsigned char got[8], want[8];
		memset(got, 0xa5, sizeof got);
		memset(want, 0xa5, sizeof want);
		bool ok = valio::scan_line(s, line, got, code);
		bool wok = ref::scan_line(s, line, want, code);
		check(ok == wok, "a line holds a value as the reference finds");
		check(same(got, want, sizeof got), "a line stores what the reference stores");
	}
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
