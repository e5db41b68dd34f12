// The kit's internal index: the routines its stages share, in the order a
// value goes through them (specification, value, text, digits, reading,
// output), each with its contract.  They compute, classify, parse or format
// into a caller's buffer; only the public vfin() and vfpr() touch a stream,
// through read_line() and the output stage's own headers.
#ifndef VALIO_KIT_H
#define VALIO_KIT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "detail/codes.h"
#include "detail/directive.h"
#include "digits/decimal.h"
#include "digits/write.h"
#include "digits/buffer.h"

namespace valio {

using namespace detail;

// ---- Specification (spec/) ----------------------------------------------
// The codes table, the limits SPEC_MAX, TEXT_MAX and LINE_CAP, the plain
// searches over short texts (is_digit, find_char, find_any, bounded_length)
// and the directive's rules come from detail/codes.h and detail/directive.h.

// Whether any of the n characters at s is c.
inline bool contains(const char *s, size_t n, char c)
{
	for (size_t i = 0; i < n; ++i)
		if (s[i] == c)
			return true;
	return false;
}

// The directive that shows a value: the fields the shared rules read.
struct directive : directive_fields {};

// Fills d with the directive of spec for a value of the code: false, d
// then unspecified, when the rules refuse it.
bool parse_directive(const char *spec, int8_t code, directive *d);
// cf() on a given stream: the code spec names, or -1 after the line
// "cf ERROR" on out when it names none.
int8_t report_code(FILE *out, const char *spec);
// The same for a code already found: the line "cf ERROR" on out when it is
// negative; gives the code.
int8_t report(FILE *out, int8_t code);
// Whether a variable of the C type whose code is type (-1 for none) and of
// size bytes may be read or written under the code.
bool fits_variable(int8_t code, int8_t type, size_t size);
// Appends the n characters of literal text at s, "%%" written as one "%".
void put_literal(text_buffer &b, const char *s, size_t n);

// ---- Value (value/) -----------------------------------------------------
// Storage for one value of any code but 1.
union value_slot {
	char c;
	int8_t i8;
	uint8_t u8;
	int16_t i16;
	uint16_t u16;
	int32_t i32;
	uint32_t u32;
	float f;
	double d;
};

// A value as the kit works with it, whatever its width: an integer (a
// character among them) sign- or zero-extended to 64 bits, a real widened
// to double (a float's value exactly), or the caller's text.
struct held_value {
	const code_row *row;
	int64_t i;
	double r;
	const char *s;
};

// The one place where a value is read at a caller's pointer, and the one
// place where it is written there, at the width of its type.  The code
// names a type.
held_value load_value(const void *value, int8_t code);

// The integer (a character among them) at the pointer, read as the row
// says: signed ones sign-extended, unsigned ones zero-extended.  Inline,
// since the short way of an integer reads it too (text/quick.h).
inline int64_t load_integer(const void *value, const code_row &w)
{
	auto at = [value](auto v) {
		__builtin_memcpy(&v, value, sizeof v);
		return static_cast<int64_t>(v);
	};
	switch (w.size) {
	case 1: return w.sign ? at(int8_t{}) : at(uint8_t{});
	case 2: return w.sign ? at(int16_t{}) : at(uint16_t{});
	default: return w.sign ? at(int32_t{}) : at(uint32_t{});
	}
}

// The real at the pointer, a float widened when the row's is 4 bytes wide.
// Inline, since the short way of a real reads it too (text/quick.h).
inline double load_real(const void *value, const code_row &w)
{
	if (w.size == 4) {
		float f;
		__builtin_memcpy(&f, value, sizeof f);
		return f;
	}
	double d;
	__builtin_memcpy(&d, value, sizeof d);
	return d;
}

// Writes a value at the destination, exactly as wide as its type: an
// integer's low 8, 16 or 32 bits, a real as a float or a double.  A real
// bound for a float is already a float's value, so the narrowing is exact.
// Inline, since the conversion of every line ends here.
inline void store_value(void *dest, const code_row &w, int64_t i, double r)
{
	auto put = [dest](auto v) { __builtin_memcpy(dest, &v, sizeof v); };
	uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(i));
	if (w.kind == value_kind::real) {
		if (w.size == 4)
			put(static_cast<float>(r));
		else
			put(r);
	} else if (w.kind != value_kind::text) {
		if (w.size == 1)
			put(static_cast<uint8_t>(low));
		else if (w.size == 2)
			put(static_cast<uint16_t>(low));
		else
			put(low);
	}
}

