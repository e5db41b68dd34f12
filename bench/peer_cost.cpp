// SPDX-License-Identifier: MIT
// Instructions per call of vfmt next to its peers writing the same value,
// counted by callgrind.  Run under
//   valgrind --tool=callgrind --collect-atstart=no
// with LOCPATH naming a folder that holds the compiled locale en_US.UTF-8,
// whose LC_NUMERIC groups by three with "," (the C library has no other way
// to write thousands separators).
//
// For each row of values five calls write its text into a buffer:
//   vfmt      the kit, under the row's specification
//   snprintf  the same text ("'" groups under that locale)
//   fmt       {fmt} writing the same text ("L" groups under a locale whose
//             numpunct groups by three with ",")
//   bare      {fmt} without separators
//   to_chars  std::to_chars at the kit's precision: integers plain, reals
//             fixed, general or scientific with the precision the kit chose
// The peers group every value of the types that the kit groups (16- and
// 32-bit integers, reals), as a caller who does not know the value must.
// No single directive writes engineering notation (12.345 E3): there the
// peers are given the kit's exponent and write the mantissa in fixed
// notation and the exponent as an integer ("%.3f E%d"); to_chars writes the
// same digits in scientific notation.  A float's mantissa in engineering
// notation is the kit's float product (66.740005 E-12 for the float
// 6.674e-11, whose own digits are 6.6740002), which no peer writes without
// that arithmetic: the float rows are values whose mantissa agrees.
//
// Each measurement is warmed up uncounted, then counted over RUNS calls and
// dumped under the name "<peer>|<row>"; the dump "call|<first row>" counts
// the loop and an empty call of the same shape, which every figure
// includes.  Standard error gets one line per row,
// "row|<class>|<kind>|<row>|<vfmt text>|<notes>", where the notes name each
// peer whose text is not vfmt's byte for byte (snprintf, fmt) or whose
// digits are not vfmt's (bare, to_chars); empty notes: every text agrees.
#include <charconv>
#include <clocale>
#include <locale>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <string>

#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include "valio/valio.h"

