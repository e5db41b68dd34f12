// SPDX-License-Identifier: MIT
// cf and the classification behind it on arbitrary text, against the
// classification written step by step; the typed front's verdict against
// the parse; and the directive parsed from the text, which must fit the
// code.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "conversion/conversion.h"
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
#include "text/real.h"
#include "text/text.h"
#include "valio.h"
#include "valio/detail/codes.h"
#include "valio/detail/front.h"
#include "value/value.h"

static int reference(const char *s)
{
	int code = -1;
	if (strchr(s, 'c'))
		return 0;
	if (strchr(s, 's'))
		return 1;
	if (strchr(s, 'd') || strchr(s, 'i'))
		code = 4;
	if (strchr(s, 'u'))
		code = 5;
	if (strpbrk(s, "eEfFgG"))
		code = 8;
	if (strchr(s, 'h'))
		code -= 2;
	if (strchr(s, 'l') || strchr(s, 'L')) {
		if (code == 8)
			code = 9;
		else if (code >= 2 && code <= 6)
			code += 2;
		else if (code == -3)
			code = -1;
	}
	return code;
}

static bool fits(int8_t code, char conv)
{
	const valio::detail::code_row *r = valio::detail::row_of(code);
	return conv && r && strchr(r->letters, conv);
}

// The front refuses by a rule of the parse exactly where the parse
// refuses.  (tests/conversion/verdict_test.cpp checks the parse's fields against
// the golden data of the parser before the shared rules.)
static void same_parse(const char *spec, int8_t code)
{
	using valio::detail::refusal;
	valio::directive d{};
	bool now = valio::parse_directive(spec, code, &d);
	refusal v = code < 0 ? refusal::no_type : valio::detail::show_refusal(spec, code);
	check(now == (v == refusal::none || v == refusal::never_fits),
	      "the front refuses by the parse's rules where the parse refuses");
}

static void directive(const char *spec, int8_t code)
{
	same_parse(spec, code);
	valio::directive d;
	if (!valio::parse_directive(spec, code, &d))
		return;
	size_t len = strlen(spec);
	check(code >= 0 && code <= 9, "only a code of a type gets a directive");
	check(fits(code, d.conv), "the conversion fits the code");
	check(d.pre <= len && d.post <= len, "literal text in the spec");
	for (const char *p = spec + d.post; *p; ++p)
		if (*p == '%')
			check(*++p == '%', "literal text holds no directive");
	if (d.fewest) {
		check(code >= 8 && !strchr(spec, '%'), "fewest decimals only without %");
		return;
	}
	check(d.width <= 999 && d.prec <= 999, "a width and a precision of three digits at most");
	check(d.hasprec || d.prec == 0, "a precision only where one is written");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	size_t n = strnlen(reinterpret_cast<const char *>(data), size);
	char *spec = static_cast<char *>(malloc(n + 1));
	memcpy(spec, data, n);
	spec[n] = 0;

	char out[32] = {0};
	FILE *f = fmemopen(out, sizeof out, "w");
	check(f != nullptr, "fmemopen");
	FILE *saved = stdout;
	stdout = f;
	int8_t code = cf(spec);
	stdout = saved;
	fclose(f);

	check(code == valio::detail::code_of(spec), "cf gives the classification");
	check(code == reference(spec), "the classification follows its steps");
	check(strcmp(out, code < 0 ? "cf ERROR\n" : "") == 0, "the message only below 0");
	directive(spec, code);
	free(spec);
	return 0;
}