// The default def in the type of the code, stored at tmp: an integer
// truncated toward zero and cut to its width (0 when def is not finite), a
// float rounded to nearest, a double as it is; nothing for a text.  The
// code names a type.
void default_value(void *tmp, int8_t code, double def);
// The float nearest to x, FLT_MAX or an infinity beyond the float range as
// the rounding gives them.
float to_float(double x);

// ---- Text (text/) -------------------------------------------------------
// text_of() writes a value's whole text; the routines after it write its
// parts into a text_buffer, which notes when they do not fit (over).

// The text of the value at value under spec (code given): its length, or
// -1 when the specification cannot be shown or the text does not fit cap
// whole.
int text_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code);
// text_of() under the directive d of spec, parsed before: by the typed
// front, while the program compiled.
int text_under(char *buf, size_t cap, const void *value, const char *spec, int8_t code,
               const directive &d);
// The value as vpr() writes it after the name: text_of(), capped at
// TEXT_MAX, then the line end the specification asks for; -1 as text_of().
// buf holds cap bytes, at least one.
int line_of(char *buf, size_t cap, const void *value, const char *spec, int8_t code);
// line_of() under the directive d of spec, parsed before (text_under),
// into a buffer of cap > 0 characters; newline tells whether spec holds a
// "\n".
int line_under(char *buf, size_t cap, const void *value, const char *spec, int8_t code,
               const directive &d, bool newline);
// An integer as printf's d, i or u under the directive's flags, width and
// precision, with its type's thousands separators.
void put_integer(text_buffer &b, const directive &d, const held_value &v);
// What a caller's width adds to k characters, as printf pads a field: the
// blanks go after them under "-", else the zeros of "0" after the sign
// where the conversion allows them (not after a precision of an integer,
// nor for a real that is not finite), else the blanks before them.  The one
// place where a field is padded; inline, since every value has a field.
struct padding {
	size_t before, zeros, after;
};

inline padding pad_field(const directive &d, size_t k, bool zeros)
{
	size_t pad = d.width > k ? d.width - k : 0;
	if (d.left)
		return {0, 0, pad};
	if (zeros && d.zero)
		return {0, pad, 0};
	return {pad, 0, 0};
}

// Appends the blanks of p around room for k characters, which the caller
// writes there (right to left if need be): where they start, or nullptr
// when the field does not fit b.
inline char *put_blanks(text_buffer &b, const padding &p, size_t k)
{
	char *s = b.take(p.before + k + p.after);
	if (!s)
		return nullptr;
	for (size_t i = 0; i < p.before; ++i)
		s[i] = ' ';
	s += p.before;
	for (size_t i = 0; i < p.after; ++i)
		s[k + i] = ' ';
	return s;
}

// Appends the k characters at s in the directive's field, padded as
// pad_field() says with blanks.
void put_field(text_buffer &b, const directive &d, const char *s, size_t k);

