/* SPDX-License-Identifier: MIT */
// Not an interface: the machinery of the typed front, which valio.hpp
// includes.  A program must not name anything here; it may change in any
// release.
//
// While the program compiles the front works out what the kit would do with
// a call: the specification's code (code_of), whether the variable is of the
// code's type, and whether the kit would refuse the specification whatever
// the value (read_directive, and the room that a value's text needs).  A
// call the kit would refuse stops the build with one error that names the
// specification, its code, the type it wants, the type given and why.  A
// call the kit carries out hands it the directive so parsed, as a form
// (detail/entry.h), and nothing of the specification is classified or
// parsed when the program runs.  Texts of any kind reach the kit as the C
// strings it reads.  Only a plain integer into a buffer without a name
// does not reach the kit's entry: its line is written in place
// (format_shown).
#ifndef VALIO_DETAIL_FRONT_H
#define VALIO_DETAIL_FRONT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <concepts>
#include <type_traits>
#include <utility>

#include "../valio.h"
#include "codes.h"
#include "digits.h"
#include "directive.h"
#include "entry.h"

namespace valio::detail {

// Texts that showing only reads: anything that is a C string's pointer (a
// char array of any size, a string literal, a char pointer), a string
// object that gives one (c_str()), and a view of characters (data() and
// size()), which need not end with a NUL.
template <typename T>
concept c_string = std::is_convertible_v<const T &, const char *>;
template <typename T>
concept string_object = !c_string<T> && requires(const T &t)
{
	{
		t.c_str()
		} -> std::convertible_to<const char *>;
};
template <typename T>
concept char_view = !c_string<T> && !string_object<T> && requires(const T &t)
{
	{
		t.data()
		} -> std::convertible_to<const char *>;
	{
		t.size()
		} -> std::convertible_to<size_t>;
};
// A string object that a question may fill: its characters can be written
// in place, and it takes a new length or a new text.
template <typename T>
concept fillable_string = string_object<T> && requires(T &t, const char *p, size_t n)
{
	{
		t.data()
		} -> std::same_as<char *>;
	{
		t.size()
		} -> std::convertible_to<size_t>;
	t.resize(n);
	t.assign(p, n);
};

// A text that vin() may fill: a char array with room for the longest line,
// or a string that can take it.
template <typename T>
inline constexpr bool fills_text = (std::is_same_v<std::remove_extent_t<T>, char> &&
                                    std::rank_v<T> == 1 && std::extent_v<T> >= LINE_CAP) ||
                                   fillable_string<T>;
template <typename T>
inline constexpr bool reads_text = c_string<T> || string_object<T> || char_view<T>;

// The fixed-width integer of a size and signedness.
template <typename T> constexpr bool is_int(size_t size, bool sign) noexcept
{
	switch (size) {
	case 1: return sign ? std::is_same_v<T, int8_t> : std::is_same_v<T, uint8_t>;
	case 2: return sign ? std::is_same_v<T, int16_t> : std::is_same_v<T, uint16_t>;
	case 4: return sign ? std::is_same_v<T, int32_t> : std::is_same_v<T, uint32_t>;
	default: return false;
	}
}

// Whether a variable of type T is what the code's row describes, for a call
// that only reads it (reads) or one that may write it.
template <typename T> constexpr bool matches(int8_t code, bool reads) noexcept
{
	if (!names_type(code))
		return false;
	const code_row *r = &code_rows[code];
	switch (r->kind) {
	case value_kind::chr: return std::is_same_v<T, char>;
	case value_kind::text: return reads ? reads_text<T> : fills_text<T>;
	case value_kind::integer: return is_int<T>(r->size, r->sign);
	case value_kind::real:
		return std::is_floating_point_v<T> && sizeof(T) == r->size &&
		       !std::is_same_v<T, long double>;
	}
	return false;
}

// The characters of literal text, "%%" counted as the one "%" it writes.
constexpr size_t literal_length(const char *s, size_t n) noexcept
{
	size_t k = 0;
	for (size_t i = 0; i < n; ++i, ++k)
		if (s[i] == '%')
			++i;
	return k;
}

// The characters of an integer's field as put_integer writes it, at 0 or
// at -1: one of the two is the shortest of all values, since more digits
// never shorten a field, and a minus sign stands where a grouped zero of
// the "0" flag would.
constexpr size_t integer_length(const directive_fields &d, const code_row &w,
                                bool negative) noexcept
{
	size_t nd = negative || !(d.hasprec && d.prec == 0) ? 1 : 0;
	size_t sign = negative || (w.sign && (d.plus || d.space)) ? 1 : 0;
	size_t z = 0;
	if (d.hasprec)
		z = d.prec > nd ? d.prec - nd : 0;
	else if (d.zero && !d.left && d.width > sign + nd)
		z = d.width - sign - nd;
	size_t run = z + nd, commas = w.group && run ? (run - 1) / 3 : 0;
	return (d.width > sign + run ? d.width : sign + run) + commas;
}

// Whether the text of some value fits in TEXT_MAX with its terminator
// under an accepted directive.  The kit finds out while it writes; the
// front, which knows no value, refuses a directive under which none fits.
// The shortest texts: a character 0, which ends the text after the blanks
// before it; an empty text, its field of blanks; an integer at 0 or -1; a
// real's NaN, which takes no more than its field (no real's text takes
// less once the field is wider than four); and under e, E, g or G a finite
// value whose C library text fits, since engineering notation then
// rewrites it into a short text that no width widens and that fits with
// any literal text: 1.0 under e and E, 1e-05 under "#" g and G (all their
// digits kept), 2^-17 = 7.62939453125e-06 under g and G.
constexpr bool some_value_fits(const char *spec, const directive_fields &d,
                               const code_row &w) noexcept
{
	if (d.fewest)
		return true;
	const size_t room = TEXT_MAX - 1, width = d.width;
	size_t pre = literal_length(spec, d.pre);
	size_t post = literal_length(spec + d.post, bounded_length(spec + d.post, SPEC_MAX));
	auto widest = [](size_t a, size_t b) { return a > b ? a : b; };
	switch (w.kind) {
	case value_kind::chr: return pre + (!d.left && width > 1 ? width - 1 : 0) <= room;
	case value_kind::text: return pre + width + post <= room;
	case value_kind::integer: {
		size_t n = integer_length(d, w, false);
		if (w.sign && integer_length(d, w, true) < n)
			n = integer_length(d, w, true);
		return pre + n + post <= room;
	}
	case value_kind::real: break;
	}
	size_t sign = d.plus || d.space ? 1 : 0;
	if (pre + widest(width, 3 + sign) + post <= room)
		return true;
	size_t prec = d.hasprec ? d.prec : 6, exponent = 0;
	switch (d.conv) {
	case 'e':
	case 'E': exponent = sign + 1 + (prec || d.alt ? 1 : 0) + prec + 4; break;
	case 'g':
	case 'G': exponent = d.alt ? sign + (prec ? prec : 1) + 5 : sign + 17; break;
	default: return false;
	}
	return widest(width, exponent) <= room;
}

// What the kit refuses of a specification of a code, whatever the value:
// for showing a value, the directive's rules and the room for its text.
constexpr refusal show_refusal(const char *spec, int8_t code) noexcept
{
	directive_fields d;
	if (refusal r = read_directive(spec, code, d); r != refusal::none)
		return r;
	return some_value_fits(spec, d, code_rows[code]) ? refusal::none : refusal::never_fits;
}

// For a question: the same, but under code 1 vin() shows and reads the text
// itself, whatever the directive says, and only the length counts.
constexpr refusal ask_refusal(const char *spec, int8_t code) noexcept
{
	if (names_type(code) && code_rows[code].kind == value_kind::text)
		return too_long(spec) ? refusal::too_long : refusal::none;
	return show_refusal(spec, code);
}

// The verdicts on a copy in the evaluation's own frame: g++ will not take
// the address of a template argument object for non-null in a constant
// expression when null pointer checks are kept (as -fsanitize=null does).
template <auto S> consteval int8_t classify() noexcept
{
	char s[sizeof S.s] = {};
	for (size_t i = 0; i < sizeof s; ++i)
		s[i] = S.s[i];
	return code_of(s);
}

template <auto S, typename T, bool Reads> consteval refusal verdict() noexcept
{
	char s[sizeof S.s] = {};
	for (size_t i = 0; i < sizeof s; ++i)
		s[i] = S.s[i];
	int8_t code = code_of(s);
	if (code < 0)
		return refusal::no_type;
	if (!matches<T>(code, Reads))
		return refusal::type;
	return Reads ? show_refusal(s, code) : ask_refusal(s, code);
}

// Whether a call is one the kit carries out.
template <auto S, typename T, bool Reads>
inline constexpr bool accepted = verdict<S, T, Reads>() == refusal::none;

// The pointer that the kit gets for a value: a text's characters, or the
// variable itself.  A view is copied, NUL added, into a buffer that lives
// as long as the call: the first TEXT_MAX characters, since the kit reads
// no more of a text (one that long never fits, and is refused as it is).
template <typename T> struct shown {
	const void *p;
	[[gnu::always_inline]] explicit shown(const T &v)
	{
		if constexpr (c_string<T>)
			p = static_cast<const char *>(v);
		else if constexpr (string_object<T>)
			p = v.c_str();
		else
			p = &v;
	}
	[[gnu::always_inline]] const void *get() const noexcept { return p; }
};
template <char_view T> struct shown<T> {
	char s[TEXT_MAX + 1];
	[[gnu::always_inline]] explicit shown(const T &v)
	{
		size_t n = v.size();
		if (n > TEXT_MAX)
			n = TEXT_MAX;
		__builtin_memcpy(s, v.data(), n);
		s[n] = 0;
	}
	[[gnu::always_inline]] const void *get() const noexcept { return s; }
};

// The specification's form (detail/entry.h), built while the program
// compiles from a copy in the evaluation's own frame (see classify), and
// held in place in the program, one for each specification.
template <auto S> consteval form<sizeof S.s> compile() noexcept
{
	char s[sizeof S.s] = {};
	for (size_t i = 0; i < sizeof s; ++i)
		s[i] = S.s[i];
	return form_of(s);
}
template <auto S> inline constexpr form<sizeof S.s> form_for = compile<S>();

// The calls of the kit's entry: vfmt(), vfpr() and vfin() of the
// specification S, given as its form.  Only a question writes the value.
template <auto S>
[[gnu::always_inline]] inline int format_value(char *buf, size_t cap, const char *name,
                                               const void *value)
{
	// buf set apart: clang-tidy 14 takes a pointer that only initializes a
	// member for one that could point to const.
	front_call c{form_for<S>.b, name, const_cast<void *>(value), front_op::format, {}};
	c.format.buf = buf;
	c.format.cap = cap;
	return valio_front(&c);
}

// N characters of a text as a value: a text of the tables as a template
// argument of class type (the error below), or the literal text of a
// specification that the front writes in place.
template <size_t N> struct name {
	char s[N];
};

template <size_t N> constexpr name<N> name_of(const char *t) noexcept
{
	name<N> n{};
	for (size_t i = 0; i < N; ++i)
		n.s[i] = t[i];
	return n;
}

// vfmt() of the value of S, of type T: where the kit writes it by its
// conversion letter alone (the form's way_integer: an integer without
// flags, width or precision, "ld", "u rpm", "d\n"), into a buffer, with no
// name, the line is written here, with the specification's facts known
// while compiling, by the kit's own routine (integer_line, the one that
// vfmt() runs for the same text); else, as for every other value, the
// kit's entry is called.
template <auto S, typename T>
[[gnu::always_inline]] inline int format_shown(char *buf, size_t cap, const char *name,
                                               const T &value)
{
	constexpr const char *f = form_for<S>.b;
	if constexpr (form_at(f, form_way) == way_integer) {
		if (!buf || cap == 0 || (name && *name))
			return format_value<S>(buf, cap, name, &value);
		constexpr size_t post = form_at(f, form_post), k = form_at(f, form_length) - post;
		constexpr bool grouped = code_rows[form_at(f, form_code)].group;
		// The literal text after the letter and its terminator as a value
		// of their own, which the compilers write as constant bytes.
		constexpr detail::name<k + 1> tail = name_of<k + 1>(f + form_head + post);
		return integer_line(buf, cap, value, grouped, tail.s, k);
	} else {
		return format_value<S>(buf, cap, name, shown<T>(value).get());
	}
}

template <auto S>
[[gnu::always_inline]] inline int show_value(FILE *out, const char *name, const void *value)
{
	front_call c{
	        form_for<S>.b, name, const_cast<void *>(value), front_op::show, {.show = {out}}};
	return valio_front(&c);
}

template <auto S>
[[gnu::always_inline]] inline int ask_value(FILE *in, FILE *out, const char *prompt, void *value,
                                            double def, const char *unit)
{
	front_call c{form_for<S>.b, prompt, value, front_op::ask, {.ask = {in, out, def, unit}}};
	return valio_front(&c);
}

// vfin() into a string: its current text is the default, and a line of at
// most 39 characters replaces it, as in a char[40].  A text of 39
// characters or more already has room for any line and its terminator, so
// the kit reads into it in place: shown whole as the default, and kept
// whole when the line gives no text.  A shorter one goes through a
// char[40].
template <auto S, fillable_string T>
int ask_string(FILE *in, FILE *out, const char *prompt, T &s, double def, const char *unit)
{
	size_t n = s.size();
	if (n >= LINE_CAP - 1) {
		int r = ask_value<S>(in, out, prompt, s.data(), def, unit);
		if (r == 1)
			s.resize(__builtin_strlen(s.data()));
		return r;
	}
	char line[LINE_CAP];
	__builtin_memcpy(line, s.data(), n);
	line[n] = 0;
	int r = ask_value<S>(in, out, prompt, line, def, unit);
	if (r == 1)
		s.assign(line, __builtin_strlen(line));
	return r;
}

// The error that stops the build.

// The name of the type a code wants, from its row, as it reads in an error.
constexpr const char *wanted_name(int8_t code) noexcept
{
	return names_type(code) ? code_rows[code].name : "none";
}

constexpr size_t length(const char *s) noexcept
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}

