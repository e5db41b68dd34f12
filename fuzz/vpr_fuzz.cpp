// SPDX-License-Identifier: MIT
// vpr's formatting of arbitrary value bytes under arbitrary specification
// text.  Input: two bytes giving the value's length, the value bytes, then
// the specification.  The value sits in a block of exactly the size its code
// reads, so that any read beyond it is caught.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "chars.h"
#include "checked_calls.h"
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
#include "value.h"
#include "value/value.h"

// The plain number with "," between groups of three integer digits.
static void grouped(const char *plain, char *out)
{
	if (*plain == '-')
		*out++ = *plain++;
	size_t n = digits(plain);
	for (size_t i = 0; i < n; ++i) {
		if (i && (n - i) % 3 == 0)
			*out++ = ',';
		*out++ = plain[i];
	}
	strcpy(out, plain + n);
}

// Under a specification without "%" the text is the number alone followed
// by the text after the conversion letter; the number must be grouped and
// must give back the value.
static void number(const char *text, size_t len, const char *spec, int8_t code, const char *value)
{
	if (strchr(spec, '%') || code < 2)
		return;
	const char *post;
	if (code >= 8) {
		post = strpbrk(spec, "eEfFgG") + 1;
	} else {
		// Only a bare letter: a width or precision before it pads.
		post = spec + strspn(spec, "hlL");
		if (!*post || !strchr("diu", *post++))
			return;
	}
	size_t plen = strlen(post);
	check(len >= plen && memcmp(text + len - plen, post, plen) == 0,
	      "the text after the letter follows the number");
	char num[700], plain[700], want[800];
	size_t n = len - plen;
	memcpy(num, text, n);
	num[n] = 0;
	size_t k = 0;
	for (const char *p = num; *p; ++p)
		if (*p != ',')
			plain[k++] = *p;
	plain[k] = 0;
	if (code < 8) {
		char text[24];
		snprintf(text, sizeof text, "%lld",
		         static_cast<long long>(tv::integer(value, code)));
		if (code < 4)
			strcpy(want, text);
		else
			grouped(text, want);
		check(strcmp(num, want) == 0, "an integer shown exactly, grouped from code 4 on");
		return;
	}
	long double v = tv::realv(value, code);
	if (!isfinite(v)) {
		static const char *const words[] = {"inf", "-inf", "nan", "-nan",
		                                    "INF", "-INF", "NAN", "-NAN"};
		bool known = false;
		for (const char *w : words)
			known |= strcmp(num, w) == 0;
		check(known, "an infinity or NaN as the C library writes it");
		return;
	}
	char *eng = strstr(plain, " E");
	long double scale = 1;
	if (eng) {
		*eng = 0;
		char *end;
		long e = strtol(eng + 2, &end, 10);
		check(*end == 0 && e % 3 == 0 && eng[2] != '+' && !(eng[2] == '0' && eng[3]),
		      "the power of ten a plain multiple of three");
		scale = powl(10.0L, e);
		long double m = fabsl(strtold(plain, nullptr));
		check(v == 0 ? m == 0 : m >= 1 && m <= 1000, "a mantissa from 1 to 1000");
	}
	grouped(plain, want);
	if (eng)
		*strstr(num, " E") = 0;
	check(strcmp(num, want) == 0, "a real grouped before its point");
	check(strspn(plain, "-0123456789.") == strlen(plain), "a real in fixed digits");
	long double back = strtold(plain, nullptr) * scale;
	long double tol = code == 8 ? 1e-9L * scale + fabsl(v) * 0x1p-22L
	                            : 1e-9L * scale * 1.0001L + fabsl(v) * 1e-9L;
	check(fabsl(back - v) <= tol, "a real gives back its value");
}

// Literal text of a specification, "%%" read as one "%".
static void literal(std::string &out, const char *s, size_t n)
{
	for (size_t i = 0; i < n; ++i) {
		if (s[i] == '%')
			++i;
		out += s[i];
	}
}

// Characters, texts and integers are written by the kit itself: the text
// must be what the C library writes for the same directive, grouped from
// code 4 on, cut at the first NUL.
static void written(const char *text, int len, const char *spec, int8_t code, const char *value)
{
	valio::directive d;
	if (code < 0 || code > 7 || !valio::parse_directive(spec, code, &d))
		return;
	std::string fmt = "%";
	if (d.left)
		fmt += '-';
	if (d.plus)
		fmt += '+';
	if (d.space)
		fmt += ' ';
	if (d.zero)
		fmt += '0';
	if (d.width)
		fmt += std::to_string(d.width);
	if (d.hasprec)
		fmt += "." + std::to_string(d.prec);
	if (code >= 6)
		fmt += 'l';
	fmt += d.conv;
	static char num[4096];
	valio::held_value v = valio::load_value(value, code);
	if (code == 1)
		snprintf(num, sizeof num, fmt.c_str(), value);
	else if (code >= 6)
		snprintf(num, sizeof num, fmt.c_str(), static_cast<long>(v.i));
	else
		snprintf(num, sizeof num, fmt.c_str(), static_cast<int>(v.i));
	std::string want;
	literal(want, spec, d.pre);
	// A character 0 ends the text where it stands.
	std::string n = num;
	if (code == 0 && v.i == 0) {
		want += n;
	} else {
		want += code >= 4 ? tc::separated(n) : n;
		literal(want, spec + d.post, strlen(spec + d.post));
	}
	if (len < 0)
		check(strlen(spec) > valio::detail::SPEC_MAX ||
		              want.size() >= valio::detail::TEXT_MAX,
		      "an accepted directive refused only when too long");
	else
		check(want == std::string(text, static_cast<size_t>(len)),
		      "written as the C library");
}