// A real under a directive with e, E, f, F, g or G, laid out as printf
// lays it out (its exact digits, the sign, the point, the exponent, the
// zeros and blanks of the field) before a character is written, so that
// its length and whether it holds an exponent are known first.  A value
// that is not finite is inf or nan (INF, NAN under E, F, G), with the sign
// of its bit, never padded with zeros.
struct real_text {
	exact::decimal dec; // the digits, unless held by hi and lo
	bool in_integers;   // f with the integer part hi and the frac decimals lo
	uint64_t hi, lo;
	const char *word; // "inf" or "nan" in its case for a value not finite
	char sign;        // '-', '+', ' ' or none
	char letter;      // 'e' or 'E' in the exponent form, else none
	bool point;
	int x;         // the exponent
	int first;     // the place of the first digit before the point
	size_t lead;   // digits before the point
	size_t frac;   // digits after it
	size_t before; // blanks before the sign
	size_t zeros;  // zeros after the sign
	size_t after;  // blanks after the number
	size_t length; // the whole text, separators not counted
};
// Lays out v under the directive d into t.
void plan_real(real_text &t, const directive &d, double v);
// Appends the planned text, with separators in the digits and zeros before
// the point when grouped.
void put_real(text_buffer &b, const real_text &t, bool grouped);

// Whether printf writes v with an exponent under the letter at p
// significant digits, known without its digits: a finite v always under e
// and E; under g and G when |v| is at least 10^p (p up to 19, exact as a
// double) or, zero aside, below 9e-5, where no rounding reaches 0.0001.
// False for a value not finite, under f and F, and wherever only the digits
// can tell.
inline bool exponent_at(double v, char letter, int p)
{
	double m = __builtin_fabs(v);
	if (!(m <= __DBL_MAX__) || (letter | 0x20) == 'f')
		return false;
	if ((letter | 0x20) == 'e' || (m > 0 && m < 9e-5))
		return true;
	return p < 20 && m >= static_cast<double>(powers_of_ten.p[p]);
}

// The fewest decimals of v under f, the search that shows a real with no
// more decimals than it needs: the smallest precision p from 0 to 9 at
// which "%.<p>f" of v reads back strictly within FEWEST_TOLERANCE of v (a
// float: as the same float), or 10, and v rounded at it, hi + lo / 10^p.
// v is finite, at least the tolerance and below 2^53 in magnitude (the
// others take 0 decimals at once: first_precision()).  vpr's fixed
// notation and engineering notation's mantissa.
struct fixed_digits {
	uint64_t hi, lo;
	int p;
};
fixed_digits vdec(double v, bool single);
// The fewest significant digits under g of a v from 9e-5 to below 10^10:
// the precision, 0 or from 2 to 10 (10 when none up to 9 passes), whether
// "%.<prec>g" writes the exponent form, and if not the digits of its text,
// hi + lo / 10^p with the trailing zeros of the decimals dropped.
struct general_digits {
	fixed_digits text;
	int prec;
	bool exponent;
};
general_digits vdec_general(double v, bool single);
// Appends the number f in fixed notation, the sign first when neg, its
// integer part with thousands separators, and room for tail characters
// after it: where they go, or nullptr, b over, when the whole does not fit.
char *put_fixed(text_buffer &b, bool neg, const fixed_digits &f, size_t tail = 0);
// A real v (a float's value when single) under a specification without
// "%" whose real letter is conv, with the fewest decimals.
void put_fewest(text_buffer &b, char conv, double v, bool single);
// How close to the value a real's fewest decimals must read back.
constexpr double FEWEST_TOLERANCE = 1e-9;

// Whether the fewest decimals of v under the letter are 0 before any is
// tried: v is not finite, lies within the tolerance of 0, or is under f
// an integer of 2^53 or more, which %.0f writes exactly.
inline bool first_precision(double v, char letter)
{
	double m = __builtin_fabs(v);
	return !(m <= __DBL_MAX__) || m < FEWEST_TOLERANCE ||
	       ((letter | 0x20) == 'f' && !(m < 0x1p53));
}

// Appends a finite real (a float's value when single) in engineering
// notation, "mantissa E exponent": false, b over, when it does not fit.
bool put_engineering(text_buffer &b, double v, bool single);
// floor(log10(x)) of a positive finite x, as x86-64's glibc gives it.
int ten_exponent(double x);
// The mantissa from 1 to below 1000 (a float's value when single) and the
// power of ten, a multiple of three, of a positive finite magnitude.
double eng_settle(double mag, bool single, int *exp);