// The letters that decided a specification's code, as the error names
// them: a "c" alone, or an "s" alone, or else the real letter, "u", or "d"
// or "i" that gave the base, with "h" and "l" or "L" where they occur (the
// first of each), in the order they stand.  A letter outside the directive
// is named with the word of literal text it stands in: "l, f, h of Ohm".
struct letters_text {
	char s[256];
};

constexpr letters_text deciding_letters(const char *spec) noexcept
{
	// The directive: from the first "%" that is not "%%", or from the start,
	// over flags, width, precision and size letters to one letter.
	const char *from = spec;
	for (const char *p = spec; *p; ++p) {
		if (p[0] == '%' && p[1] == '%') {
			++p;
		} else if (p[0] == '%') {
			from = p + 1;
			break;
		}
	}
	const char *to = from;
	while (*to && has_char("-+ #0123456789.hlL", *to))
		++to;
	if (*to)
		++to;
	const char *first[128] = {};
	for (const char *p = spec; *p; ++p) {
		unsigned char ch = static_cast<unsigned char>(*p);
		if (ch < 128 && !first[ch])
			first[ch] = p;
	}
	auto at = [&first](char ch) { return first[static_cast<unsigned char>(ch)]; };
	auto earliest = [&first](const char *set) {
		const char *at = nullptr;
		for (; *set; ++set) {
			const char *p = first[static_cast<unsigned char>(*set)];
			if (p && (!at || p < at))
				at = p;
		}
		return at;
	};
	const char *chosen[3] = {};
	if (at('c')) {
		chosen[0] = at('c');
	} else if (at('s')) {
		chosen[0] = at('s');
	} else {
		chosen[0] = earliest("eEfFgG");
		if (!chosen[0])
			chosen[0] = at('u') ? at('u') : earliest("di");
		chosen[1] = at('h');
		chosen[2] = earliest("lL");
	}
	letters_text t{};
	size_t n = 0;
	auto put = [&t, &n](char ch) {
		if (n + 1 < sizeof t.s)
			t.s[n++] = ch;
	};
	for (const char *last = nullptr;;) {
		const char *next = nullptr;
		for (const char *p : chosen)
			if (p && (!last || p > last) && (!next || p < next))
				next = p;
		if (!next)
			break;
		if (last) {
			put(',');
			put(' ');
		}
		put(*next);
		if (next < from || next >= to) {
			auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; };
			const char *a = next, *b = next;
			while (a > spec && !blank(a[-1]))
				--a;
			while (*b && !blank(*b))
				++b;
			for (const char *w = " of "; *w; ++w)
				put(*w);
			for (; a < b; ++a)
				put(*a);
		}
		last = next;
	}
	return t;
}

