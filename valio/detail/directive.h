/* SPDX-License-Identifier: MIT */
// Not an interface: the kit and its typed front share these, and a program
// must not name them.
//
// The rules of a specification's directive as one constant expression: the
// kit parses with it every specification it shows, and the typed front
// runs it while the program compiles, so that the two always give the same
// verdict.  A refusal says which rule it broke, one text per rule.
#ifndef VALIO_DETAIL_DIRECTIVE_H
#define VALIO_DETAIL_DIRECTIVE_H

#include <stddef.h>
#include <stdint.h>

#include "codes.h"

namespace valio::detail {

// Longest specification and unit text, terminator not counted.
inline constexpr size_t SPEC_MAX = 63;
// Value text: the widest double in fixed notation (309 digits, 102
// separators, sign, point and 10 decimals) plus literal text on both sides.
// A value's text, its terminator included, must fit in it.
inline constexpr size_t TEXT_MAX = 640;
// Line buffer: at most 39 characters and the terminator, and so the
// shortest text array that vin() may fill.
inline constexpr size_t LINE_CAP = 40;

// Plain searches over short texts.  They are written out here because every
// C library routine a program calls costs it a symbol lookup at the first
// call, more than these loops cost in a whole dialogue.
// A decimal digit, 0 to 9 only, whatever the locale.
constexpr bool is_digit(char c) noexcept
{
	return static_cast<unsigned char>(c - '0') < 10;
}

constexpr const char *find_char(const char *s, char c) noexcept
{
	for (; *s; ++s)
		if (*s == c)
			return s;
	return nullptr;
}

// Whether c is one of the characters of s.  The typed front asks this, not
// whether find_char() is null: g++ cannot compare the address of a static
// text with null in a constant expression when null pointer checks are kept.
constexpr bool has_char(const char *s, char c) noexcept
{
	for (; *s; ++s)
		if (*s == c)
			return true;
	return false;
}

// The first character of s that is one of set, or the end of s.
constexpr const char *find_any(const char *s, const char *set) noexcept
{
	while (*s && !has_char(set, *s))
		++s;
	return s;
}

constexpr size_t bounded_length(const char *s, size_t max) noexcept
{
	size_t n = 0;
	while (n < max && s[n])
		++n;
	return n;
}

// A specification or unit longer than SPEC_MAX characters.
constexpr bool too_long(const char *s) noexcept
{
	return bounded_length(s, SPEC_MAX + 1) > SPEC_MAX;
}

// Why a call is refused: the directive's rules, and the two checks of the
// typed front before them.
enum class refusal : uint8_t {
	none,
	no_type,        // no letter of a type: cf() refuses it
	type,           // the front: the variable is not of the code's type
	too_long,       // more than SPEC_MAX characters
	no_directive,   // a "%", but only in "%%"
	width,          // a width above 999
	precision,      // a precision above 999
	star_width,     // "*" for the width
	star_precision, // "*" for the precision
	position,       // "n$"
	percent_n,      // "%n", which writes through its argument
	no_letter,      // the text ends inside the directive
	letter,         // a conversion letter not of the code's row
	second,         // a "%" after the directive that is not "%%"
	alt,            // "#" where the kind takes none
	zero,           // "0" where the kind takes none
	char_precision, // a precision for a character
	never_fits,     // the front: no value's text fits in TEXT_MAX
};

// The text of each refusal, in the order of the enumeration: what the
// typed front shows when it stops the build.
inline constexpr char refusal_texts[][48] = {
        "",
        "the specification names no value type",
        "the variable is not of the type the code wants",
        "longer than 63 characters",
        "a % but no directive, only %% escapes",
        "a width above 999",
        "a precision above 999",
        "a width from an argument",
        "a precision from an argument",
        "an argument position ($)",
        "%n is never accepted",
        "a directive without a conversion letter",
        "a conversion letter the code does not take",
        "two directives",
        "the # flag, which only a real takes",
        "the 0 flag on a character or a text",
        "a precision for a character",
        "no value fits in 639 characters",
};
static_assert(sizeof refusal_texts / sizeof refusal_texts[0] ==
              static_cast<size_t>(refusal::never_fits) + 1);

constexpr const char *refusal_text(refusal r) noexcept
{
	return refusal_texts[static_cast<size_t>(r)];
}

// What each kind of value takes besides flags "-", "+" and " " and a width;
// the C library leaves the result of the others undefined for its letters.
struct kind_takes {
	bool precision, alt, zero;
};
inline constexpr kind_takes takes[] = {
        {false, false, false}, // a character
        {true, false, false},  // a text: the precision cuts it
        {true, false, true},   // an integer
        {true, true, true},    // a real
};

// A specification's directive, as the rules read it.
struct directive_fields {
	size_t pre;  // literal text before the directive ("%%" escaped)
	size_t post; // where the literal text after the conversion letter starts
	char conv;   // conversion letter
	bool fewest; // real without "%": the fewest decimals, from vdec
	bool left, plus, space, zero, alt, hasprec;
	uint16_t width, prec;
};

// A width or precision: the digits at s, at most 999.
constexpr bool read_number(const char *&s, uint16_t &n) noexcept
{
	unsigned v = 0;
	for (; is_digit(*s); ++s) {
		v = v * 10 + static_cast<unsigned>(*s - '0');
		if (v > 999)
			return false;
	}
	n = static_cast<uint16_t>(v);
	return true;
}

// Literal text may hold a percent sign only as "%%".  A further directive
// that is "%n" is named as such, whatever flags, digits or size letters
// stand before its letter.  The end of the text, where its walk reaches it,
// is left in end.
constexpr refusal literal_rule(const char *s, const char *&end) noexcept
{
	for (; *s; ++s) {
		if (*s == '%' && *++s != '%') {
			while (*s && has_char("-+ #0123456789.hlL", *s))
				++s;
			return *s == 'n' ? refusal::percent_n : refusal::second;
		}
	}
	end = s;
	return refusal::none;
}

// The conversion letter that the row does not take, by what it is.
constexpr refusal letter_rule(char conv, bool hasprec) noexcept
{
	switch (conv) {
	case '\0': return refusal::no_letter;
	case '*': return hasprec ? refusal::star_precision : refusal::star_width;
	case '$': return refusal::position;
	case 'n': return refusal::percent_n;
	default: return refusal::letter;
	}
}

// The rules after the length: the directive of spec for the row w, and the
// end of spec in end where the parse walked to it.
constexpr refusal directive_rules(const char *spec, const code_row *w, directive_fields &d,
                                  const char *&end) noexcept
{
	// One walk to the first "%" that is not "%%", or to the end.
	const char *s = spec;
	bool escaped = false;
	while (*s && !(s[0] == '%' && s[1] != '%')) {
		escaped |= s[0] == '%';
		s += s[0] == '%' ? 2 : 1;
	}
	if (*s) {
		d.pre = static_cast<size_t>(s - spec);
		++s;
	} else if (escaped) {
		return refusal::no_directive;
	} else {
		end = s;
		s = spec;
		if (w->kind == value_kind::real) {
			s = find_any(spec, w->letters);
			d.conv = *s;
			d.post = static_cast<size_t>(s + 1 - spec);
			d.fewest = true;
			return refusal::none;
		}
	}

	for (;; ++s) {
		if (*s == '-')
			d.left = true;
		else if (*s == '+')
			d.plus = true;
		else if (*s == ' ')
			d.space = true;
		else if (*s == '#')
			d.alt = true;
		else if (*s == '0')
			d.zero = true;
		else
			break;
	}
	if (!read_number(s, d.width))
		return refusal::width;
	if (*s == '.') {
		d.hasprec = true;
		++s;
		if (!read_number(s, d.prec))
			return refusal::precision;
	}
	while (*s == 'h' || *s == 'l' || *s == 'L')
		++s;
	d.conv = *s;
	if (!d.conv || !has_char(w->letters, d.conv))
		return letter_rule(d.conv, d.hasprec);
	d.post = static_cast<size_t>(s + 1 - spec);
	if (refusal r = literal_rule(s + 1, end); r != refusal::none)
		return r;
	const kind_takes &k = takes[static_cast<size_t>(w->kind)];
	if (d.hasprec && !k.precision)
		return refusal::char_precision;
	if (d.alt && !k.alt)
		return refusal::alt;
	if (d.zero && !k.zero)
		return refusal::zero;
	return refusal::none;
}

// Parses the directive of a specification of a code: the literal text
// before it, the caller's flags, width and precision, the conversion
// letter, which must be one of the letters of the code's row, and the
// literal text after it.  Any size letters the caller wrote are passed
// over: the row says the width.  A real under a specification without
// "%" gets the fewest decimals, and the text after its first real letter.
// Combinations whose meaning the C library leaves undefined, and anything
// that would read another argument or write through one, are refused: the
// rule broken, or refusal::none for a directive the kit shows.  A text
// longer than SPEC_MAX is refused as such before any other rule but the
// type's; its length is known from the walks of the rules where they reach
// its end, so that a text is walked once.
constexpr refusal read_directive(const char *spec, int8_t code, directive_fields &d) noexcept
{
	d = directive_fields{};
	if (!names_type(code))
		return refusal::no_type;
	const char *end = nullptr;
	refusal r = directive_rules(spec, &code_rows[code], d, end);
	size_t n = end ? static_cast<size_t>(end - spec) : bounded_length(spec, SPEC_MAX + 1);
	return n > SPEC_MAX ? refusal::too_long : r;
}

} // namespace valio::detail

#endif
