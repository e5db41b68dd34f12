// What the fuzz targets share: how a broken invariant stops the run, and
// the character classes of the tests.
#ifndef FUZZ_INVARIANT_H
#define FUZZ_INVARIANT_H

#include <stdio.h>
#include <stdlib.h>

#include "chars.h"

// Stops the run with the invariant's name, so that libFuzzer keeps the input.
inline void check(bool ok, const char *what)
{
	if (!ok) {
		fprintf(stderr, "invariant broken: %s\n", what);
		abort();
	}
}

using tc::blank;
using tc::digit;
using tc::digits;

#endif