// ---- Digits (digits/) --------------------------------------------------
// Exact decimal digits and rounding: digits/decimal.h, round.h, write.h.

// The engineering notation's tables (digits/tens.cpp): the powers of ten it
// scales by, as doubles from 10^TENS_LO to 10^TENS_HI (from 10^0 to 10^22
// they are exact) and beyond those with a 64-bit significand, sig * 2^exp;
// and where its decimal exponent steps up, from 10^FLOORS_LO to 10^TENS_HI.
constexpr int TENS_LO = -308;
constexpr int TENS_HI = 308;
constexpr int TENS_WIDE_HI = 324;
constexpr int FLOORS_LO = -323;
struct wide_ten {
	uint64_t sig;
	int16_t exp;
};
extern const double tens[TENS_HI - TENS_LO + 1];
extern const wide_ten tens_wide[TENS_WIDE_HI - TENS_HI];
extern const double ten_floors[TENS_HI - FLOORS_LO + 1];

// ---- Reading (read/) ----------------------------------------------------
// A blank before a number: a space or one of \t \n \v \f \r, which stand
// together.
inline bool is_blank(char c)
{
	return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
}

// A number's text as a decimal: the one reader of numbers for reals, shared
// by a line's scan and the text to real conversion.  Significant digits
// beyond KEEP_DIGITS only tell, through sticky, that the value lies above
// the digits kept: 768 digits are the most that a halfway point between two
// doubles has, so the rest cannot move a rounding.
constexpr uint16_t KEEP_DIGITS = 800;
struct decimal {
	bool neg;
	bool sticky;            // nonzero digits dropped after the kept ones
	uint16_t n;             // significant digits kept, no zero at either end
	int32_t exp;            // power of ten of the last kept digit, saturated
	uint8_t d[KEEP_DIGITS]; // the digits, 0 to 9, most significant first
};
// Reads the number at the start of the len characters at s in the kit's
// convention: an optional sign, digits with an optional "." and digits (one
// digit at least), an optional exponent of e or E, an optional sign and
// digits.  No blank, no hexadecimal, inf or nan, no locale.  Gives the
// number of characters read, 0 when s holds no number; d then holds a zero
// with the sign read, if any.
size_t read_number(const char *s, size_t len, decimal *d);
// The decimal rounded once to the nearest double or float, ties to even,
// in integer arithmetic alone: the same bits on every target.  Overflow
// gives an infinity, underflow a zero, both with the decimal's sign.
double decimal_to_double(const decimal &d);
float decimal_to_float(const decimal &d);
// Stores at dest, as the code's type, the number the len characters at
// line start with after blanks: integers wrap to their width, reals are
// rounded once from the text.  The code names a number's or a character's
// type (vfin() copies a text itself).  False, storing nothing, for a line
// that starts with no number.
bool scan_line(const char *line, size_t len, void *dest, int8_t code);
// What read_line() met: a line (its length given), no character before
// input ended or failed, or a line longer than the buffer, read to its end.
enum class line_state : uint8_t { line, ended, too_long };
// Reads one line of in into buf (without its line end, terminated) and
// gives its length; a longer line is read to its end and dropped.
size_t read_line(FILE *in, char *buf, size_t cap, line_state *state = nullptr);

// ---- Output (output/) ---------------------------------------------------
// The buffer that collects a text (digits/buffer.h) and the stream writer
// of vfpr() and vfin() (output/stream.h) are headers of their own; the
// public routines are those of valio.h, and the typed front's entry
// valio_front() (detail/entry.h).  Each public call has one body, which
// takes its specification as text or as the front's form
// (output/source.h); the front's calls of the three bodies:
struct form_source;
int front_format(const form_source &s, char *buf, size_t cap, const char *name, const void *value);
int front_show(const form_source &s, FILE *out, const char *name, const void *value);
int front_ask(const form_source &s, FILE *in, FILE *out, const char *prompt, void *value,
              double def, const char *unit);

} // namespace valio

#endif
