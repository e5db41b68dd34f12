// SPDX-License-Identifier: MIT
// Cost of one value's text: the kit's text_of (what vpr writes, without the
// console) and vpr itself, each next to one plain snprintf of the same
// value; and the kit's line conversion next to sscanf.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio.h"
#include "value/value.h"

namespace {

// One row of the writing benchmarks. text stays null except in the "1 text" row, and ptr relies on
// that to tell a string from a value held in v.
struct value {
	const char *name;
	const char *spec;  // the kit's specification
	const char *plain; // the printf format of the same value
	valio::value_slot v;
	const char *text; // code 1
};

// Value-initialises the row, so text is null and v is zeroed until the caller stores the one
// member that matches spec.
value make(const char *name, const char *spec, const char *plain)
{
	value x{};
	x.name = name;
	x.spec = spec;
	x.plain = plain;
	return x;
}

// The table is static because main registers pointers to its rows, and the benchmarks read them
// only later, in RunSpecifiedBenchmarks.
value *values(size_t *n)
{
	// The rows below fill all 14 places, so another row needs a larger bound.
	static value t[14];
	size_t k = 0;
	t[k] = make("0 char", "c", "%c");
	// k moves on here, not at the make call. The value must be stored after make, which overwrites
	// the whole row.
	t[k++].v.c = 'A';
	t[k] = make("1 text", "s", "%s");
	t[k++].text = "division plate";
	t[k] = make("2 int8", "hd", "%d");
	t[k++].v.i8 = -56;
	t[k] = make("3 uint8", "hu", "%u");
	t[k++].v.u8 = 200;
	t[k] = make("4 int16", "d", "%d");
	t[k++].v.i16 = 12345;
	t[k] = make("5 uint16", "u", "%u");
	t[k++].v.u16 = 65535;
	t[k] = make("6 int32", "ld", "%ld");
	t[k++].v.i32 = -1234567;
	t[k] = make("7 uint32", "lu", "%lu");
	t[k++].v.u32 = 4294967295u;
	t[k] = make("8 float 0.1", "f", "%f");
	t[k++].v.f = 0.1f;
	t[k] = make("9 double 0 decimals", "lf", "%f");
	t[k++].v.d = 112.0;
	t[k] = make("9 double 3 decimals", "lf", "%f");
	t[k++].v.d = 1234.567;
	t[k] = make("9 double 9 decimals", "lf", "%f");
	t[k++].v.d = 1.0 / 3;
	t[k] = make("9 double engineering", "le", "%e");
	t[k++].v.d = 1.5e-7;
	t[k] = make("9 double %8.3lf", "%8.3lf", "%8.3f");
	t[k++].v.d = 1234.5678;
	*n = k;
	return t;
}

// A string is handed over as its own pointer, any other value as the address of its slot.
const void *ptr(const value &x)
{
	return x.text ? static_cast<const void *>(x.text) : &x.v;
}

// The plain call: the C library's own text of the value, no kit around it.
int plain(char *buf, size_t cap, const value &x, int8_t code)
{
	// The argument must match the row's printf format: 32-bit integers are widened to long for
	// "%ld" and "%lu", while the smaller ones reach "%d" and "%u" by default promotion. Code 9,
	// double, takes the default branch.
	switch (code) {
	case 0: return snprintf(buf, cap, x.plain, x.v.c);
	case 1: return snprintf(buf, cap, x.plain, x.text);
	case 2: return snprintf(buf, cap, x.plain, x.v.i8);
	case 3: return snprintf(buf, cap, x.plain, x.v.u8);
	case 4: return snprintf(buf, cap, x.plain, x.v.i16);
	case 5: return snprintf(buf, cap, x.plain, x.v.u16);
	case 6: return snprintf(buf, cap, x.plain, static_cast<long>(x.v.i32));
	case 7: return snprintf(buf, cap, x.plain, static_cast<unsigned long>(x.v.u32));
	case 8: return snprintf(buf, cap, x.plain, static_cast<double>(x.v.f));
	default: return snprintf(buf, cap, x.plain, x.v.d);
	}
}

void bm_snprintf(benchmark::State &state, const value *x)
{
	char buf[valio::detail::TEXT_MAX];
	// Classified once, outside the timed loop, so snprintf is not charged for it; bm_vtext calls
	// cf in every iteration.
	int8_t code = cf(x->spec);
	for (auto _ : state) {
		benchmark::DoNotOptimize(plain(buf, sizeof buf, *x, code));
		benchmark::ClobberMemory();
	}
}

// vpr's work without the console: classify, then the whole value text.
void bm_vtext(benchmark::State &state, const value *x)
{
	char buf[valio::detail::TEXT_MAX];
	for (auto _ : state) {
		int8_t code = cf(x->spec);
		benchmark::DoNotOptimize(valio::text_of(buf, sizeof buf, ptr(*x), x->spec, code));
		benchmark::ClobberMemory();
	}
	// One more call after the timing: a negative result turns the row into an error, so the time
	// of a refused value is not reported as a figure.
	if (valio::text_of(buf, sizeof buf, ptr(*x), x->spec, cf(x->spec)) < 0)
		state.SkipWithError("the kit refused the value");
}

// vpr itself, its standard output sent to /dev/null while it runs.
void bm_vpr(benchmark::State &state, const value *x)
{
	// Text already buffered must leave before descriptor 1 changes, or it would end up in
	// /dev/null.
	fflush(stdout);
	int saved = dup(1), null = open("/dev/null", O_WRONLY);
	dup2(null, 1);
	// Descriptor 1 keeps /dev/null open, so this second descriptor is no longer needed.
	close(null);
	for (auto _ : state)
		vpr("", ptr(*x), x->spec);
	// Flushed while descriptor 1 is still /dev/null; after the dup2 below, leftover text from vpr
	// would appear among the results.
	fflush(stdout);
	dup2(saved, 1);
	close(saved);
}

// One row of the reading benchmarks. scan and code must name a destination of the same size, since
// both readers write through the same kind of pointer.
struct line {
	const char *name;
	const char *text;
	const char *scan; // the sscanf format of the same conversion
	int8_t code;
};

// Code 6 is a 32-bit integer, hence "%d" here and not "%ld", which would store a long.
const line lines[] = {
        {"0 char", " x", "%c", 0},           {"2 int8", "-56", "%hhd", 2},
        {"3 uint8", "200", "%hhu", 3},       {"4 int16", "12345", "%hd", 4},
        {"5 uint16", "65535", "%hu", 5},     {"6 int32", "-1234567", "%d", 6},
        {"7 uint32", "4294967295", "%u", 7}, {"8 float", "0.1", "%f", 8},
        {"9 double", "1234.567", "%lf", 9},  {"9 double exp", "1.5e-7", "%lf", 9},
};

void bm_vscan(benchmark::State &state, const line *l)
{
	// A double serves as raw storage: it is large enough and suitably aligned for every type in
	// lines, from one char to a double.
	double dest = 0;
	// Measured before the loop, so scan_line gets the length free of charge, whereas sscanf has to
	// find the end of the text itself.
	size_t len = strlen(l->text);
	for (auto _ : state) {
		benchmark::DoNotOptimize(valio::scan_line(l->text, len, &dest, l->code));
		benchmark::ClobberMemory();
	}
}

void bm_sscanf(benchmark::State &state, const line *l)
{
	double dest = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(sscanf(l->text, l->scan, &dest));
		benchmark::ClobberMemory();
	}
}

} // namespace

