// SPDX-License-Identifier: MIT
// Wall-clock time per call of the kit next to its peers, all in one run of
// Google Benchmark (driver of bench/wall.sh, which pins it to one core,
// interleaves the repetitions and prints the medians as ratios).
//
// Writing, for each row (name "write/<row>/<peer>"):
//   vfmt          the kit's C call under the row's specification
//   front         the typed front, valio::format<S>
//   to_chars      std::to_chars at the kit's precision: integers plain,
//                 reals fixed at the kit's decimals, engineering notation
//                 scientific with the kit's significant digits
//   shortest      std::to_chars of the shortest digits (reals only)
//   fmt_compiled  {fmt} compiled, plain digits at the kit's precision
//   fmt_L         {fmt} "L" under a locale grouping by three with ",": the
//                 kit's text (engineering notation: mantissa and exponent)
// The row "mixed" is 10,000 values of every size written in turn.
//
// Reading, one line per call from 10,000 lines of numbers (name
// "read/<stream>/<peer>"), the stream read again from its start at its end:
//   vfin      the kit's question
//   strtod    the prompt, fflush, getline and strtod
//   fast      getline and fast_float::from_chars
// over a memory stream (fmemopen), a file, and the same file once a thread
// has started (glibc locks every stream from then on, so that run comes
// last, after every other).  Each question goes to /dev/null, where every
// flush is a write(2) that costs both sides the same, and, in the rows
// marked "to memory", to a memory stream, where the flush is a copy and
// the rest is the readers' own work.
#include <benchmark/benchmark.h>

#include <charconv>
#include <locale>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include "valio/valio.h"
#include "valio/valio.hpp"

