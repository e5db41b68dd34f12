/* SPDX-License-Identifier: MIT */
/* The classification of a specification is written twice: once in the
 * table of codes (cf, detail/codes.h) and once as the C macros of valio.h
 * that warn while compiling.  Every set of the letters that count (and one
 * other) is given to both, letter by letter: each set's code must be the
 * same, so that a new letter or code changed in one place fails here until
 * the other follows. */
#include <stdio.h>
#include <string.h>

#include "valio/valio.h"

int main(void)
{
	static const char letters[] = "csdiueEfFgGhlLx";
	const unsigned n = sizeof letters - 1;
	unsigned bad = 0;
	/* cf() reports an unknown specification on stdout; only the codes
	 * matter here. */
	if (!freopen("/dev/null", "w", stdout))
		return 2;
	for (unsigned set = 0; set < (1u << n); ++set) {
		char s[sizeof letters];
		size_t k = 0;
		for (unsigned i = 0; i < n; ++i)
			if (set & (1u << i))
				s[k++] = letters[i];
		s[k] = 0;
		int macro = VALIO_CODE_(s), kit = cf(s);
		/* Both refuse "h" alone, the kit as -3. */
		if (kit < 0)
			kit = -1;
		if (macro < 0)
			macro = -1;
		if (macro != kit) {
			if (++bad <= 10)
				fprintf(stderr, "\"%s\": the macros give %d, cf() %d\n", s, macro,
				        kit);
		}
	}
	if (bad)
		fprintf(stderr, "%u sets of letters differ\n", bad);
	return bad != 0;
}
