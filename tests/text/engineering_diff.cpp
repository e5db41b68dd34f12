// SPDX-License-Identifier: MIT
// The engineering notation's decimal exponent and mantissa, as the kit
// finds them from exact integers, against three references:
//   - the golden data (tests/data/engineering.tar.xz, written once by
//     tests/data/engineering_gen.cpp from the arithmetic before the
//     integers): one case in 397 of the magnitudes of engineering_cases.h,
//     on every target, whole in every run;
//   - that arithmetic itself (log10, pow, powl and products in a long
//     double) over all of those magnitudes, every step-th of each run, on
//     x86-64 with glibc, where it is the kit's old behaviour;
//   - for the decimal exponent alone, a walk over the whole table of its
//     steps at both ends of every binade, on every target.
// Exits 1 on differences, the first of which it prints.
//
//   engineering_diff [step [golden data]]   checks every step-th magnitude
//                                           of each run (default 1)
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "engineering_cases.h"
#include "settle_check.h"

namespace {

uint64_t checked = 0;
int failures = 0;

void differs(const char *what)
{
	if (++failures <= 10)
		fprintf(stderr, "%s\n", what);
}

// Every line of the golden data: "f" or "d", the magnitude's bits, the
// exponent and the mantissa's bits, in hexadecimal of the type.
bool golden(const char *path)
{
	FILE *f = fopen(path, "r");
	if (!f) {
		fprintf(stderr, "engineering_diff: cannot read the golden data %s\n", path);
		return false;
	}
	char kind;
	uint64_t mag_bits, mant_bits;
	int e;
	uint64_t lines = 0;
	while (fscanf(f, " %c %" SCNx64 " %d %" SCNx64, &kind, &mag_bits, &e, &mant_bits) == 4) {
		++lines;
		bool single = kind == 'f';
		double mag;
		if (single) {
			float m;
			uint32_t b = static_cast<uint32_t>(mag_bits);
			memcpy(&m, &b, sizeof m);
			mag = m;
		} else {
			mag = engineering_cases::double_of(mag_bits);
		}
		int got_e = 0;
		double got =
		        valio::rounding::value_of(single ? valio::eng_settle<float>(mag, &got_e)
		                                         : valio::eng_settle<double>(mag, &got_e));
		uint64_t got_bits = single ? engineering_cases::bits_of(static_cast<float>(got))
		                           : engineering_cases::bits_of(got);
		bool exact = !single || static_cast<double>(static_cast<float>(got)) == got;
		if (got_e != e || got_bits != mant_bits || !exact) {
			char t[200];
			snprintf(t, sizeof t,
			         "golden line %" PRIu64 ": %a (%s): %a E%d wanted bits %" PRIx64
			         " E%d",
			         lines, mag, single ? "float" : "double", got, got_e, mant_bits, e);
			differs(t);
		}
	}
	bool whole = feof(f) != 0;
	fclose(f);
	checked += lines;
	printf("%" PRIu64 " magnitudes of the golden data\n", lines);
	if (!whole || lines == 0) {
		fprintf(stderr,
		        "engineering_diff: the golden data %s is broken at line %" PRIu64 "\n",
		        path, lines + 1);
		return false;
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	uint32_t step = 1;
	if (argc > 1)
		step = static_cast<uint32_t>(strtoul(argv[1], nullptr, 10));
	if (step == 0)
		step = 1;
	if (!golden(argc > 2 ? argv[2] : ENGINEERING_GOLDEN))
		return 1;
	if (settle_check::REFERENCE_HERE) {
		engineering_cases::each(step, [](double mag, bool single) {
			std::string why;
			++checked;
			if (!settle_check::alike(mag, single, why))
				differs(why.c_str());
		});
	} else {
		printf("the arithmetic before the integers is the kit's old behaviour on x86-64 "
		       "with glibc only: checked against the golden data alone\n");
	}
	// The decimal exponent at both ends of every binade, against a walk
	// over the whole table of its steps, on every target.
	for (uint64_t biased = 0; biased < 2047; ++biased)
		for (uint64_t frac : {uint64_t{biased ? 0u : 1u}, (uint64_t{1} << 52) - 1}) {
			double d = engineering_cases::double_of(biased << 52 | frac);
			int k = valio::FLOORS_LO - 1;
			while (k < valio::TENS_HI &&
			       d >= valio::ten_floors[k + 1 - valio::FLOORS_LO])
				++k;
			++checked;
			if (valio::ten_exponent(d) != k) {
				char t[96];
				snprintf(t, sizeof t, "%a: ten_exponent %d wanted %d", d,
				         valio::ten_exponent(d), k);
				differs(t);
			}
		}
	printf("%" PRIu64 " magnitudes, %d differences\n", checked, failures);
	return failures ? 1 : 0;
}
