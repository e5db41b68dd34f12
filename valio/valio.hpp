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
#ifndef VALIO_HPP
#define VALIO_HPP

#include <stddef.h>
#include <stdint.h>

#include <type_traits>

#include "valio.h"
#include "vcode.h"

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

// The shortest text array that vin() may fill: 39 characters and the end.
constexpr size_t text = 40;

template <typename T> constexpr bool matches(int8_t code) noexcept
{
	switch (code) {
	case 0: return std::is_same_v<T, char>;
	case 1:
		return std::is_same_v<std::remove_extent_t<T>, char> && std::rank_v<T> == 1 &&
		       std::extent_v<T> >= text;
	case 2: return std::is_same_v<T, int8_t>;
	case 3: return std::is_same_v<T, uint8_t>;
	case 4: return std::is_same_v<T, int16_t>;
	case 5: return std::is_same_v<T, uint16_t>;
	case 6: return std::is_same_v<T, int32_t>;
	case 7: return std::is_same_v<T, uint32_t>;
	case 8: return std::is_same_v<T, float>;
	case 9: return std::is_same_v<T, double>;
	default: return false;
	}
}

// The type a code wants, as it reads in an error.
template <int8_t C> constexpr auto wanted() noexcept
{
	if constexpr (C == 0)
		return spec("char");
	else if constexpr (C == 1)
		return spec("char[40] or longer");
	else if constexpr (C == 2)
		return spec("int8_t");
	else if constexpr (C == 3)
		return spec("uint8_t");
	else if constexpr (C == 4)
		return spec("int16_t");
	else if constexpr (C == 5)
		return spec("uint16_t");
	else if constexpr (C == 6)
		return spec("int32_t");
	else if constexpr (C == 7)
		return spec("uint32_t");
	else if constexpr (C == 8)
		return spec("float");
	else if constexpr (C == 9)
		return spec("double");
	else
		return spec("no type: cf refuses this specification");
}

// Labels for the arguments of the error.
template <spec S> struct specification {
};
template <int C> struct code {
};
template <spec W> struct wants {
};
template <typename T> struct given {
};

// Instantiated only for a call that does not fit; its arguments are the
// diagnosis.
template <typename S, typename C, typename W, typename G> struct refused;
template <spec S, int C, spec W, typename G>
struct refused<specification<S>, code<C>, wants<W>, given<G>> {
	static_assert(C < 0, "valio: the variable's type is not the one the specification's code "
	                     "wants (see valio::check::refused above: specification, code, wanted "
	                     "type, given type)");
	static_assert(C >= 0, "valio: the specification names no value type (see "
	                      "valio::check::refused above: specification, code)");
};

// vcode() on a copy in the evaluation's own frame: g++ will not take the
// address of a template argument object for non-null in a constant
// expression when null pointer checks are kept (as -fsanitize=null does).
template <spec S> consteval int8_t classify() noexcept
{
	char s[sizeof S.s] = {};
	for (size_t i = 0; i < sizeof s; ++i)
		s[i] = S.s[i];
	return vcode(s);
}

template <spec S, typename T> void refuse() noexcept
{
	constexpr int8_t c = classify<S>();
	static_assert(sizeof(refused<specification<S>, code<c>, wants<wanted<c>()>, given<T>>) > 0);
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

#endif
