// SPDX-License-Identifier: MIT
// valio for C++: vin and vpr with the specification checked while the
// program compiles.
//
//   int16_t n;
//   valio::ask<"d">("Number of divisions", n, 14.0);     // vin(..., &n, "d", 14.0, "")
//   valio::show<"d\n">("n", n);                          // vpr("n", &n, "d\n")
//   valio::format<"lf">(buf, sizeof buf, "d", d);       // vfmt(buf, sizeof buf, "d", &d, "lf")
//   valio::fshow<"d\n">(stderr, "n", n);                // vfpr(stderr, "n", &n, "d\n")
//   valio::fask<"d">(stdin, stderr, "N", n, 14.0);       // vfin(stdin, stderr, "N", &n, ...)
//
// The specification is classified by the same routine that cf() runs, and
// its code must name the variable's type:
//
//   0 char      2 int8_t    4 int16_t    6 int32_t    8 float
//   1 text      3 uint8_t   5 uint16_t   7 uint32_t   9 double
//
// A text that ask and fask fill is a char array of at least 40 or a
// std::string (any string class with data(), size(), resize(), assign() and
// c_str()); one that show, format and fshow only read may also be a char
// array of any size, a string literal, a char pointer or a std::string_view
// (any view with data() and size()).
//
// A call that the kit would refuse whatever the value stops the build: a
// type that is not the code's, and every specification that the kit's own
// rules refuse ("%n", two directives, a width from an argument, "#" on an
// integer, ...).  The error names the specification, its code, the type it
// wants, the type given and why, as the template arguments of
// valio::detail::refused.  A call does exactly what the C call it stands
// for does, byte for byte, with the same result; its specification's
// directive, parsed while compiling, reaches the kit as a constant form
// (detail/entry.h), so nothing of it is classified or parsed at run time.
// format of an integer under its conversion letter alone ("ld", "u rpm\n")
// into a buffer without a name calls nothing: the line is written in
// place, by the routine the kit writes it with.
//
// The front needs C++20; the CMake target valio::typed asks for it.
#ifndef VALIO_HPP
#define VALIO_HPP

#if __cplusplus < 202002L
#error "valio.hpp, the typed front, needs C++20: link the CMake target valio::typed, or compile with -std=c++20"
#else

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "detail/front.h"
#include "valio.h"

namespace valio {

// A specification as a template argument: ask<"lf">, show<"%10.4lf\n">.
template <size_t N> struct spec {
	char s[N];

	constexpr spec(const char (&t)[N]) noexcept
	{
		for (size_t i = 0; i < N; ++i)
			s[i] = t[i];
	}
};

// The value type code of a specification, as cf() gives it.
template <spec S> constexpr int8_t code = detail::classify<S>();

// Whether a variable of type T fits specification S: it is of the type of
// the code, and under code 1 a text that ask may fill.
template <spec S, typename T> constexpr bool fits = detail::matches<T>(valio::code<S>, false);

// vin(prompt, &value, S, def, unit).  Not noexcept: that would keep the
// compiler from making the call a plain tail call, as it does for vin().
template <spec S, typename T>
[[gnu::always_inline]] inline void ask(const char *prompt, T &value, double def,
                                       const char *unit = "")
{
	if constexpr (!detail::accepted<S, T, false>)
		detail::refuse<S, T, false>();
	else if constexpr (detail::fillable_string<T>)
		detail::ask_string<S>(stdin, stdout, prompt, value, def, unit);
	else
		detail::ask_value<S>(stdin, stdout, prompt, &value, def, unit);
}

// vpr(name, &value, S)
template <spec S, typename T>
[[gnu::always_inline]] inline void show(const char *name, const T &value)
{
	if constexpr (detail::accepted<S, T, true>)
		detail::show_value<S>(stdout, name, detail::shown<T>(value).get());
	else
		detail::refuse<S, T, true>();
}

// vfmt(buf, cap, name, &value, S): the text vpr() would write, into buf.
template <spec S, typename T>
[[gnu::always_inline]] inline int format(char *buf, size_t cap, const char *name, const T &value)
{
	if constexpr (detail::accepted<S, T, true>) {
		return detail::format_shown<S>(buf, cap, name, value);
	} else {
		detail::refuse<S, T, true>();
		return -1;
	}
}

// vfpr(out, name, &value, S)
template <spec S, typename T>
[[gnu::always_inline]] inline int fshow(FILE *out, const char *name, const T &value)
{
	if constexpr (detail::accepted<S, T, true>) {
		return detail::show_value<S>(out, name, detail::shown<T>(value).get());
	} else {
		detail::refuse<S, T, true>();
		return -1;
	}
}

// vfin(in, out, prompt, &value, S, def, unit)
template <spec S, typename T>
[[gnu::always_inline]] inline int fask(FILE *in, FILE *out, const char *prompt, T &value,
                                       double def, const char *unit = "")
{
	if constexpr (!detail::accepted<S, T, false>) {
		detail::refuse<S, T, false>();
		return -2;
	} else if constexpr (detail::fillable_string<T>) {
		return detail::ask_string<S>(in, out, prompt, value, def, unit);
	} else {
		return detail::ask_value<S>(in, out, prompt, &value, def, unit);
	}
}

} // namespace valio

#endif // C++20

#endif
