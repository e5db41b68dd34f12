// vpr's formatting of arbitrary value bytes under arbitrary specification
// text.  Input: two bytes giving the value's length, the value bytes, then
// the specification.  The value sits in a block of exactly the size its code
// reads, so that any read beyond it is caught.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kit.h"
#include "valio.h"
#include "vcode.h"

static void check(bool ok, const char *what)
{
	if (!ok) {
		fprintf(stderr, "invariant broken: %s\n", what);
		abort();
	}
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
	const uint8_t *bytes = data;
	size_t slen = strnlen(reinterpret_cast<const char *>(data + n), size - n);
	char *spec = static_cast<char *>(malloc(slen + 1));
	memcpy(spec, data + n, slen);
	spec[slen] = 0;

	int8_t code = valio::vcode(spec);
	// A text is the value bytes up to the first zero; any other value gets
	// exactly the bytes of its type, zeros where the input ran short.
	size_t vlen = code == 1 ? n + 1 : code >= 0 ? valio::vsize(code) : 1;
	char *value = static_cast<char *>(calloc(vlen, 1));
	memcpy(value, bytes, n < vlen ? n : vlen);
	if (code == 1)
		value[n] = 0;

	using valio::VTEXT;
	char *buf = static_cast<char *>(malloc(VTEXT));
	int len = valio::vtext(buf, VTEXT, value, spec, code);
	check(len == -1 || (len >= 0 && static_cast<size_t>(len) < VTEXT && buf[len] == 0),
	      "the text fits its buffer and has the length given");
	check(code >= 0 || len == -1, "a negative code is never shown");

	// A smaller buffer gives the same text or none at all.
	size_t cap = 1 + (n * 131 + slen * 7) % VTEXT;
	char *small = static_cast<char *>(malloc(cap));
	int k = valio::vtext(small, cap, value, spec, code);
	check(k == -1 || (k == len && memcmp(small, buf, static_cast<size_t>(k) + 1) == 0),
	      "a smaller buffer gives the same text or -1");

	vpr(slen & 1 ? "x" : "", value, spec);

	free(small);
	free(buf);
	free(value);
	free(spec);
	return 0;
}
