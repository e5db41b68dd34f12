// SPDX-License-Identifier: MIT
// The same bits on every target: the seeded number texts of number_texts.h
// through the kit's reader of doubles, the float reader and, as lines, through
// scan_line under the two real codes, folded into one 64-bit digest
// that must equal the one taken on x86-64 with glibc, where the differential
// test shows the bits to be strtod's and strtof's.  Run on another target
// (natively, under an emulator or under wine), a wrong bit anywhere changes
// the digest.  With -v every text and its bits are printed, for a diff
// against the same listing from x86-64.
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "float_read.h"
#include "kit_read.h"
#include "number_texts.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "value/value.h"

namespace {

// The digest of the listing on x86-64; printed anew when the texts change.
constexpr uint64_t EXPECTED = 0xaee69e6764087d39;

struct digest {
	uint64_t h = 14695981039346656037u; // FNV-1a
	void add(const void *p, size_t n)
	{
		const unsigned char *b = static_cast<const unsigned char *>(p);
		for (size_t i = 0; i < n; ++i)
			h = (h ^ b[i]) * 1099511628211u;
	}
};

void one(digest &g, const std::string &t, bool verbose)
{
	double d = kit_read::text_to_double(t.c_str());
	float f = kit_text_to_float(t.c_str());
	uint64_t db;
	uint32_t fb;
	memcpy(&db, &d, sizeof db);
	memcpy(&fb, &f, sizeof fb);
	g.add(t.data(), t.size());
	unsigned char bytes[12];
	for (int i = 0; i < 8; ++i)
		bytes[i] = static_cast<unsigned char>(db >> (8 * i));
	for (int i = 0; i < 4; ++i)
		bytes[8 + i] = static_cast<unsigned char>(fb >> (8 * i));
	g.add(bytes, sizeof bytes);
	// The same text as a line of vin, cut to the line buffer, stored as
	// a float and as a double.
	size_t len = t.size() < valio::detail::LINE_CAP ? t.size() : valio::detail::LINE_CAP - 1;
	uint32_t sf = 0;
	uint64_t sd = 0;
	bool okf = valio::scan_line(t.data(), len, &sf, 8);
	bool okd = valio::scan_line(t.data(), len, &sd, 9);
	unsigned char line[14] = {okf, okd};
	for (int i = 0; i < 4; ++i)
		line[2 + i] = static_cast<unsigned char>(sf >> (8 * i));
	for (int i = 0; i < 8; ++i)
		line[6 + i] = static_cast<unsigned char>(sd >> (8 * i));
	g.add(line, sizeof line);
	if (verbose)
		printf("%s %016" PRIx64 " %08" PRIx32 " %d%d %08" PRIx32 " %016" PRIx64 "\n",
		       t.c_str(), db, fb, okf, okd, sf, sd);
}

} // namespace

int main(int argc, char **argv)
{
	bool verbose = argc > 1 && strcmp(argv[1], "-v") == 0;
	digest g;
	uint64_t count = 0;
	for (const std::string &t : nt::edge_texts()) {
		one(g, t, verbose);
		++count;
	}
	test_random::splitmix64 rng{1};
	std::vector<std::string> texts;
	for (int i = 0; i < 25000; ++i) {
		one(g, nt::random_text(rng), verbose);
		texts.clear();
		nt::halfway(rng, texts, i % 2);
		for (const std::string &t : texts)
			one(g, t, verbose);
		count += 1 + texts.size();
	}
	for (int i = 0; i < 200000; ++i) {
		one(g, nt::typed_text(rng), verbose);
		++count;
	}
	if (verbose)
		return 0;
	if (g.h != EXPECTED) {
		printf("%" PRIu64 " texts: digest %016" PRIx64 ", on x86-64 %016" PRIx64 "\n",
		       count, g.h, EXPECTED);
		return 1;
	}
	printf("%" PRIu64 " texts: the bits of x86-64\n", count);
	return 0;
}