namespace {

constexpr int RUNS = 200;
constexpr int WARM = 20;
constexpr size_t CAP = 1024;

enum kind : uint8_t { I8, U8, I16, U16, I32, U32, F32, F64 };

constexpr auto FIXED = std::chars_format::fixed;
constexpr auto SCI = std::chars_format::scientific;
constexpr auto GEN = std::chars_format::general;

struct row {
	const char *cls;   // the class the row stands for
	const char *name;  // row name
	const char *spec;  // the kit's specification
	kind k;            // the value's type
	double v;          // the value
	const char *plain; // snprintf directive of the same text
	// {fmt}, its length known while compiling as with a literal format
	fmt::string_view same; // of the same text; "L" groups
	fmt::string_view bare; // without separators
	std::chars_format form;
	int prec; // to_chars precision, the kit's (integers: none)
	int exp;  // engineering notation: the kit's exponent, 0 for none
};

// A separator widens the kit's field (%10.2lf writes 11 characters for
// 1234.5678), so the peers' width is the length of the kit's text.  {fmt} 9
// under "L" pads a fixed real as if its decimals were grouped with its
// integer digits: "{:<11.4Lf}" writes 2.5000 in 10 places.
// clang-format off
const row rows[] = {
        {"integer", "hd -56", "hd", I8, -56, "%d", "{}", "{}", FIXED, 0, 0},
        {"integer", "hu 200", "hu", U8, 200, "%u", "{}", "{}", FIXED, 0, 0},
        {"integer", "d 12345", "d", I16, 12345, "%'d", "{:L}", "{}", FIXED, 0, 0},
        {"integer", "u 65535", "u", U16, 65535, "%'u", "{:L}", "{}", FIXED, 0, 0},
        {"integer", "ld 7", "ld", I32, 7, "%'ld", "{:L}", "{}", FIXED, 0, 0},
        {"integer", "ld -1234567", "ld", I32, -1234567, "%'ld", "{:L}", "{}", FIXED, 0, 0},
        {"integer", "lu 4294967295", "lu", U32, 4294967295.0, "%'lu", "{:L}", "{}", FIXED, 0, 0},
        {"real", "lf 112", "lf", F64, 112, "%'.0f", "{:.0Lf}", "{:.0f}", FIXED, 0, 0},
        {"real", "lf 2.5", "lf", F64, 2.5, "%'.1f", "{:.1Lf}", "{:.1f}", FIXED, 1, 0},
        {"real", "lf 1234567.25", "lf", F64, 1234567.25, "%'.2f", "{:.2Lf}", "{:.2f}", FIXED, 2, 0},
        {"real", "lf 1234.567", "lf", F64, 1234.567, "%'.3f", "{:.3Lf}", "{:.3f}", FIXED, 3, 0},
        {"real", "lf 0.0625", "lf", F64, 0.0625, "%'.4f", "{:.4Lf}", "{:.4f}", FIXED, 4, 0},
        {"real", "lf 0.03125", "lf", F64, 0.03125, "%'.5f", "{:.5Lf}", "{:.5f}", FIXED, 5, 0},
        {"real", "lf 3.141593", "lf", F64, 3.141593, "%'.6f", "{:.6Lf}", "{:.6f}", FIXED, 6, 0},
        {"real", "lf 0.1234567", "lf", F64, 0.1234567, "%'.7f", "{:.7Lf}", "{:.7f}", FIXED, 7, 0},
        {"real", "lf 0.00000015", "lf", F64, 0.00000015, "%'.8f", "{:.8Lf}", "{:.8f}", FIXED, 8, 0},
        {"real", "lf 0.333333333", "lf", F64, 1.0 / 3, "%'.9f", "{:.9Lf}", "{:.9f}", FIXED, 9, 0},
        {"real", "f 0.1", "f", F32, 0.1, "%'.1f", "{:.1Lf}", "{:.1f}", FIXED, 1, 0},
        {"real", "f 3.14159", "f", F32, 3.14159, "%'.5f", "{:.5Lf}", "{:.5f}", FIXED, 5, 0},
        {"real", "f 0.33333334", "f", F32, 1.0 / 3, "%'.8f", "{:.8Lf}", "{:.8f}", FIXED, 8, 0},
        {"real", "lg 299,792,458", "lg", F64, 299792458, "%'.9g", "{:.9Lg}", "{:.9g}", GEN, 9, 0},
        {"real", "G 0.0001", "G", F32, 0.0001, "%'.1G", "{:.1LG}", "{:.1G}", GEN, 1, 0},
        {"real", "lf mm\\n 112.5", "lf mm\n", F64, 112.5, "%'.1f mm\n", "{:.1Lf} mm\n", "{:.1f} mm\n", FIXED, 1, 0},
        {"engineering", "le 1 E-300", "le", F64, 1e-300, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 0, -300},
        {"engineering", "le 12.345 E3", "le", F64, 12345, "%.3f E%d", "{:.3f} E{}", "{:.3f} E{}", SCI, 4, 3},
        {"engineering", "le 150 E-9", "le", F64, 1.5e-7, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 2, -9},
        {"engineering", "le 602.214 E21", "le", F64, 6.02214e23, "%.3f E%d", "{:.3f} E{}", "{:.3f} E{}", SCI, 5, 21},
        {"engineering", "le 1/3", "le", F64, 1.0 / 3, "%.9f E%d", "{:.9f} E{}", "{:.9f} E{}", SCI, 11, -3},
        {"engineering", "e 12.345 E3", "e", F32, 12345, "%.3f E%d", "{:.3f} E{}", "{:.3f} E{}", SCI, 4, 3},
        {"engineering", "e -5.12 E-3", "e", F32, -0.00512, "%.2f E%d", "{:.2f} E{}", "{:.2f} E{}", SCI, 2, -3},
        {"engineering", "lg 1 E300", "lg", F64, 1e300, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 0, 300},
        {"engineering", "lg 10 E-201", "lg", F64, 1e-200, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 1, -201},
        {"engineering", "g 300 E36", "g", F32, 3e38, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 2, 36},
        {"engineering", "g 1 E-30", "g", F32, 1e-30, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 0, -30},
        {"caller", "%10.2lf 1234.5678", "%10.2lf", F64, 1234.5678, "%'11.2f", "{:11.2Lf}", "{:10.2f}", FIXED, 2, 0},
        {"caller", "%8.3lf 1234.5678", "%8.3lf", F64, 1234.5678, "%'8.3f", "{:8.3Lf}", "{:8.3f}", FIXED, 3, 0},
        {"caller", "%-10.4lf 2.5", "%-10.4lf", F64, 2.5, "%-'10.4f", "{:<11.4Lf}", "{:<10.4f}", FIXED, 4, 0},
        {"caller", "%8d 1234", "%8d", I16, 1234, "%'9d", "{:9L}", "{:8}", FIXED, 0, 0},
        {"caller", "%e 12345", "%e", F32, 12345, "%.3f E%d", "{:.3f} E{}", "{:.3f} E{}", SCI, 4, 3},
        {"caller", "%12.4le 1.5e-7", "%12.4le", F64, 1.5e-7, "%.0f E%d", "{:.0f} E{}", "{:.0f} E{}", SCI, 2, -9},
        {"huge", "lf 1e100", "lf", F64, 1e100, "%'.0f", "{:.0Lf}", "{:.0f}", FIXED, 0, 0},
        {"huge", "lf 1e300", "lf", F64, 1e300, "%'.0f", "{:.0Lf}", "{:.0f}", FIXED, 0, 0},
};
// clang-format on

union slot {
	int8_t i8;
	uint8_t u8;
	int16_t i16;
	uint16_t u16;
	int32_t i32;
	uint32_t u32;
	float f;
	double d;
};

// A value as every peer takes it: the kit's storage; for engineering
// notation the power of ten of the kit's exponent, which the peers divide
// by; whether {fmt}'s directives group.
struct value {
	slot s;
	double scale;
	bool group_same, group_bare;
};

bool real(kind k)
{
	return k == F32 || k == F64;
}

value make(const row &r)
{
	value x;
	memset(&x, 0, sizeof x);
	switch (r.k) {
	case I8: x.s.i8 = static_cast<int8_t>(r.v); break;
	case U8: x.s.u8 = static_cast<uint8_t>(r.v); break;
	case I16: x.s.i16 = static_cast<int16_t>(r.v); break;
	case U16: x.s.u16 = static_cast<uint16_t>(r.v); break;
	case I32: x.s.i32 = static_cast<int32_t>(r.v); break;
	case U32: x.s.u32 = static_cast<uint32_t>(r.v); break;
	case F32: x.s.f = static_cast<float>(r.v); break;
	case F64: x.s.d = r.v; break;
	}
	// 10^exp as the C library reads it: the nearest double.
	std::string ten = "1e" + std::to_string(r.exp);
	x.scale = r.exp != 0 ? strtod(ten.c_str(), nullptr) : 0;
	x.group_same = memchr(r.same.data(), 'L', r.same.size()) != nullptr;
	x.group_bare = memchr(r.bare.data(), 'L', r.bare.size()) != nullptr;
	return x;
}

// The value in the type of its kind.
template <kind K> auto load(const slot &s)
{
	if constexpr (K == I8)
		return s.i8;
	else if constexpr (K == U8)
		return s.u8;
	else if constexpr (K == I16)
		return s.i16;
	else if constexpr (K == U16)
		return s.u16;
	else if constexpr (K == I32)
		return s.i32;
	else if constexpr (K == U32)
		return s.u32;
	else if constexpr (K == F32)
		return s.f;
	else
		return s.d;
}

// The value as a variadic C call takes it: long for the 32-bit integers.
template <kind K> auto c_arg(const slot &s)
{
	if constexpr (K == I32)
		return static_cast<long>(s.i32);
	else if constexpr (K == U32)
		return static_cast<unsigned long>(s.u32);
	else
		return +load<K>(s);
}

// The mantissa of engineering notation, the kit's exponent given.
template <kind K> double mantissa(const value &x)
{
	return static_cast<double>(load<K>(x.s)) / x.scale;
}

// Groups by three with "," for {fmt}'s "L", "." as the point.
struct thousands : std::numpunct<char> {
	char do_thousands_sep() const override { return ','; }
	std::string do_grouping() const override { return "\3"; }
};

const std::locale &grouping()
{
	static const std::locale loc(std::locale::classic(), new thousands);
	return loc;
}

// {fmt} into the buffer, under the grouping locale when the directive
// groups; the buffer holds the longest text of the table.
template <typename... A> int fmt_text(char *buf, fmt::string_view f, bool group, const A &...a)
{
	char *end = group ? fmt::format_to(buf, grouping(), fmt::runtime(f), a...)
	                  : fmt::format_to(buf, fmt::runtime(f), a...);
	*end = 0;
	return static_cast<int>(end - buf);
}

// The calls measured, one instance for each kind of value (and one for a
// mantissa and exponent), so that no call pays for choosing the type.
__attribute__((noinline)) int empty(char *buf, size_t, const row &, const value &)
{
	buf[0] = 0;
	return 0;
}

__attribute__((noinline)) int kit(char *buf, size_t cap, const row &r, const value &x)
{
	return vfmt(buf, cap, "", &x.s, r.spec);
}

template <kind K>
__attribute__((noinline)) int plain(char *buf, size_t cap, const row &r, const value &x)
{
	return snprintf(buf, cap, r.plain, c_arg<K>(x.s));
}

template <kind K>
__attribute__((noinline)) int plain_eng(char *buf, size_t cap, const row &r, const value &x)
{
	return snprintf(buf, cap, r.plain, mantissa<K>(x), r.exp);
}

template <kind K>
__attribute__((noinline)) int fmt_same(char *buf, size_t, const row &r, const value &x)
{
	return fmt_text(buf, r.same, x.group_same, +load<K>(x.s));
}

template <kind K>
__attribute__((noinline)) int fmt_same_eng(char *buf, size_t, const row &r, const value &x)
{
	return fmt_text(buf, r.same, x.group_same, mantissa<K>(x), r.exp);
}

template <kind K>
__attribute__((noinline)) int fmt_bare(char *buf, size_t, const row &r, const value &x)
{
	return fmt_text(buf, r.bare, x.group_bare, +load<K>(x.s));
}

template <kind K>
__attribute__((noinline)) int fmt_bare_eng(char *buf, size_t, const row &r, const value &x)
{
	return fmt_text(buf, r.bare, x.group_bare, mantissa<K>(x), r.exp);
}

template <kind K>
__attribute__((noinline)) int to_chars(char *buf, size_t cap, const row &r, const value &x)
{
	std::to_chars_result t;
	if constexpr (K == F32 || K == F64)
		t = std::to_chars(buf, buf + cap - 1, load<K>(x.s), r.form, r.prec);
	else
		t = std::to_chars(buf, buf + cap - 1, load<K>(x.s));
	*t.ptr = 0;
	return static_cast<int>(t.ptr - buf);
}

using call = int (*)(char *, size_t, const row &, const value &);

struct peer {
	const char *name;
	call of[F64 + 1]; // by kind
	call eng[2];      // a float's and a double's engineering notation
	bool same_text;   // writes vfmt's text byte for byte, or only its digits
	bool grouped;     // runs under the C library's grouping locale
};

#define PEER_KINDS(f)                                                                              \
	{                                                                                          \
		f<I8>, f<U8>, f<I16>, f<U16>, f<I32>, f<U32>, f<F32>, f<F64>                       \
	}
const peer peers[] = {
        {"vfmt", {kit, kit, kit, kit, kit, kit, kit, kit}, {kit, kit}, true, false},
        {"snprintf", PEER_KINDS(plain), {plain_eng<F32>, plain_eng<F64>}, true, true},
        {"fmt", PEER_KINDS(fmt_same), {fmt_same_eng<F32>, fmt_same_eng<F64>}, true, false},
        {"bare", PEER_KINDS(fmt_bare), {fmt_bare_eng<F32>, fmt_bare_eng<F64>}, false, false},
        {"to_chars", PEER_KINDS(to_chars), {to_chars<F32>, to_chars<F64>}, false, false},
};
#undef PEER_KINDS

call pick(const peer &p, const row &r)
{
	return r.exp != 0 ? p.eng[r.k == F64 ? 1 : 0] : p.of[r.k];
}

// The C library's grouping locale, for snprintf.
locale_t c_grouping;

// The sign and the significant digits of a text's number, up to its
// exponent: what a text without separators or in another notation must
// still agree on.
std::string digits(const char *t)
{
	std::string d;
	for (; *t != 0 && *t != 'e' && *t != 'E'; ++t) {
		if (*t == '-')
			d += '-';
		else if (*t >= '0' && *t <= '9' && (*t != '0' || (!d.empty() && d != "-")))
			d += *t;
	}
	return d;
}

// A text on one line of the report: a newline shown as \n.
std::string line(const char *t)
{
	std::string s;
	for (; *t != 0; ++t)
		s += *t == '\n' ? std::string("\\n") : std::string(1, *t);
	return s;
}

void measure(const char *peer, const row &r, call f, const value &x, char *buf)
{
	char name[128];
	for (int i = 0; i < WARM; ++i)
		f(buf, CAP, r, x);
	CALLGRIND_ZERO_STATS;
	CALLGRIND_TOGGLE_COLLECT;
	for (int i = 0; i < RUNS; ++i)
		f(buf, CAP, r, x);
	CALLGRIND_TOGGLE_COLLECT;
	snprintf(name, sizeof name, "%s|%s", peer, r.name);
	CALLGRIND_DUMP_STATS_AT(name);
}

} // namespace

