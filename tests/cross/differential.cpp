// SPDX-License-Identifier: MIT
// The kit's text on this platform, one line per case, for comparison byte
// for byte with the lines that the same program writes on another one:
//
//   differential [CASES [SEED]]     (400000 cases and seed 1 by default)
//
// vfmt shows seeded values of every code under the kit's own specifications
// and under a caller's "%" specifications; vfin reads seeded texts from a
// pipe under every code.  Each line names its case: the call, the
// specification, the value's bits or the text read, and then the result.
//
// Every value is made from integers alone (its bits, or a decimal number
// rounded to the type by integer arithmetic), so that the cases themselves
// are the same on every platform whatever its floating-point unit, maths
// library or C library; only the kit's answers may differ.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "random.h"
#include "valio/valio.h"

namespace {

// splitmix64: the same numbers from the same seed everywhere.  (No
// expression here draws twice: the order in which a call's arguments are
// evaluated differs from one compiler's target to another.)
struct Random : test_random::splitmix64 {
	// 0 to n - 1 (n > 0).
	uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
	int32_t between(int32_t lo, int32_t hi)
	{
		return lo + static_cast<int32_t>(below(static_cast<uint32_t>(hi - lo + 1)));
	}
	template <class T, size_t N> const T &pick(const T (&a)[N])
	{
		return a[below(static_cast<uint32_t>(N))];
	}
};

// The output: one line per case, with every byte that is not plain
// printable ASCII written as \xHH, so a line never breaks inside a case.
char out_buf[1 << 16];
size_t out_len;

void flush_out()
{
	fwrite(out_buf, 1, out_len, stdout);
	out_len = 0;
}

void put(const char *s, size_t n)
{
	for (size_t i = 0; i < n; ++i) {
		if (out_len + 8 > sizeof out_buf)
			flush_out();
		unsigned char c = static_cast<unsigned char>(s[i]);
		if (c >= 0x20 && c < 0x7f && c != '\\') {
			out_buf[out_len++] = static_cast<char>(c);
		} else {
			static const char hex[] = "0123456789abcdef";
			out_buf[out_len++] = '\\';
			out_buf[out_len++] = 'x';
			out_buf[out_len++] = hex[c >> 4];
			out_buf[out_len++] = hex[c & 15];
		}
	}
}

// Raw text, which the caller knows to be plain.
void raw(const char *s)
{
	size_t n = strlen(s);
	if (out_len + n + 1 > sizeof out_buf)
		flush_out();
	memcpy(out_buf + out_len, s, n);
	out_len += n;
}

void quoted(const char *s, size_t n)
{
	raw("\"");
	put(s, n);
	raw("\"");
}

void quoted(const char *s)
{
	quoted(s, strlen(s));
}

void number(const char *format, uint64_t v)
{
	char b[32];
	snprintf(b, sizeof b, format, static_cast<unsigned long long>(v));
	raw(b);
}

void signed_number(long long v)
{
	char b[32];
	snprintf(b, sizeof b, "%lld", v);
	raw(b);
}

void end_line()
{
	raw("\n");
}

// ---------------------------------------------------------------------
// Reals from integers.  A decimal m * 10^e is carried as a 64-bit
// significand with its top bit set and a binary exponent, and rounded to
// the type's bits at the end, all in integer arithmetic.  The result is the
// nearest value of the type or next to it: the same on every platform,
// which is all the cases need.

struct Wide {
	uint64_t sig; // top bit set, or 0 for zero
	int32_t exp;  // value = sig * 2^(exp - 63)
};

// The high 64 bits of a * b, from 32-bit halves (no 128-bit type needed).
uint64_t mul_high(uint64_t a, uint64_t b, uint64_t *low)
{
	uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
	uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
	uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
	*low = (mid << 32) | (p00 & 0xffffffffu);
	return p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

Wide normalize(uint64_t sig, int32_t exp)
{
	if (sig == 0)
		return {0, 0};
	while (!(sig >> 63)) {
		sig <<= 1;
		--exp;
	}
	return {sig, exp};
}

Wide multiply(Wide a, Wide b)
{
	uint64_t low;
	uint64_t high = mul_high(a.sig, b.sig, &low);
	int32_t exp = a.exp + b.exp + 1;
	if (!(high >> 63)) {
		high = (high << 1) | (low >> 63);
		--exp;
	}
	return {high, exp};
}

constexpr int32_t TEN_LO = -360, TEN_HI = 330;
Wide tens[TEN_HI - TEN_LO + 1];

// 10^e for every e of the table, by repeated multiplication and division
// by ten in 64-bit fixed point.
void make_tens()
{
	const Wide ten = normalize(10, 63);
	Wide t = {uint64_t(1) << 63, 0};
	tens[-TEN_LO] = t;
	for (int32_t e = 1; e <= TEN_HI; ++e) {
		t = multiply(t, ten);
		tens[e - TEN_LO] = t;
	}
	t = {uint64_t(1) << 63, 0};
	for (int32_t e = -1; e >= TEN_LO; --e) {
		// t / 10: the quotient of a 64-bit significand by ten, with the
		// remainder carried into the bits shifted in.
		uint64_t q = t.sig / 10, r = t.sig % 10;
		int32_t exp = t.exp;
		while (!(q >> 63)) {
			r *= 2;
			q = (q << 1) | (r >= 10);
			if (r >= 10)
				r -= 10;
			--exp;
		}
		t = {q, exp};
		tens[e - TEN_LO] = t;
	}
}

// The bits of the real nearest to w in a format of `mant` significand bits
// (the leading one included) and `ebits` exponent bits, or its neighbour.
uint64_t round_to(Wide w, int mant, int ebits, bool negative)
{
	const int32_t bias = (1 << (ebits - 1)) - 1;
	const uint64_t sign = negative ? uint64_t(1) << (mant - 1 + ebits) : 0;
	if (w.sig == 0)
		return sign;
	int32_t e = w.exp; // w = 1.xxx * 2^e
	int shift = 64 - mant;
	if (e < 1 - bias) // subnormal: fewer bits kept
		shift += 1 - bias - e;
	uint64_t kept, rest, half;
	if (shift >= 64) {
		kept = 0;
		rest = shift == 64 ? w.sig : 1; // below half of the smallest step
		half = shift == 64 ? uint64_t(1) << 63 : 2;
	} else {
		kept = w.sig >> shift;
		rest = w.sig & ((uint64_t(1) << shift) - 1);
		half = uint64_t(1) << (shift - 1);
	}
	if (rest > half || (rest == half && (kept & 1)))
		++kept;
	// kept holds the leading one of a normal value, which adds one to the
	// exponent field: a carry out of the rounding (also from the largest
	// subnormal to the smallest normal) falls out of the sum.
	uint64_t bits = kept;
	if (e >= 1 - bias)
		bits += static_cast<uint64_t>(e + bias - 1) << (mant - 1);
	uint64_t inf = ((uint64_t(1) << ebits) - 1) << (mant - 1);
	if (e > bias || bits >= inf)
		bits = inf;
	return sign | bits;
}

// The bits nearest m * 10^e (m > 0) as a double or a float.
uint64_t decimal(uint64_t m, int32_t e, bool single, bool negative)
{
	if (e < TEN_LO)
		e = TEN_LO;
	if (e > TEN_HI)
		e = TEN_HI;
	Wide w = multiply(normalize(m, 63), tens[e - TEN_LO]);
	return single ? round_to(w, 24, 8, negative) : round_to(w, 53, 11, negative);
}

double as_double(uint64_t bits)
{
	double d;
	memcpy(&d, &bits, sizeof d);
	return d;
}

float as_float(uint64_t bits)
{
	uint32_t b = static_cast<uint32_t>(bits);
	float f;
	memcpy(&f, &b, sizeof f);
	return f;
}

// ---------------------------------------------------------------------
// Values of every class.

struct Format {
	int mant, ebits; // significand bits with the leading one, exponent bits
	int32_t emin, emax;
	uint64_t bits(uint64_t biased, uint64_t frac) const
	{
		return (biased << (mant - 1)) | frac;
	}
	uint64_t frac_mask() const { return (uint64_t(1) << (mant - 1)) - 1; }
	uint64_t top() const { return (uint64_t(1) << ebits) - 1; }
	uint64_t sign() const { return uint64_t(1) << (mant - 1 + ebits); }
};

const Format double_format = {53, 11, -1022, 1023};
const Format float_format = {24, 8, -126, 127};

// A real's bits of the class `kind` (see `classes`), and its name.
const char *const classes[] = {
        "normal",  "subnormal", "huge",     "tiny",    "power of ten", "short decimal",
        "halfway", "integer",   "infinity", "nan",     "zero",         "large integer",
        "decimal", "near one",  "fraction", "ulp off",
};
constexpr uint32_t class_count = sizeof classes / sizeof *classes;

uint64_t real_of(Random &r, uint32_t kind, const Format &f)
{
	const bool single = f.mant == 24;
	const bool neg = r.below(4) == 0;
	const uint64_t sign = neg ? f.sign() : 0;
	const uint64_t frac = r.next() & f.frac_mask();
	switch (kind) {
	case 0: // any normal value
		return sign | f.bits(1 + r.next() % (f.top() - 1), frac);
	case 1: // subnormal
		return sign | f.bits(0, frac | (r.below(2) ? 0 : 1));
	case 2: { // near the largest finite value
		uint64_t biased = f.top() - 1 - r.below(3);
		return sign | f.bits(biased, f.frac_mask() - (r.next() & 0xff));
	}
	case 3: { // near the smallest normal value
		uint64_t biased = 1 + r.below(3);
		return sign | f.bits(biased, r.next() & 0xff);
	}
	case 4: { // the nearest value to a power of ten, a few steps off
		int32_t e = single ? r.between(-46, 39) : r.between(-325, 309);
		uint64_t b = decimal(1, e, single, neg);
		int32_t step = r.between(-3, 3);
		uint64_t mag = b & ~f.sign();
		if (mag + static_cast<uint64_t>(static_cast<int64_t>(step)) <
		    (f.top() << (f.mant - 1)))
			b += static_cast<uint64_t>(static_cast<int64_t>(step));
		return b;
	}
	case 5: { // a decimal of a few digits: 1.5e-7, 0.1, 12.345
		uint64_t m = 1 + r.below(r.pick<uint32_t>({9, 99, 999, 99999, 9999999}));
		int32_t e = single ? r.between(-45, 38) : r.between(-330, 305);
		return decimal(m, e, single, neg);
	}
	case 6: { // an exact binary fraction ending in 5: halfway at some place
		uint64_t m = r.next();
		m = (m >> r.between(11, 62)) | 1;
		int32_t k = r.between(1, 30);
		Wide w = normalize(m, 63 - k);
		return single ? round_to(w, 24, 8, neg) : round_to(w, 53, 11, neg);
	}
	case 7: { // an integer below 2^24 or 2^53
		uint64_t m = r.next();
		m >>= r.between(single ? 40 : 11, 63);
		return round_to(normalize(m, 63), f.mant, f.ebits, neg);
	}
	case 8: return sign | f.bits(f.top(), 0);
	case 9: // quiet or signalling, any payload
		return sign |
		       f.bits(f.top(), frac | (uint64_t(1) << (f.mant - 2)) >> r.below(2) | 1);
	case 10: return sign;
	case 11: { // a power of two or an integer of 2^53 and more
		if (r.below(2))
			return sign |
			       f.bits(static_cast<uint64_t>(r.between(0, f.emax) - f.emin + 1), 0);
		int32_t e = r.between(f.mant, f.emax);
		return sign | f.bits(static_cast<uint64_t>(e - f.emin + 1), frac);
	}
	case 12: { // a decimal of many digits
		uint64_t m = r.next();
		m >>= r.below(20);
		int32_t e = single ? r.between(-60, 20) : r.between(-340, 290);
		return decimal(m, e, single, neg);
	}
	case 13: { // around 1, where the decimals switch from places to none
		uint64_t biased = static_cast<uint64_t>(-f.emin + r.between(0, 1));
		return sign | f.bits(biased, r.below(2) ? frac : f.frac_mask() - (frac & 7));
	}
	case 14: { // a value of six to ten decimal places: 0.000123
		uint64_t m = 1 + r.next() % 1000000000u;
		return decimal(m, -r.between(1, 12), single, neg);
	}
	default: { // one unit off a short decimal
		uint64_t m = 1 + r.below(9999);
		uint64_t b =
		        decimal(m, r.between(single ? -40 : -300, single ? 35 : 300), single, neg);
		return r.below(2) ? b + 1 : b - 1;
	}
	}
}

// ---------------------------------------------------------------------
// Specifications.

// The text that may follow the conversion letter: a unit, a newline, or a
// second directive, which is refused.  None holds a letter that names a
// type, so the value's code is the one its case made it for.
const char *const tails[] = {"", "", "", "\n", " mm", " V\n", "%", " %%", "x", " kHz"};

// The kit's own form for a real: no "%".
void own_real_spec(Random &r, char *spec, size_t cap, bool dbl)
{
	static const char *const letters[] = {"f", "e", "g", "E", "G", "F"};
	const char *size = dbl ? (r.below(8) ? "l" : "L") : "";
	const char *before = r.below(8) ? "" : r.pick<const char *>({"10", "-", "+", ".3"});
	const char *letter = r.pick(letters);
	snprintf(spec, cap, "%s%s%s%s", before, size, letter, r.pick(tails));
}

// A caller's "%" form: flags, width and precision.
void caller_spec(Random &r, char *spec, size_t cap, const char *size, const char *conv)
{
	static const char *const flagsets[] = {"",   "",   "",   "-",  "+",  " ",    "0",
	                                       "#",  "-+", "+0", " 0", "-0", "#0",   "+ ",
	                                       "-#", "0-", "00", "++", "# ", "-+ #0"};
	char width[8] = "", precision[8] = "";
	if (r.below(2))
		snprintf(width, sizeof width, "%d", r.between(0, 30));
	switch (r.below(4)) {
	case 0: break;
	case 1: snprintf(precision, sizeof precision, "."); break;
	default: snprintf(precision, sizeof precision, ".%d", r.between(0, 20));
	}
	const char *tail = r.below(4) ? "" : r.pick(tails);
	snprintf(spec, cap, "%%%s%s%s%s%s%s", r.pick(flagsets), width, precision, size, conv, tail);
}

// ---------------------------------------------------------------------
// The cases.

char shown[1024];

// One vfmt call and its line.
void show(const char *what, const char *spec, const void *value, const char *name,
          size_t cap = sizeof shown)
{
	raw("fmt ");
	raw(what);
	raw(" ");
	quoted(spec);
	if (*name) {
		raw(" name ");
		quoted(name);
	}
	if (cap != sizeof shown) {
		raw(" cap ");
		number("%llu", cap);
	}
	int n = vfmt(shown, cap, name, value, spec);
	raw(" -> ");
	signed_number(n);
	raw(" ");
	quoted(shown, n > 0 ? static_cast<size_t>(n) : strlen(shown));
	end_line();
}

const char *name_of(Random &r)
{
	return r.below(6) ? "" : r.pick<const char *>({"x", "Disk diameter", "n"});
}

void real_case(Random &r, bool dbl)
{
	const Format &f = dbl ? double_format : float_format;
	uint32_t kind = r.below(class_count);
	uint64_t bits = real_of(r, kind, f);
	char spec[80];
	if (r.below(2))
		own_real_spec(r, spec, sizeof spec, dbl);
	else {
		const char *size = dbl ? (r.below(8) ? "l" : "L") : "";
		caller_spec(r, spec, sizeof spec, size,
		            r.pick<const char *>({"f", "e", "g", "E", "G", "F"}));
	}
	char what[64];
	snprintf(what, sizeof what, "%s %s %0*llx", dbl ? "double" : "float", classes[kind],
	         dbl ? 16 : 8, static_cast<unsigned long long>(bits));
	if (dbl) {
		double d = as_double(bits);
		show(what, spec, &d, name_of(r));
	} else {
		float x = as_float(bits);
		show(what, spec, &x, name_of(r));
	}
}

// The integer codes: the size letters and conversions that name them.
struct IntCode {
	const char *size;
	const char *convs;
	int bits;
	bool is_signed;
};

const IntCode int_codes[] = {
        {"h", "di", 8, true},  {"h", "u", 8, false},  {"", "di", 16, true},  {"", "u", 16, false},
        {"l", "di", 32, true}, {"L", "u", 32, false}, {"l", "u", 32, false}, {"L", "di", 32, true},
};

void integer_case(Random &r)
{
	const IntCode &c = r.pick(int_codes);
	char conv[2] = {c.convs[r.below(static_cast<uint32_t>(strlen(c.convs)))], 0};
	uint64_t v = r.next();
	switch (r.below(4)) { // small numbers, group boundaries and the ends
	case 0:
		v = r.below(2) ? v % 1000 : static_cast<uint64_t>(-static_cast<int64_t>(v % 1000));
		break;
	case 1: {
		uint64_t p = 1;
		for (uint32_t k = r.below(10); k; --k)
			p *= 10;
		int32_t off = r.between(-1, 1);
		v = p + static_cast<uint64_t>(static_cast<int64_t>(off));
		break;
	}
	case 2: v = (uint64_t(1) << (c.bits - 1)) + static_cast<uint64_t>(r.between(-2, 2)); break;
	default: break;
	}
	char spec[80];
	if (r.below(3) == 0)
		snprintf(spec, sizeof spec, "%s%s%s", c.size, conv, r.pick(tails));
	else
		caller_spec(r, spec, sizeof spec, c.size, conv);
	char what[48];
	snprintf(what, sizeof what, "int%d %llx", c.bits,
	         static_cast<unsigned long long>(v & ((uint64_t(2) << (c.bits - 1)) - 1)));
	uint8_t b8 = static_cast<uint8_t>(v);
	uint16_t b16 = static_cast<uint16_t>(v);
	uint32_t b32 = static_cast<uint32_t>(v);
	const void *p = c.bits == 8    ? static_cast<const void *>(&b8)
	                : c.bits == 16 ? static_cast<const void *>(&b16)
	                               : static_cast<const void *>(&b32);
	show(what, spec, p, name_of(r));
}

void text_case(Random &r)
{
	char spec[80];
	char text[64] = "";
	if (r.below(2)) { // a character, any byte
		char ch = static_cast<char>(r.below(256));
		if (r.below(2))
			snprintf(spec, sizeof spec, "c%s", r.pick(tails));
		else
			caller_spec(r, spec, sizeof spec, "", "c");
		char what[16];
		snprintf(what, sizeof what, "char %02x", static_cast<unsigned>(ch) & 0xff);
		show(what, spec, &ch, name_of(r));
		return;
	}
	size_t n = r.below(45);
	for (size_t i = 0; i < n; ++i)
		text[i] = static_cast<char>(r.below(4) ? 0x20 + r.below(95) : 1 + r.below(255));
	text[n] = 0;
	if (r.below(3) == 0)
		snprintf(spec, sizeof spec, "s%s", r.pick(tails));
	else
		caller_spec(r, spec, sizeof spec, "", "s");
	char what[128] = "text ";
	size_t at = strlen(what);
	for (size_t i = 0; i < n && at + 3 < sizeof what; ++i, at += 2)
		snprintf(what + at, sizeof what - at, "%02x",
		         static_cast<unsigned>(text[i]) & 0xff);
	char value[48];
	memset(value, 0, sizeof value);
	memcpy(value, text, n < 40 ? n : 39);
	show(what, spec, value, name_of(r));
}

// Buffers too small for the text: the count and "" at every capacity.
void capacity_case(Random &r)
{
	uint64_t bits = real_of(r, r.below(class_count), double_format);
	double d = as_double(bits);
	char what[48];
	snprintf(what, sizeof what, "double %016llx", static_cast<unsigned long long>(bits));
	const char *spec = r.pick<const char *>({"lf", "le", "lg\n", "%12.4lf", "%lg mm"});
	const char *name = name_of(r);
	show(what, spec, &d, name, r.below(24));
}

// ---------------------------------------------------------------------
// Reading: texts of numbers through vfin, one line of a file stream each.

// A text a user might type for a number, or not.
void answer_text(Random &r, char *t, size_t cap)
{
	static const char *const junk[] = {
	        "",
	        "abc",
	        "1,120.5",
	        "--5",
	        "+-3",
	        "0x1F",
	        "inf",
	        "nan",
	        "-inf",
	        ".",
	        "-.5e",
	        "1e",
	        "1e+",
	        "1e400",
	        "-1e400",
	        "1e-400",
	        "4.9e-324",
	        "2.4703282292062327e-324",
	        "  42  ",
	        "\t7",
	        "12abc",
	        "e5",
	        "1.5E3x",
	        "3.4028235e38",
	        "3.4028236e38",
	        "1.17549435e-38",
	        "-0",
	        "+0.0",
	        "0.000000059",
	        "-1.4767970131",
	        "9007199254740993",
	        "1.7976931348623157e308",
	        "1.7976931348623159e308",
	        "99999999999999999999",
	        "-2147483649",
	        "4294967296",
	        "65536",
	        "-32769",
	        "255",
	        "256",
	        "-129",
	        "x",
	        " ",
	        "1 2",
	};
	char digits[160];
	size_t n = 0;
	auto add = [&](char ch) {
		if (n + 1 < sizeof digits)
			digits[n++] = ch;
	};
	switch (r.below(6)) {
	case 0: snprintf(t, cap, "%s", r.pick(junk)); return;
	case 1: { // an integer
		if (r.below(3) == 0)
			add(r.below(2) ? '-' : '+');
		for (uint32_t k = 1 + r.below(12); k; --k)
			add(static_cast<char>('0' + r.below(10)));
		break;
	}
	case 2:
	case 3: { // a real with or without an exponent
		if (r.below(3) == 0)
			add('-');
		for (uint32_t k = r.below(10); k; --k)
			add(static_cast<char>('0' + r.below(10)));
		if (r.below(4))
			add('.');
		for (uint32_t k = r.below(12); k; --k)
			add(static_cast<char>('0' + r.below(10)));
		if (r.below(2)) {
			add(r.below(2) ? 'e' : 'E');
			if (r.below(2))
				add(r.below(2) ? '-' : '+');
			int32_t e = r.below(4) ? r.between(0, 40) : r.between(0, 400);
			char eb[8];
			snprintf(eb, sizeof eb, "%d", e);
			for (char *p = eb; *p; ++p)
				add(*p);
		}
		break;
	}
	case 4: { // a long string of digits, to 45 characters
		for (uint32_t k = 17 + r.below(29); k; --k)
			add(static_cast<char>('0' + r.below(10)));
		if (r.below(2))
			digits[r.below(static_cast<uint32_t>(n))] = '.';
		if (r.below(2)) {
			const char *e =
			        r.pick<const char *>({"e-300", "e-20", "e10", "e-330", "e300"});
			for (; *e; ++e)
				add(*e);
		}
		break;
	}
	default: { // the text of a value of some class, as another program wrote it
		uint64_t bits = real_of(r, r.below(class_count), double_format);
		uint64_t m = (bits & double_format.frac_mask()) | 1;
		snprintf(digits, sizeof digits, "%s%llu.%llue%d", (bits >> 63) ? "-" : "",
		         static_cast<unsigned long long>(m % 100000),
		         static_cast<unsigned long long>(m / 100000 % 1000000000000ull),
		         r.between(-330, 310));
		n = strlen(digits);
	}
	}
	digits[n] = 0;
	// As much as the answer's line has room for.
	const char *lead = r.below(8) ? "" : " ";
	snprintf(t, cap, "%s%.*s", lead, static_cast<int>(cap - 1 - strlen(lead)), digits);
}

// The specifications of the questions: a code's letters, and now and then
// a "%" form or one that names no type.  The code says how the variable's
// bytes are shown in the line.
struct Asked {
	const char *spec;
	int8_t code;
};

const Asked questions[] = {
        {"c", 0},   {"s", 1},     {"hd", 2}, {"hu", 3},    {"d", 4},  {"i", 4},     {"u", 5},
        {"ld", 6},  {"li", 6},    {"lu", 7}, {"f", 8},     {"e", 8},  {"g", 8},     {"lf", 9},
        {"le", 9},  {"lg", 9},    {"Lf", 9}, {"%lf", 9},   {"%d", 4}, {"%5.2f", 8}, {"%s", 1},
        {"%hu", 3}, {"lf mm", 9}, {"E", 8},  {"G", 8},     {"lF", 9}, {"q", -1},    {"%n", -1},
        {"%ld", 6}, {"%lu", 7},   {"%c", 0}, {"%lg\n", 9}, {"hi", 2}, {"Lu", 7},
};

uint64_t default_of(Random &r)
{
	static const uint64_t some[] = {
	        0x402c000000000000u, // 14
	        0x405c000000000000u, // 112
	        0xbff8000000000000u, // -1.5
	        0x400d99999999999au, // 3.7
	        0x4202a05f20000000u, // 1e10, beyond every integer width
	        0x4826c0e3d6d7e8f7u, // about 1e40, beyond a float
	        0x0000000000000001u, // the smallest subnormal
	        0x8000000000000000u, // -0
	        0x7ff0000000000000u, // infinity
	        0x7ff8000000000000u, // a NaN
	        0x41dfffffffc00000u, // 2^31 - 1
	        0xc1e0000000200000u, // -2^31 - 1
	};
	if (r.below(3))
		return r.pick(some);
	uint64_t b = real_of(r, r.below(class_count), double_format);
	// A default travels by value, and a signalling NaN passed through the
	// x87 arrives quieted whatever the callee does: the defaults are quiet
	// NaNs, whose bits every target passes on unchanged.
	if ((b & 0x7ff0000000000000u) == 0x7ff0000000000000u && (b & 0x000fffffffffffffu) != 0)
		b |= 0x0008000000000000u;
	return b;
}

// What vfin stored, by the code of the specification: the bytes of the
// variable as a number, or the text.
void stored(const unsigned char *v, int8_t code)
{
	char b[80];
	switch (code) {
	case 0: snprintf(b, sizeof b, "%02x", v[0]); break;
	case 1:
		quoted(reinterpret_cast<const char *>(v),
		       strnlen(reinterpret_cast<const char *>(v), 48));
		return;
	case 2:
	case 3: snprintf(b, sizeof b, "%02x", v[0]); break;
	case 4:
	case 5: {
		uint16_t x;
		memcpy(&x, v, sizeof x);
		snprintf(b, sizeof b, "%04x", x);
		break;
	}
	case 6:
	case 7:
	case 8: {
		uint32_t x;
		memcpy(&x, v, sizeof x);
		snprintf(b, sizeof b, "%08lx", static_cast<unsigned long>(x));
		break;
	}
	case 9: {
		uint64_t x;
		memcpy(&x, v, sizeof x);
		snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(x));
		break;
	}
	default: snprintf(b, sizeof b, "-");
	}
	raw(b);
}

// A pipe of the platform's own, with room for a batch of answers.
bool open_pipe(int fd[2])
{
#ifdef _WIN32
	return _pipe(fd, 1 << 20, _O_BINARY) == 0;
#else
	return pipe(fd) == 0;
#endif
}

bool write_all(int fd, const char *p, size_t n)
{
	while (n > 0) {
#ifdef _WIN32
		int k = _write(fd, p, static_cast<unsigned>(n));
#else
		ssize_t k = write(fd, p, n);
#endif
		if (k <= 0)
			return false;
		p += k;
		n -= static_cast<size_t>(k);
	}
	return true;
}

FILE *reading_end(int fd)
{
#ifdef _WIN32
	return _fdopen(fd, "rb");
#else
	return fdopen(fd, "r");
#endif
}

void close_fd(int fd)
{
#ifdef _WIN32
	_close(fd);
#else
	close(fd);
#endif
}

// The answers come through a pipe, a batch at a time, each question reading
// one line.  A question that was refused read nothing, and its line is
// skipped here.  A line "#" closes each batch: reading it back shows that
// the questions read their lines and no more.
int read_cases(Random &r, uint32_t count)
{
	int fd[2];
	FILE *in = open_pipe(fd) ? reading_end(fd[0]) : nullptr;
	FILE *out = tmpfile();
	if (!in || !out) {
		fprintf(stderr, "differential: no pipe or no temporary file\n");
		return 1;
	}
	struct Question {
		const Asked *asked;
		char answer[64];
		uint64_t def;
		unsigned char start[48];
	};
	// A batch fits in the pipe, so that writing it never waits for a reader.
	const uint32_t batch = 512;
	static Question qs[batch];
	static char lines[batch * 64 + 2];
	for (uint32_t done = 0; done < count;) {
		uint32_t n = count - done < batch ? count - done : batch;
		size_t len = 0;
		for (uint32_t i = 0; i < n; ++i) {
			Question &q = qs[i];
			q.asked = &r.pick(questions);
			answer_text(r, q.answer, sizeof q.answer);
			q.def = default_of(r);
			// A short text (the default under "s"), and other bytes after it.
			for (unsigned char &b : q.start)
				b = static_cast<unsigned char>(r.below(256));
			uint32_t text = r.below(21);
			for (uint32_t k = 0; k < text; ++k)
				q.start[k] = static_cast<unsigned char>(0x20 + r.below(95));
			q.start[text] = 0;
			size_t a = strlen(q.answer);
			memcpy(lines + len, q.answer, a);
			len += a;
			lines[len++] = '\n';
		}
		lines[len++] = '#';
		lines[len++] = '\n';
		if (!write_all(fd[1], lines, len)) {
			fprintf(stderr, "differential: the pipe took no answers\n");
			return 1;
		}
		for (uint32_t i = 0; i < n; ++i) {
			Question &q = qs[i];
			unsigned char value[48];
			memcpy(value, q.start, sizeof value);
			rewind(out);
			int got = vfin(in, out, "p", value, q.asked->spec, as_double(q.def), "mm");
			fflush(out);
			long asked = ftell(out);
			rewind(out);
			char prompt[256];
			size_t pn = fread(prompt, 1,
			                  asked > 0 && asked < 256 ? static_cast<size_t>(asked) : 0,
			                  out);
			if (got == -2) {
				int c;
				while ((c = getc(in)) != EOF && c != '\n') {
				}
			}
			raw("in ");
			quoted(q.asked->spec);
			raw(" ");
			quoted(q.answer);
			raw(" def ");
			number("%016llx", q.def);
			raw(" -> ");
			signed_number(got);
			raw(" ");
			stored(value, q.asked->code);
			raw(" ");
			quoted(prompt, pn);
			end_line();
		}
		char mark[8];
		if (!fgets(mark, sizeof mark, in) || strcmp(mark, "#\n") != 0) {
			fprintf(stderr, "differential: the questions did not read one line each\n");
			return 1;
		}
		done += n;
	}
	// The end of input: the default is stored.
	close_fd(fd[1]);
	double d = 1;
	rewind(out);
	raw("in end -> ");
	signed_number(vfin(in, out, "p", &d, "lf", 2.5, ""));
	raw(" ");
	stored(reinterpret_cast<unsigned char *>(&d), 9);
	end_line();
	fclose(in);
	fclose(out);
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
#ifdef _WIN32
	// Lines end in "\n" alone, as on every other platform.
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	uint32_t count = argc > 1 ? static_cast<uint32_t>(strtoul(argv[1], nullptr, 10)) : 400000;
	Random r = {{argc > 2 ? strtoull(argv[2], nullptr, 10) : 1}};
	make_tens();
	// Of every 100 cases: 40 doubles, 25 floats, 13 integers, 4 characters
	// and texts, 2 short buffers and 16 questions.
	uint32_t asked = count / 100 * 16;
	for (uint32_t i = 0; i < count - asked; ++i) {
		uint32_t k = r.below(84);
		if (k < 40)
			real_case(r, true);
		else if (k < 65)
			real_case(r, false);
		else if (k < 78)
			integer_case(r);
		else if (k < 82)
			text_case(r);
		else
			capacity_case(r);
	}
	int rc = read_cases(r, asked);
	flush_out();
	if (fflush(stdout) != 0 || ferror(stdout))
		rc = 1;
	return rc;
}