int main(int argc, char **argv)
{
	size_t n;
	value *t = values(&n);
	char name[96];
	for (size_t i = 0; i < n; ++i) {
		// name is reused for each registration; the library keeps its own copy. Rows are
		// registered side by side, so a value's snprintf, text_of and vpr figures follow one
		// another in the report.
		snprintf(name, sizeof name, "snprintf/%s", t[i].name);
		benchmark::RegisterBenchmark(name, bm_snprintf, &t[i]);
		snprintf(name, sizeof name, "text_of/%s", t[i].name);
		benchmark::RegisterBenchmark(name, bm_vtext, &t[i]);
		snprintf(name, sizeof name, "vpr/%s", t[i].name);
		benchmark::RegisterBenchmark(name, bm_vpr, &t[i]);
	}
	// The loop variable is a reference, so &l points into the static array and stays valid until
	// the benchmarks run.
	for (const line &l : lines) {
		snprintf(name, sizeof name, "sscanf/%s", l.name);
		benchmark::RegisterBenchmark(name, bm_sscanf, &l);
		snprintf(name, sizeof name, "scan_line/%s", l.name);
		benchmark::RegisterBenchmark(name, bm_vscan, &l);
	}
	benchmark::Initialize(&argc, argv);
	// An argument the library does not know ends the program with status 1 before anything is
	// measured.
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
