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

// A call cut from a fuzzer's input: two bytes giving the capacity (below
// 1200), one byte choosing the name among `names`, two bytes giving the
// value's length (below 1024, at most what follows), then the value and
// its specification as cut() takes them.  rest and left are the input
// after the five bytes, value first.  False for an input of under five
// bytes, which holds no call.
struct fuzzed_call {
	size_t cap;
	const char *name;
	size_t n;
	const uint8_t *rest;
	size_t left;
	fuzzed in;
};

template <size_t N>
inline bool cut_call(const uint8_t *data, size_t size, const char *const (&names)[N],
                     fuzzed_call &c)
{
	if (size < 5)
		return false;
	c.cap = (data[0] | static_cast<size_t>(data[1]) << 8) % 1200;
	c.name = names[data[2] % N];
	c.n = (data[3] | static_cast<size_t>(data[4]) << 8) % 1024;
	c.rest = data + 5;
	c.left = size - 5;
	if (c.n > c.left)
		c.n = c.left;
	c.in = cut(c.rest, c.n, c.left);
	return true;
}

using tc::blank;
using tc::digit;
using tc::digits;

#endif
