// SPDX-License-Identifier: MIT
// vfmt's text of arbitrary value bytes under arbitrary specification text,
// into a buffer of arbitrary capacity.  Input: two bytes giving the
// capacity, one byte choosing the name, two bytes giving the value's
// length, the value bytes, then the specification.  The buffer is a block
// of exactly that capacity, so that any write beyond it is caught; what
// vfmt gives must be what vfpr writes, or -1 and "" where vfpr writes its
// error line or the text does not fit.  Where the typed front refuses to
// show a value under the specification, vfpr refuses every value.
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
#include "value.h"
#include "value/value.h"

static const char *const names[] = {"", "x", "Disk diameter", "100% %s %n",
                                    "a name of some length, to fill small buffers"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzzed_call c;
	if (!cut_call(data, size, names, c))
		return 0;
	size_t cap = c.cap;
	const char *name = c.name;
	fuzzed in = c.in;
	char *spec = in.spec, *value = in.value;

	// What vfpr writes, in a memory stream wide enough for every line.
	static char shown[4096];
	FILE *f = fmemopen(shown, sizeof shown, "w");
	check(f != nullptr, "a memory stream");
	int k = vfpr(f, name, value, spec);
	long at = ftell(f);
	fclose(f);
	check(k == -1 || k == at, "vfpr counts what it writes");
	using valio::detail::refusal;
	refusal v = in.code < 0 ? refusal::no_type : valio::detail::show_refusal(spec, in.code);
	check(v == refusal::none || k == -1, "what the front refuses is refused for every value");

	char *buf = cap ? static_cast<char *>(malloc(cap)) : nullptr;
	if (buf)
		memset(buf, 'G', cap);
	int len = vfmt(buf, cap, name, value, spec);
	if (cap == 0) {
		check(len == k, "vfmt without a buffer gives vfpr's count, or -1 where it refuses");
	} else if (k >= 0 && static_cast<size_t>(k) < cap) {
		check(len == k, "vfmt gives vfpr's count when the text fits");
		check(memcmp(buf, shown, static_cast<size_t>(k)) == 0 && buf[k] == 0,
		      "vfmt writes vfpr's bytes and a terminator");
	} else {
		check(len == -1, "vfmt refuses what vfpr refuses or what does not fit");
		check(cap == 0 || buf[0] == 0, "a refused text leaves an empty buffer");
	}

	free(buf);
	free(value);
	free(spec);
	return 0;
}