namespace {

constexpr size_t CAP = 256;

// Groups by three with "," for {fmt}'s "L".
struct thousands : std::numpunct<char> {
	char do_thousands_sep() const override { return ','; }
	std::string do_grouping() const override { return "\3"; }
};

const std::locale &grouping()
{
	static const std::locale loc(std::locale::classic(), new thousands);
	return loc;
}

// The kit's precision of a text: decimals after the point, and for
// engineering notation the mantissa's significant digits and exponent.
struct shape {
	int decimals = 0;
	int digits = 0;
	int exp = 0;
	bool eng = false;
};

shape shape_of(const char *t)
{
	shape s;
	const char *e = strstr(t, " E");
	s.eng = e != nullptr;
	const char *end = e ? e : t + strlen(t);
	const char *dot = static_cast<const char *>(memchr(t, '.', static_cast<size_t>(end - t)));
	s.decimals = dot ? static_cast<int>(end - dot - 1) : 0;
	bool lead = true;
	for (const char *p = t; p < end; ++p) {
		if (*p >= '1' && *p <= '9')
			lead = false;
		if (*p >= '0' && *p <= '9' && !lead)
			++s.digits;
	}
	if (s.digits == 0)
		s.digits = 1;
	if (e)
		s.exp = atoi(e + 2);
	return s;
}

// {fmt} compiled at a precision known only at run time: one compiled
// format for each of the kit's precisions.
template <int P> char *fixed_at(char *o, double v)
{
	if constexpr (P == 0)
		return fmt::format_to(o, FMT_COMPILE("{:.0f}"), v);
	else if constexpr (P == 1)
		return fmt::format_to(o, FMT_COMPILE("{:.1f}"), v);
	else if constexpr (P == 2)
		return fmt::format_to(o, FMT_COMPILE("{:.2f}"), v);
	else if constexpr (P == 3)
		return fmt::format_to(o, FMT_COMPILE("{:.3f}"), v);
	else if constexpr (P == 4)
		return fmt::format_to(o, FMT_COMPILE("{:.4f}"), v);
	else if constexpr (P == 5)
		return fmt::format_to(o, FMT_COMPILE("{:.5f}"), v);
	else if constexpr (P == 6)
		return fmt::format_to(o, FMT_COMPILE("{:.6f}"), v);
	else if constexpr (P == 7)
		return fmt::format_to(o, FMT_COMPILE("{:.7f}"), v);
	else if constexpr (P == 8)
		return fmt::format_to(o, FMT_COMPILE("{:.8f}"), v);
	else
		return fmt::format_to(o, FMT_COMPILE("{:.9f}"), v);
}

char *fmt_fixed(char *o, double v, int p)
{
	switch (p) {
	case 0: return fixed_at<0>(o, v);
	case 1: return fixed_at<1>(o, v);
	case 2: return fixed_at<2>(o, v);
	case 3: return fixed_at<3>(o, v);
	case 4: return fixed_at<4>(o, v);
	case 5: return fixed_at<5>(o, v);
	case 6: return fixed_at<6>(o, v);
	case 7: return fixed_at<7>(o, v);
	case 8: return fixed_at<8>(o, v);
	default: return fixed_at<9>(o, v);
	}
}

// A value as every peer takes it.
struct item {
	double d = 0;
	int16_t i16 = 0;
	int8_t i8 = 0;
	uint32_t u32 = 0;
	char type = 'f'; // 'f' double, 'b' int8, 's' int16, 'u' uint32
	bool le = false; // a double under "le", else "lf"
	shape s;
	double scale = 1; // 10^exp for engineering notation, as strtod reads it
};

// The kit's call, typed, for each kind of row.
int kit_c(char *buf, const item &x)
{
	switch (x.type) {
	case 'b': return vfmt(buf, CAP, "", &x.i8, "hd");
	case 's': return vfmt(buf, CAP, "", &x.i16, "d");
	case 'u': return vfmt(buf, CAP, "", &x.u32, "lu");
	default: return vfmt(buf, CAP, "", &x.d, x.le ? "le" : "lf");
	}
}

int kit_front(char *buf, const item &x)
{
	switch (x.type) {
	case 'b': return valio::format<"hd">(buf, CAP, "", x.i8);
	case 's': return valio::format<"d">(buf, CAP, "", x.i16);
	case 'u': return valio::format<"lu">(buf, CAP, "", x.u32);
	default:
		return x.le ? valio::format<"le">(buf, CAP, "", x.d)
		            : valio::format<"lf">(buf, CAP, "", x.d);
	}
}

int ends(char *buf, std::to_chars_result r)
{
	*r.ptr = 0;
	return static_cast<int>(r.ptr - buf);
}

int to_chars_at(char *buf, const item &x)
{
	char *e = buf + CAP - 1;
	switch (x.type) {
	case 'b': return ends(buf, std::to_chars(buf, e, x.i8));
	case 's': return ends(buf, std::to_chars(buf, e, x.i16));
	case 'u': return ends(buf, std::to_chars(buf, e, x.u32));
	default:
		if (x.s.eng)
			return ends(buf, std::to_chars(buf, e, x.d, std::chars_format::scientific,
			                               x.s.digits - 1));
		return ends(buf,
		            std::to_chars(buf, e, x.d, std::chars_format::fixed, x.s.decimals));
	}
}

int shortest(char *buf, const item &x)
{
	return ends(buf, std::to_chars(buf, buf + CAP - 1, x.d));
}

int fmt_compiled(char *buf, const item &x)
{
	char *e;
	switch (x.type) {
	case 'b': e = fmt::format_to(buf, FMT_COMPILE("{}"), x.i8); break;
	case 's': e = fmt::format_to(buf, FMT_COMPILE("{}"), x.i16); break;
	case 'u': e = fmt::format_to(buf, FMT_COMPILE("{}"), x.u32); break;
	default:
		if (x.s.eng)
			e = fmt::format_to(buf, FMT_COMPILE("{:.{}e}"), x.d, x.s.digits - 1);
		else
			e = fmt_fixed(buf, x.d, x.s.decimals);
	}
	*e = 0;
	return static_cast<int>(e - buf);
}

int fmt_l(char *buf, const item &x)
{
	char *e;
	switch (x.type) {
	case 'b': e = fmt::format_to(buf, "{}", x.i8); break;
	case 's': e = fmt::format_to(buf, grouping(), "{:L}", x.i16); break;
	case 'u': e = fmt::format_to(buf, grouping(), "{:L}", x.u32); break;
	default:
		if (x.s.eng)
			e = fmt::format_to(buf, "{:.{}f} E{}", x.d / x.scale, x.s.decimals,
			                   x.s.exp);
		else
			e = fmt::format_to(buf, grouping(), "{:.{}Lf}", x.d, x.s.decimals);
	}
	*e = 0;
	return static_cast<int>(e - buf);
}

using writer = int (*)(char *, const item &);

struct peer {
	const char *name;
	writer w;
	bool reals_only;
};

const peer peers[] = {
        {"vfmt", kit_c, false},
        {"front", kit_front, false},
        {"to_chars", to_chars_at, false},
        {"shortest", shortest, true},
        {"fmt_compiled", fmt_compiled, false},
        {"fmt_L", fmt_l, false},
};

item real_item(double v, bool le = false)
{
	item x;
	x.d = v;
	x.le = le;
	char t[CAP];
	kit_c(t, x);
	x.s = shape_of(t);
	x.scale = strtod(("1e" + std::to_string(x.s.exp)).c_str(), nullptr);
	return x;
}

struct row {
	const char *name;
	std::vector<item> items;
};

std::vector<row> rows;

void bm_write(benchmark::State &state, const row *r, writer w)
{
	char buf[CAP];
	size_t i = 0, n = r->items.size();
	for (auto _ : state) {
		benchmark::DoNotOptimize(w(buf, r->items[i]));
		benchmark::ClobberMemory();
		if (++i == n)
			i = 0;
	}
}

// 10,000 values of every size and number of decimals, some negative.
std::vector<item> mixed()
{
	std::vector<item> t;
	uint64_t s = 0x9e3779b97f4a7c15u;
	auto next = [&s] {
		s ^= s << 13;
		s ^= s >> 7;
		s ^= s << 17;
		return s;
	};
	for (int k = 0; k < 10000; ++k) {
		double v = static_cast<double>(next() % 10000000) /
		           pow(10, static_cast<double>(next() % 8));
		if (next() % 4 == 0)
			v = -v;
		if (next() % 8 == 0)
			v = v * pow(10, static_cast<double>(next() % 40) - 20);
		if (v == 0)
			v = 1;
		t.push_back(real_item(v));
	}
	return t;
}

// The lines read: the mixed values as the kit writes them without
// separators, one a line.
std::string lines_text;
size_t lines_count = 10000;

struct reader {
	FILE *in = nullptr;
	FILE *out = nullptr;
	char *line = nullptr;
	size_t cap = 0;
	~reader()
	{
		if (in)
			fclose(in);
		if (out)
			fclose(out);
		free(line);
	}
};

// The file of the lines, written once; removed at the end of the run.
char file_path[] = "/tmp/valio-wall-XXXXXX";

FILE *open_stream(bool memory)
{
	if (memory)
		return fmemopen(const_cast<char *>(lines_text.data()), lines_text.size(), "r");
	return fopen(file_path, "r");
}

enum read_peer { VFIN, STRTOD, FAST };

// The questions of one pass over the lines, in memory.
char sink[1 << 20];

void bm_read(benchmark::State &state, bool memory, bool to_memory, read_peer p)
{
	reader r;
	r.in = open_stream(memory);
	r.out = to_memory ? fmemopen(sink, sizeof sink, "w") : fopen("/dev/null", "w");
	if (!r.in || !r.out) {
		state.SkipWithError("no stream");
		return;
	}
	double v = 0;
	size_t k = 0;
	for (auto _ : state) {
		if (k++ == lines_count) {
			rewind(r.in);
			rewind(r.out);
			k = 1;
		}
		switch (p) {
		case VFIN: vfin(r.in, r.out, "Value", &v, "lf", 0, ""); break;
		case STRTOD: {
			fputs("Value [0]: ", r.out);
			fflush(r.out);
			ssize_t n = getline(&r.line, &r.cap, r.in);
			if (n > 0)
				v = strtod(r.line, nullptr);
			break;
		}
		case FAST: {
			ssize_t n = getline(&r.line, &r.cap, r.in);
			if (n > 0)
				fast_float::from_chars(r.line, r.line + n, v);
			break;
		}
		}
		benchmark::DoNotOptimize(v);
	}
}

void register_reads(const char *stream, bool memory)
{
	const char *names[] = {"vfin", "strtod", "fast"};
	for (bool to_memory : {false, true})
		for (int p = 0; p < 3; ++p) {
			// getline and fast_float ask nothing: one row of theirs.
			if (to_memory && p == FAST)
				continue;
			std::string row =
			        std::string("read/") + stream + (to_memory ? "_to_memory/" : "/");
			benchmark::RegisterBenchmark((row + names[p]).c_str(),
			                             [memory, to_memory, p](benchmark::State &s) {
				                             bm_read(s, memory, to_memory,
				                                     static_cast<read_peer>(p));
			                             });
		}
}

} // namespace