template <int8_t C> constexpr auto wanted() noexcept
{
	return name_of<length(wanted_name(C)) + 1>(wanted_name(C));
}

template <refusal R> constexpr auto reason() noexcept
{
	return name_of<length(refusal_text(R)) + 1>(refusal_text(R));
}

// The deciding letters of S, from a copy in the evaluation's own frame (see
// classify).
template <auto S> consteval letters_text letters_of() noexcept
{
	char s[sizeof S.s] = {};
	for (size_t i = 0; i < sizeof s; ++i)
		s[i] = S.s[i];
	return deciding_letters(s);
}

template <auto S> constexpr auto decided() noexcept
{
	constexpr letters_text t = letters_of<S>();
	return name_of<length(t.s) + 1>(t.s);
}

// Labels for the arguments of the error.  g++ shows a text argument as the
// text ({"ld"}); clang shows only the codes of its characters, but shows a
// character argument as the character, so there a text is spelled out
// ('l', 'd').
#if defined(__clang__)
template <char... C> struct specification {
};
template <char... C> struct letters {
};
template <char... C> struct wants {
};
template <char... C> struct why {
};
template <template <char...> class L, auto T, size_t... I>
auto spell(std::index_sequence<I...>) -> L<T.s[I]...>;
template <template <char...> class L, auto T>
using label = decltype(spell<L, T>(std::make_index_sequence<sizeof T.s - 1>()));
#else
template <auto S> struct specification {
};
template <name W> struct letters {
};
template <name W> struct wants {
};
template <name W> struct why {
};
template <template <auto> class L, auto T> using label = L<T>;
#endif
template <int C> struct code {
};
template <typename T> struct given {
};

// Instantiated only for a call that the kit would refuse; its arguments
// are the diagnosis.
template <typename S, typename C, typename L, typename W, typename G, typename Y> struct refused {
	static_assert(sizeof(Y) == 0, "valio: the front refuses this call (see "
	                              "valio::detail::refused above: the specification, its "
	                              "code, the letters that decided it, the type the code "
	                              "wants, the type given, and why)");
};

template <auto S, typename T, bool Reads> void refuse() noexcept
{
	constexpr int8_t c = classify<S>();
	constexpr refusal r = verdict<S, T, Reads>();
	static_assert(
	        sizeof(refused<label<specification, S>, code<c>, label<letters, decided<S>()>,
	                       label<wants, wanted<c>()>, given<T>, label<why, reason<r>()>>) > 0);
}

} // namespace valio::detail

#endif