// Everything written to a memory stream by one call, and what it returned.
struct written_by {
	char bytes[4096];
	long n;
	int result;
};

template <typename Call> void into(written_by &w, Call call, bool stale = false)
{
	memset(w.bytes, 0, sizeof w.bytes);
	FILE *f = fmemopen(w.bytes, sizeof w.bytes, "w");
	check(f != nullptr, "a memory stream");
	if (stale) {
		fgetc(f); // a read of a stream open for writing fails
		check(ferror(f) != 0, "the error indicator set");
	}
	w.result = call(f);
	w.n = ftell(f);
	fclose(f);
}

static bool same(const written_by &a, const written_by &b)
{
	return a.result == b.result && a.n == b.n && memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

// The checked calls.  The variable's type is the specification's code, or
// for a few inputs another one (-1 for one that has none); a text is an
// array of exactly the n value bytes, with no NUL of its own after them,
// which vtpr shows up to its size whatever the size, as vfpr shows the same bytes ended by a
// NUL.  VPR does exactly what vtpr does, and vfpr on a stream whose error
// indicator is already set what it does on a clean one.
static void checked(const char *name, const fuzzed &in, const uint8_t *data, size_t n, uint8_t pick)
{
	int type = in.code >= 0 && pick % 8 ? in.code : static_cast<int>(pick % 11) - 1;
	size_t size = type == 1 ? n : type >= 0 ? tv::width(static_cast<int8_t>(type)) : 8;
	if (size == 0)
		return;
	char *var = static_cast<char *>(calloc(size, 1));
	if (type == 1) {
		memcpy(var, data, n);
	} else {
		size_t have = in.code >= 0 && in.code != 1 ? tv::width(in.code) : 0;
		memcpy(var, in.value, have < size ? have : size);
	}
	static written_by plain, typed, macro, stale;
	into(typed,
	     [&](FILE *f) { return vtpr(f, name, var, static_cast<int8_t>(type), size, in.spec); });
	into(macro, [&](FILE *f) { return checked_show(f, name, var, type, size, in.spec); });
	check(same(typed, macro), "VPR as vtpr");
	if (type == in.code) {
		const void *v = type == 1 ? static_cast<const void *>(in.value) : var;
		into(plain, [&](FILE *f) { return vfpr(f, name, v, in.spec); });
		check(same(typed, plain),
		      "vtpr as vfpr for a variable that fits, a text up to its size");
		into(
		        stale, [&](FILE *f) { return vfpr(f, name, v, in.spec); }, true);
		check(same(stale, plain), "a stale error indicator changes nothing");
	} else if (in.code >= 0) {
		check(typed.result == -1 && strcmp(typed.bytes, "vpr ERROR\n") == 0,
		      "a variable that does not fit refused");
	}
	free(var);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	if (!freopen("/dev/null", "w", stdout))
		abort();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 2)
		return 0;
	size_t n = (data[0] | static_cast<size_t>(data[1]) << 8) % 1024;
	data += 2;
	size -= 2;
	if (n > size)
		n = size;
	fuzzed in = cut(data, n, size);
	char *spec = in.spec, *value = in.value;
	int8_t code = in.code;
	size_t slen = strlen(spec);

	using valio::detail::TEXT_MAX;
	char *buf = static_cast<char *>(malloc(TEXT_MAX));
	int len = valio::text_of(buf, TEXT_MAX, value, spec, code);
	check(len == -1 || (len >= 0 && static_cast<size_t>(len) < TEXT_MAX && buf[len] == 0),
	      "the text fits its buffer and has the length given");
	check(code >= 0 || len == -1, "a negative code is never shown");
	if (len >= 0)
		number(buf, static_cast<size_t>(len), spec, code, value);
	written(buf, len, spec, code, value);

	// A smaller buffer gives the same text or none at all.
	size_t cap = 1 + (n * 131 + slen * 7) % TEXT_MAX;
	char *small = static_cast<char *>(malloc(cap));
	int k = valio::text_of(small, cap, value, spec, code);
	check(k == -1 || (k == len && memcmp(small, buf, static_cast<size_t>(k) + 1) == 0),
	      "a smaller buffer gives the same text or -1");

	vpr(slen & 1 ? "x" : "", value, spec);
	checked(slen & 1 ? "x" : "", in, data, n, static_cast<uint8_t>(n * 7 + slen));

	free(small);
	free(buf);
	free(value);
	free(spec);
	return 0;
}
