// SPDX-License-Identifier: MIT
// The typed front's entry against the text entries: arbitrary value bytes
// under an arbitrary specification that the front accepts, its form built
// as the front builds it while compiling.  Input: two bytes giving the
// capacity, one byte choosing the name, two bytes giving the value's
// length, the value bytes, then the specification and, after its zero,
// the line a question reads.  valio_front must give what vfmt and vfpr
// give for the specification's text, the whole buffer byte for byte and
// the bytes on the stream, refusals included; and for a question that the
// front accepts, what vfin gives: the screen, the stored bytes, the result.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "invariant.h"
#include "valio.h"
#include "valio/detail/entry.h"
#include "valio/detail/front.h"

namespace {

const char *const names[] = {"", "x", "Disk diameter", "a name of some length, to fill buffers"};

using valio::detail::front_call;
using valio::detail::front_op;
using valio::detail::refusal;

// An output stream in memory, and what it got.
struct screen {
	char b[4096];
	FILE *f;

	screen() : f(fmemopen(b, sizeof b, "w")) { check(f != nullptr, "a memory stream"); }
	size_t done()
	{
		long at = ftell(f);
		fclose(f);
		return static_cast<size_t>(at);
	}
};

bool same_screens(screen &a, screen &b)
{
	size_t na = a.done(), nb = b.done();
	return na == nb && memcmp(a.b, b.b, na) == 0;
}

// An input stream of the n bytes at s (fmemopen takes no empty buffer: an
// empty input is a stream read to its end).
FILE *reading(char *s, size_t n)
{
	static char none[1];
	FILE *f = n ? fmemopen(s, n, "r") : fmemopen(none, 1, "r");
	check(f != nullptr, "a memory stream to read");
	if (!n)
		fgetc(f);
	return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 5)
		return 0;
	size_t cap = (data[0] | static_cast<size_t>(data[1]) << 8) % 1200;
	const char *name = names[data[2] % (sizeof names / sizeof names[0])];
	size_t n = (data[3] | static_cast<size_t>(data[4]) << 8) % 1024;
	data += 5;
	size -= 5;
	if (n > size)
		n = size;
	fuzzed in = cut(data, n, size);
	size_t slen = strlen(in.spec);
	// The front's specifications: a code named, at most SPEC_MAX characters.
	char spec[valio::detail::SPEC_MAX + 1] = {};
	if (slen > valio::detail::SPEC_MAX || !valio::detail::names_type(in.code)) {
		free(in.value);
		free(in.spec);
		return 0;
	}
	memcpy(spec, in.spec, slen);
	auto form = valio::detail::form_of(spec);

	if (valio::detail::show_refusal(spec, in.code) == refusal::none) {
		char *a = cap ? static_cast<char *>(malloc(cap)) : nullptr;
		char *b = cap ? static_cast<char *>(malloc(cap)) : nullptr;
		if (cap) {
			memset(a, 'G', cap);
			memset(b, 'G', cap);
		}
		front_call c{form.b, name, in.value, front_op::format, {}};
		c.format = {a, cap};
		check(valio_front(&c) == vfmt(b, cap, name, in.value, spec),
		      "the front's format gives vfmt's result");
		check(cap == 0 || memcmp(a, b, cap) == 0, "the front's format writes vfmt's bytes");
		free(a);
		free(b);

		screen sa, sb;
		c.op = front_op::show;
		c.show = {sa.f};
		check(valio_front(&c) == vfpr(sb.f, name, in.value, spec),
		      "the front's show gives vfpr's result");
		check(same_screens(sa, sb), "the front's show writes vfpr's bytes");
	}

	if (valio::detail::ask_refusal(spec, in.code) == refusal::none) {
		// The variable holds the value's bytes (a text: up to 39 of
		// them); the default is a double made of the first eight.
		char va[40] = {}, vb[40] = {};
		size_t width = in.code == 1 ? strnlen(in.value, 39)
		                            : valio::detail::code_rows[in.code].size;
		memcpy(va, in.value, width);
		memcpy(vb, va, sizeof va);
		double def = 0;
		memcpy(&def, data, n < sizeof def ? n : sizeof def);
		size_t at = n + slen + 1, len = at < size ? size - at : 0;
		char la[64] = {}, lb[64] = {};
		len = len < sizeof la ? len : sizeof la;
		if (len) {
			memcpy(la, data + at, len);
			memcpy(lb, data + at, len);
		}
		FILE *ia = reading(la, len), *ib = reading(lb, len);
		screen sa, sb;
		front_call c{form.b, "Q", va, front_op::ask, {}};
		c.ask = {ia, sa.f, def, "u"};
		check(valio_front(&c) == vfin(ib, sb.f, "Q", vb, spec, def, "u"),
		      "the front's question gives vfin's result");
		check(memcmp(va, vb, sizeof va) == 0,
		      "the front's question stores what vfin stores");
		check(ftell(ia) == ftell(ib), "the front's question reads what vfin reads");
		check(same_screens(sa, sb), "the front's question writes vfin's bytes");
		fclose(ia);
		fclose(ib);
	}
	free(in.value);
	free(in.spec);
	return 0;
}
