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
//   1 char[40]  3 uint8_t   5 uint16_t   7 uint32_t   9 double
//                           (or longer)
//
// Anything else stops the build.  The error names the specification, its
// code, the type it wants and the type given, as the template arguments of
// valio::check::refused.  A call is exactly the C call it stands for.
//
// The front needs C++20; the CMake target valio::typed asks for it.
#ifndef VALIO_HPP
#define VALIO_HPP

#if __cplusplus < 202002L
#error "valio.hpp, the typed front, needs C++20: link the CMake target valio::typed, or compile with -std=c++20"
#else

#include <stddef.h>
#include <stdint.h>

#include <type_traits>
#include <utility>

#include "detail/codes.h"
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

namespace check {

using namespace detail;

// The shortest text array that vin() may fill: 39 characters and the end.
constexpr size_t text = 40;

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

// Whether a variable of type T is what the code's row describes.
template <typename T> constexpr bool matches(int8_t code) noexcept
{
	if (code < 0 || code >= code_count)
		return false;
	const code_row *r = &code_rows[code];
	switch (r->kind) {
	case value_kind::chr: return std::is_same_v<T, char>;
	case value_kind::text:
		return std::is_same_v<std::remove_extent_t<T>, char> && std::rank_v<T> == 1 &&
		       std::extent_v<T> >= text;
	case value_kind::integer: return is_int<T>(r->size, r->sign);
	case value_kind::real:
		return std::is_floating_point_v<T> && sizeof(T) == r->size &&
		       !std::is_same_v<T, long double>;
	}
	return false;
}

// The name of the type a code wants, from its row, as it reads in an error.
constexpr const char *wanted_name(int8_t code) noexcept
{
	const code_row *r = row_of(code);
	return r ? r->name : "none";
}

constexpr size_t length(const char *s) noexcept
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}

// A type name as a template argument of class type.
template <size_t N> struct name {
	char s[N];
};

template <int8_t C> constexpr auto wanted() noexcept
{
	name<length(wanted_name(C)) + 1> t{};
	for (size_t i = 0; i < sizeof t.s; ++i)
		t.s[i] = wanted_name(C)[i];
	return t;
}

// Labels for the arguments of the error.  g++ shows a text argument as the
// text ({"ld"}); clang shows only the codes of its characters, but shows a
// character argument as the character, so there a text is spelled out
// ('l', 'd').
#if defined(__clang__)
template <char... C> struct specification {
};
template <char... C> struct wants {
};
template <template <char...> class L, auto T, size_t... I>
auto spell(std::index_sequence<I...>) -> L<T.s[I]...>;
template <template <char...> class L, auto T>
using label = decltype(spell<L, T>(std::make_index_sequence<sizeof T.s - 1>()));
#else
template <spec S> struct specification {
};
template <name W> struct wants {
};
template <template <auto> class L, auto T> using label = L<T>;
#endif
template <int C> struct code {
};
template <typename T> struct given {
};

// Instantiated only for a call that does not fit; its arguments are the
// diagnosis.
template <typename S, typename C, typename W, typename G> struct refused;
template <typename S, int C, typename W, typename G> struct refused<S, code<C>, W, G> {
	static_assert(C < 0, "valio: the variable's type is not the one the specification's code "
	                     "wants (see valio::check::refused above: specification, code, wanted "
	                     "type, given type)");
	static_assert(C >= 0, "valio: the specification names no value type (see "
	                      "valio::check::refused above: specification, code)");
};

// code_of() on a copy in the evaluation's own frame: g++ will not take the
// address of a template argument object for non-null in a constant
// expression when null pointer checks are kept (as -fsanitize=null does).
template <spec S> consteval int8_t classify() noexcept
{
	char s[sizeof S.s] = {};
	for (size_t i = 0; i < sizeof s; ++i)
		s[i] = S.s[i];
	return code_of(s);
}

template <spec S, typename T> void refuse() noexcept
{
	constexpr int8_t c = classify<S>();
	static_assert(sizeof(refused<label<specification, S>, code<c>, label<wants, wanted<c>()>,
	                             given<T>>) > 0);
}

} // namespace check

// The value type code of a specification, as cf() gives it.
template <spec S> constexpr int8_t code = check::classify<S>();

// Whether a variable of type T fits specification S.
template <spec S, typename T> constexpr bool fits = check::matches<T>(code<S>);

// vin(prompt, &value, S, def, unit).  Not noexcept: that would keep the
// compiler from making the call a plain tail call, as it does for vin().
template <spec S, typename T>
[[gnu::always_inline]] inline void ask(const char *prompt, T &value, double def,
                                       const char *unit = "")
{
	if constexpr (fits<S, T>)
		vin(prompt, &value, S.s, def, unit);
	else
		check::refuse<S, T>();
}

// vpr(name, &value, S)
template <spec S, typename T>
[[gnu::always_inline]] inline void show(const char *name, const T &value)
{
	if constexpr (fits<S, T>)
		vpr(name, &value, S.s);
	else
		check::refuse<S, T>();
}

// vfmt(buf, cap, name, &value, S): the text vpr() would write, into buf.
template <spec S, typename T>
[[gnu::always_inline]] inline int format(char *buf, size_t cap, const char *name, const T &value)
{
	if constexpr (fits<S, T>) {
		return vfmt(buf, cap, name, &value, S.s);
	} else {
		check::refuse<S, T>();
		return -1;
	}
}

// vfpr(out, name, &value, S)
template <spec S, typename T>
[[gnu::always_inline]] inline int fshow(FILE *out, const char *name, const T &value)
{
	if constexpr (fits<S, T>) {
		return vfpr(out, name, &value, S.s);
	} else {
		check::refuse<S, T>();
		return -1;
	}
}

// vfin(in, out, prompt, &value, S, def, unit)
template <spec S, typename T>
[[gnu::always_inline]] inline int fask(FILE *in, FILE *out, const char *prompt, T &value,
                                       double def, const char *unit = "")
{
	if constexpr (fits<S, T>) {
		return vfin(in, out, prompt, &value, S.s, def, unit);
	} else {
		check::refuse<S, T>();
		return -2;
	}
}

} // namespace valio

#endif // C++20

#endif
