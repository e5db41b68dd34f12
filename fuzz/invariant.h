/* SPDX-License-Identifier: MIT */
// What the fuzz targets share: how a broken invariant stops the run, and
// the character classes of the tests.
#ifndef FUZZ_INVARIANT_H
#define FUZZ_INVARIANT_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "chars.h"
#include "valio/detail/codes.h"
#include "value.h"

// Stops the run with the invariant's name, so that libFuzzer keeps the input.
inline void check(bool ok, const char *what)
{
	if (!ok) {
		fprintf(stderr, "invariant broken: %s\n", what);
		abort();
	}
}

// A value and its specification cut from a fuzzer's input: n value bytes,
// then the specification up to the first zero.  A text is the value bytes
// up to the first zero; any other value gets a block of exactly the bytes
// of its type, zeros where the input ran short, so that any read beyond it
// is caught.  Both are the caller's to free.
struct fuzzed {
	char *spec;
	char *value;
	int8_t code;
};

inline fuzzed cut(const uint8_t *data, size_t n, size_t size)
{
	fuzzed f;
	size_t slen = strnlen(reinterpret_cast<const char *>(data + n), size - n);
	f.spec = static_cast<char *>(malloc(slen + 1));
	memcpy(f.spec, data + n, slen);
	f.spec[slen] = 0;
	f.code = valio::detail::code_of(f.spec);
	size_t bounded_length = f.code == 1 ? n + 1 : f.code >= 0 ? tv::width(f.code) : 1;
	f.value = static_cast<char *>(calloc(bounded_length, 1));
	memcpy(f.value, data, n < bounded_length ? n : bounded_length);
	if (f.code == 1)
		f.value[n] = 0;
	return f;
}

using tc::blank;
using tc::digit;
using tc::digits;

#endif