int main()
{
	c_grouping = newlocale(LC_NUMERIC_MASK, "en_US.UTF-8", static_cast<locale_t>(nullptr));
	if (c_grouping == static_cast<locale_t>(nullptr)) {
		fprintf(stderr, "no locale en_US.UTF-8 under LOCPATH for snprintf's separators\n");
		return 2;
	}
	static char text[CAP], buf[CAP];
	for (const row &r : rows) {
		value x = make(r);
		kit(text, CAP, r, x);
		std::string notes;
		for (const peer &p : peers) {
			if (p.grouped)
				uselocale(c_grouping);
			call f = pick(p, r);
			f(buf, CAP, r, x);
			bool agree =
			        p.same_text ? strcmp(buf, text) == 0 : digits(buf) == digits(text);
			if (!agree)
				notes += std::string(notes.empty() ? "" : "; ") + p.name +
				         " gives \"" + line(buf) + "\"";
			measure(p.name, r, f, x, buf);
			if (p.grouped)
				uselocale(LC_GLOBAL_LOCALE);
		}
		fprintf(stderr, "row|%s|%s|%s|%s|%s\n", r.cls, real(r.k) ? "real" : "integer",
		        r.name, line(text).c_str(), notes.c_str());
	}
	value x = make(rows[0]);
	measure("call", rows[0], empty, x, buf);
	fprintf(stderr, "runs|%d\n", RUNS);
	return 0;
}
