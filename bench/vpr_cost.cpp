// SPDX-License-Identifier: MIT
// Instructions per call of vpr next to one snprintf of the same text, for
// each class of value, counted by callgrind.  Run under
//   valgrind --tool=callgrind --collect-atstart=no
// with standard output sent to /dev/null (vpr writes there).  Each
// measurement is warmed up uncounted, then counted over RUNS calls and
// dumped under its own name ("vpr/<row>" or "snprintf/<row>"); the texts
// that both give are listed on standard error, so that a reader can see
// that the yardstick shows the same value.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <valgrind/callgrind.h>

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
#include "valio/valio.h"
#include "value/value.h"

namespace {

constexpr int RUNS = 200;
constexpr int WARM = 20;

using slot = valio::value_slot;

enum arg { I8, U8, I16, U16, I32, U32, F32, F64 };

struct row {
	const char *cls;   // the class of the limit it is held to
	const char *name;  // row name
	const char *spec;  // the kit's specification
	const char *plain; // printf format of the same shown text
	arg a;
	double v;
};

const row rows[] = {
        {"integer", "hd -56", "hd", "%d", I8, -56},
        {"integer", "hu 200", "hu", "%u", U8, 200},
        {"integer", "d 12345", "d", "%d", I16, 12345},
        {"integer", "u 65535", "u", "%u", U16, 65535},
        {"integer", "ld -1234567", "ld", "%ld", I32, -1234567},
        {"integer", "lu 4294967295", "lu", "%lu", U32, 4294967295.0},
        {"real", "lf 112 (0 decimals)", "lf", "%.0f", F64, 112},
        {"real", "lf 1234.567 (3)", "lf", "%.3f", F64, 1234.567},
        {"real", "lf 3.141593 (6)", "lf", "%.6f", F64, 3.141593},
        {"real", "lf 1/3 (9)", "lf", "%.9f", F64, 1.0 / 3},
        {"real", "f 112 (0)", "f", "%.0f", F32, 112},
        {"real", "f 0.1 (1)", "f", "%.1f", F32, 0.1},
        {"real", "f 3.14159 (5)", "f", "%.5f", F32, 3.14159},
        {"real", "F 2.25 (2)", "F", "%.2F", F32, 2.25},
        {"real", "lg 33.33333333", "lg", "%.10g", F64, 33.33333333},
        {"real", "lg 299792458", "lg", "%.9g", F64, 299792458},
        {"real", "G 0.0001", "G", "%.1G", F32, 0.0001},
        {"engineering", "le 12345", "le", "%.4e", F64, 12345},
        {"engineering", "le 1.5e-7", "le", "%.2e", F64, 1.5e-7},
        {"engineering", "le 6.02214e23", "le", "%.5e", F64, 6.02214e23},
        {"engineering", "le 1/3", "le", "%.11e", F64, 1.0 / 3},
        {"engineering", "e 12345", "e", "%.4e", F32, 12345},
        {"engineering", "e 6.674e-11", "e", "%.7e", F32, 6.674e-11},
        {"engineering", "lg 6.02214e23", "lg", "%.5e", F64, 6.02214e23},
        {"caller", "%8.3lf 1234.5678", "%8.3lf", "%8.3f", F64, 1234.5678},
        {"caller", "%-10.4lf 2.5", "%-10.4lf", "%-10.4f", F64, 2.5},
        {"caller", "%8d 1234", "%8d", "%8d", I16, 1234},
        {"caller", "%.3le 12345", "%.3le", "%.3e", F64, 12345},
        {"caller", "%le 1e-300", "%le", "%e", F64, 1e-300},
        {"caller", "%lg 1234.5678", "%lg", "%g", F64, 1234.5678},
        {"caller", "%#.4lg 2.5", "%#.4lg", "%#.4g", F64, 2.5},
        {"caller", "%.25lf 0.1", "%.25lf", "%.25f", F64, 0.1},
        {"caller", "%10lf inf", "%10lf", "%10f", F64, INFINITY},
        {"not finite", "lf -inf", "lf", "%f", F64, -INFINITY},
        {"not finite", "f nan", "f", "%f", F32, NAN},
        {"huge", "lf 1e100", "lf", "%.0f", F64, 1e100},
        {"huge", "lf 1e300", "lf", "%.0f", F64, 1e300},
        {"huge", "%lf 1e300", "%lf", "%f", F64, 1e300},
};

slot make(const row &r)
{
	slot s;
	memset(&s, 0, sizeof s);
	switch (r.a) {
	case I8: s.i8 = static_cast<int8_t>(r.v); break;
	case U8: s.u8 = static_cast<uint8_t>(r.v); break;
	case I16: s.i16 = static_cast<int16_t>(r.v); break;
	case U16: s.u16 = static_cast<uint16_t>(r.v); break;
	case I32: s.i32 = static_cast<int32_t>(r.v); break;
	case U32: s.u32 = static_cast<uint32_t>(r.v); break;
	case F32: s.f = static_cast<float>(r.v); break;
	case F64: s.d = r.v; break;
	}
	return s;
}

// The plain call, the value handed over as printf wants it.
__attribute__((noinline)) int plain(char *buf, size_t cap, const row &r, const slot &s)
{
	switch (r.a) {
	case I8: return snprintf(buf, cap, r.plain, s.i8);
	case U8: return snprintf(buf, cap, r.plain, s.u8);
	case I16: return snprintf(buf, cap, r.plain, s.i16);
	case U16: return snprintf(buf, cap, r.plain, s.u16);
	case I32: return snprintf(buf, cap, r.plain, static_cast<long>(s.i32));
	case U32: return snprintf(buf, cap, r.plain, static_cast<unsigned long>(s.u32));
	case F32: return snprintf(buf, cap, r.plain, static_cast<double>(s.f));
	case F64: return snprintf(buf, cap, r.plain, s.d);
	}
	return -1;
}

} // namespace

int main()
{
	char name[128], buf[400];
	for (const row &r : rows) {
		slot s = make(r);
		plain(buf, sizeof buf, r, s);
		fprintf(stderr, "text|%s|%s|%s\n", r.cls, r.name, buf);
		for (int i = 0; i < WARM; ++i) {
			vpr("", &s, r.spec);
			plain(buf, sizeof buf, r, s);
		}
		fflush(stdout);

		CALLGRIND_ZERO_STATS;
		CALLGRIND_TOGGLE_COLLECT;
		for (int i = 0; i < RUNS; ++i)
			vpr("", &s, r.spec);
		CALLGRIND_TOGGLE_COLLECT;
		snprintf(name, sizeof name, "vpr|%s|%s", r.cls, r.name);
		CALLGRIND_DUMP_STATS_AT(name);
		fflush(stdout);

		CALLGRIND_ZERO_STATS;
		CALLGRIND_TOGGLE_COLLECT;
		for (int i = 0; i < RUNS; ++i)
			plain(buf, sizeof buf, r, s);
		CALLGRIND_TOGGLE_COLLECT;
		snprintf(name, sizeof name, "snprintf|%s|%s", r.cls, r.name);
		CALLGRIND_DUMP_STATS_AT(name);
	}
	return 0;
}