int main(int argc, char **argv)
{
	item b, s, u;
	b.type = 'b';
	b.i8 = -56;
	s.type = 's';
	s.i16 = 12345;
	u.type = 'u';
	u.u32 = 4294967295u;
	rows.push_back({"d_-56", {b}});
	rows.push_back({"d_12345", {s}});
	rows.push_back({"lu_4294967295", {u}});
	rows.push_back({"lf_0.0625", {real_item(0.0625)}});
	rows.push_back({"lf_0.1234567", {real_item(0.1234567)}});
	rows.push_back({"lf_0.00000015", {real_item(0.00000015)}});
	rows.push_back({"lf_1e-300", {real_item(1e-300)}});
	rows.push_back({"le_602.214E21", {real_item(6.02214e23, true)}});
	rows.push_back({"mixed", mixed()});

	for (const item &x : rows.back().items) {
		char t[CAP];
		vfmt(t, CAP, "", &x.d, "lf");
		std::string line;
		for (const char *c = t; *c; ++c)
			if (*c != ',')
				line += *c;
		lines_text += line + "\n";
	}

	int fd = mkstemp(file_path);
	FILE *f = fd >= 0 ? fdopen(fd, "w") : nullptr;
	if (!f || fwrite(lines_text.data(), 1, lines_text.size(), f) != lines_text.size() ||
	    fclose(f) != 0) {
		fprintf(stderr, "cannot write %s\n", file_path);
		return 2;
	}

	for (const row &r : rows)
		for (const peer &p : peers) {
			bool real = r.items[0].type == 'f';
			if (p.reals_only && !real)
				continue;
			benchmark::RegisterBenchmark(
			        (std::string("write/") + r.name + "/" + p.name).c_str(), bm_write,
			        &r, p.w);
		}
	register_reads("memory", true);
	register_reads("file", false);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	// Both runs report on standard output, one line a figure.
	benchmark::ConsoleReporter report(benchmark::ConsoleReporter::OO_None);
	benchmark::RunSpecifiedBenchmarks(&report);
	benchmark::ClearRegisteredBenchmarks();

	// From here on every stream locks.
	std::thread([] {}).join();
	register_reads("file_thread", false);
	benchmark::RunSpecifiedBenchmarks(&report);
	benchmark::Shutdown();
	unlink(file_path);
	return 0;
}
