// SPDX-License-Identifier: MIT
// divplate's formula over seeded (N, D) pairs, one line per pair: N, the
// bits of D, the reason for no result (0 for a result), the result's bits
// and the result line's figure, for the comparison of one platform with
// another (tests/cross/differential.sh).
//
//   disk_answers [COUNT [SEED]]   (100000 pairs and seed 1 by default)
//
// N is mostly a plate's own (1 to 400), otherwise any 16-bit value; D has
// any bit pattern, or lies near the ends of the range, or is a mounting
// circle in millimetres or far beyond.  Windows' C library's sine differs
// from glibc's in the last bit for ten N (those of `windows_sine` and
// their negatives), where the answers are the C library's own: those N are
// drawn again.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "bits.h"
#include "calc/disk.h"
#include "random.h"

namespace {

// The tests' splitmix64: the same sequence on every platform.
using Random = test_random::splitmix64;

const int windows_sine[] = {1, 2911, 5617, 11735, 14462, 14596, 15079, 15401, 19713, 29187};

bool sine_differs(int n)
{
	for (int w : windows_sine)
		if (n == w || n == -w)
			return true;
	return false;
}

using test_bits::bits_of;
using test_bits::double_of;

int16_t divisions(Random &r)
{
	for (;;) {
		int n = r.below(4) ? static_cast<int>(r.below(400)) + 1
		                   : static_cast<int>(r.below(65536)) - 32768;
		if (!sine_differs(n))
			return static_cast<int16_t>(n);
	}
}

double diameter(Random &r)
{
	switch (r.below(5)) {
	case 0: return double_of(r.next());
	case 1: // near overflow
		return double_of((r.next() & 0x800fffffffffffffu) |
		                 (uint64_t{0x7fb + r.below(4)} << 52));
	case 2: // subnormal, or the first binades above
		return double_of((r.next() & 0x800fffffffffffffu) | (uint64_t{r.below(4)} << 52));
	default: { // a mounting circle to a few decimals, up to about 10^13
		uint64_t units = r.below(uint64_t{1} << 53) >> r.below(50);
		static const double scale[] = {1, 10, 100, 1000, 10000};
		return static_cast<double>(units) / scale[r.below(5)];
	}
	}
}

} // namespace

int main(int argc, char **argv)
{
#ifdef _WIN32
	// Lines end in "\n" alone, as on the reference.
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	unsigned long count = argc > 1 ? strtoul(argv[1], nullptr, 10) : 100000;
	Random r{argc > 2 ? strtoull(argv[2], nullptr, 10) : 1};
	for (unsigned long i = 0; i < count; ++i) {
		int16_t n = divisions(r);
		double d = diameter(r);
		double dia = 0;
		int why = disk(n, d, &dia);
		printf("%d %016llx %d %016llx ", n, static_cast<unsigned long long>(bits_of(d)),
		       why, static_cast<unsigned long long>(bits_of(dia)));
		// Windows' C library writes a NaN without its sign; the bits
		// above carry it, the figure is glibc's text.
		if (dia != dia)
			puts(bits_of(dia) >> 63 ? "-nan" : "nan");
		else
			printf("%f\n", dia);
	}
	return 0;
}
