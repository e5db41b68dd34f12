/* SPDX-License-Identifier: MIT */
/* valio: a small console value kit.
 *
 * Three routines ask for, show and classify one scalar value that travels
 * as an untyped pointer together with a printf-like conversion
 * specification.  The specification alone says what the pointer designates.
 *
 *   cf(spec)         the value type code of a specification (enum
 *                    valio_code below names the ten), from the letters
 *                    c s d i u h l L e E f F g G wherever they occur in it,
 *                    a unit's letters too: "c" wins over everything, "s"
 *                    over the rest, a real letter over "u", "u" over
 *                    "d"/"i"; "h" lowers the code by 2, "l"/"L" raises it
 *                    back ("L" is "l": "Lf" is a double, "e" a float).  A
 *                    specification naming no type writes the line
 *                    "cf ERROR" and gives -1 or -3.
 *
 *   vpr(name, value, spec)
 *                    writes "name = " (nothing for an empty name) and the
 *                    value.  Codes 4 to 9 get "," thousands separators.  A
 *                    real under a specification without "%" gets the fewest
 *                    decimals (0 to 9) that read back within 1e-9 of it.  A
 *                    real whose text would hold an exponent is shown in
 *                    engineering notation instead: 12.345 E3, 150 E-9.  Text
 *                    after the conversion letter (a unit, a newline) follows
 *                    the number, but its letters count towards the type
 *                    ("lf h" is a float), so a unit that holds one of them
 *                    belongs in vin's unit argument.  A specification that
 *                    cannot be shown safely or whole writes the line
 *                    "vpr ERROR" instead.
 *
 *   vin(prompt, value, spec, def, unit)
 *                    writes "prompt [default unit] ? ", reads one line and
 *                    stores the number it starts with, or the default (def
 *                    converted to the value's type) when the line holds
 *                    none.  Integers wrap to their width; no hexadecimal, inf
 *                    or nan.  End of input is an empty line; a line longer
 *                    than 39 characters is refused whole.  Under code 1 the
 *                    caller's current text is the default.  A specification
 *                    that cannot be used writes the line "VIN ERROR" and
 *                    reads nothing.
 *
 *   vfmt(buf, cap, name, value, spec)
 *                    writes into buf exactly what vpr would write, and a
 *                    terminator, and returns the count; -1 with buf holding
 *                    "" (when cap > 0) where vpr would write its error line
 *                    or the text does not fit in cap.  Writes to no stream.
 *
 *   vfpr(out, name, value, spec)
 *                    vpr on the stream out, each line whole (one write,
 *                    or two with the stream locked for a name longer than
 *                    128 characters): the count of bytes written, or -1
 *                    after the error line or when this call's write failed.
 *
 *   vfin(in, out, prompt, value, spec, def, unit)
 *                    vin asking on out and reading from in (out is flushed
 *                    first), with a result of enum valio_answer:
 *                    VALIO_READ (1) when the line gave the value,
 *                    VALIO_EMPTY (0) for an empty line (blanks alone under
 *                    a number's code),
 *                    VALIO_INVALID (2) for a line that held no value of the
 *                    type or was too long, VALIO_END (EOF) when input ended
 *                    or failed before any character (the default stored in
 *                    these three cases), and VALIO_REFUSED (-2) when the
 *                    call was refused with the error line and nothing was
 *                    read or stored.
 *
 *   vwhy(spec, code) why vpr refuses spec for a variable of the code, as a
 *                    constant text: "the variable is not of the type the
 *                    code wants", "two directives", ...; "" when it is
 *                    shown.
 *
 *   VIN(prompt, var, spec, def, unit), VPR(name, var, spec)   (C11)
 *                    vfin and vfpr on stdin and stdout for the variable
 *                    itself: its type and size go along (vtin, vtpr), and a
 *                    specification whose code does not fit them is refused
 *                    with the error line.  VIN fills a char array of 40 or
 *                    more; VPR shows a char array of any size or the text a
 *                    char pointer points to.  With GCC or Clang a constant
 *                    specification that does not fit also gives a warning
 *                    while compiling.
 *
 * Every line these routines write, the error lines included, goes to their
 * own output stream.  Specifications and units hold at most 63 characters.
 * Numbers are written and read with "." and "," whatever LC_NUMERIC the
 * program has set with setlocale.  Nothing is allocated and no state is
 * kept between calls.
 */
#ifndef VALIO_H
#define VALIO_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

/* VALIO_API marks the kit's public routines, the only symbols that the
 * shared library exports: the kit is built with hidden symbols otherwise.
 * Each public routine is declared with it. */
#ifndef VALIO_API
#if defined(__GNUC__)
#define VALIO_API __attribute__((visibility("default")))
#else
#define VALIO_API
#endif
#endif

/* The value type codes that cf() gives, named after the C type of the
 * variable each stands for, with specifications of each. */
enum valio_code {
	VALIO_CHAR = 0,   /* char: "c" */
	VALIO_TEXT = 1,   /* a char array of 40 or more: "s" */
	VALIO_INT8 = 2,   /* int8_t: "hd" "hi" */
	VALIO_UINT8 = 3,  /* uint8_t: "hu" */
	VALIO_INT16 = 4,  /* int16_t: "d" "i" */
	VALIO_UINT16 = 5, /* uint16_t: "u" */
	VALIO_INT32 = 6,  /* int32_t: "ld" "li" */
	VALIO_UINT32 = 7, /* uint32_t: "lu" */
	VALIO_FLOAT = 8,  /* float: "e" "E" "f" "F" "g" "G" */
	VALIO_DOUBLE = 9  /* double: "le" "lf" "lg" ... ("L" = "l") */
};

/* The results of vfin(), vtin() and VIN. */
enum valio_answer {
	VALIO_READ = 1,    /* the line gave the value, stored */
	VALIO_EMPTY = 0,   /* an empty line, or blanks alone under a number's code:
	                    * the default stored (a text kept) */
	VALIO_INVALID = 2, /* a line that held no value of the type, or a line over
	                    * 39 characters: the default stored (a text kept) */
	VALIO_END = EOF,   /* input ended or failed before any character: the
	                    * default stored */
	VALIO_REFUSED = -2 /* refused with the error line: nothing read or stored */
};

#ifdef __cplusplus
extern "C" {
#endif

VALIO_API void vin(const char *prompt, void *value, const char *spec, double def, const char *unit);
VALIO_API void vpr(const char *name, const void *value, const char *spec);
VALIO_API int8_t cf(const char *spec);

VALIO_API int vfmt(char *buf, size_t cap, const char *name, const void *value, const char *spec);
VALIO_API int vfpr(FILE *out, const char *name, const void *value, const char *spec);
VALIO_API int vfin(FILE *in, FILE *out, const char *prompt, void *value, const char *spec,
                   double def, const char *unit);

/* vfin and vfpr for a variable whose type (the value type code its C type
 * stands for, as VALIO_TYPE gives it, or -1) and size are known: a
 * specification whose code does not fit them is refused with the error
 * line, "VIN ERROR" (after the prompt) or "vpr ERROR".  vtin fills a text of
 * size 40 or more; vtpr shows a text of any size (SIZE_MAX for a text known
 * only by its pointer).  A text is read no further than size: one without a
 * NUL there is shown up to its size. */
VALIO_API int vtin(FILE *in, FILE *out, const char *prompt, void *value, int8_t type, size_t size,
                   const char *spec, double def, const char *unit);
VALIO_API int vtpr(FILE *out, const char *name, const void *value, int8_t type, size_t size,
                   const char *spec);

/* Why vpr, vfmt, vfpr and vtpr refuse spec for a variable of the value type
 * code given, whatever its value, as a constant text (the reason the typed
 * front names); "" when they show it. */
VALIO_API const char *vwhy(const char *spec, int8_t code);

#ifdef __cplusplus
}
#endif

#if !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
/* The value type code that a variable's C type stands for, -1 for none:
 * a char array (or char pointer) is a text, whose size is checked apart;
 * int is int32_t and long, 64 bits wide on most 64-bit systems, has none. */
/* clang-format off */
#define VALIO_TYPE(v)                                                                              \
	_Generic((v), char: VALIO_CHAR, char *: VALIO_TEXT, const char *: VALIO_TEXT,              \
	         int8_t: VALIO_INT8, uint8_t: VALIO_UINT8, int16_t: VALIO_INT16,                   \
	         uint16_t: VALIO_UINT16, int32_t: VALIO_INT32, uint32_t: VALIO_UINT32,             \
	         float: VALIO_FLOAT, double: VALIO_DOUBLE, default: -1)
/* clang-format on */

#if defined(__GNUC__) || defined(__clang__)
/* The warning while compiling.  cf's classification once more, as a
 * constant expression of __builtin_strchr, which GCC and Clang fold for a
 * string literal at any optimisation level; for any other specification
 * __builtin_constant_p is false and only the kit's own check applies. */
#define VALIO_HAS_(s, c) (__builtin_strchr((s), (c)) != 0)
#define VALIO_REAL_(s)                                                                             \
	(VALIO_HAS_(s, 'e') || VALIO_HAS_(s, 'E') || VALIO_HAS_(s, 'f') || VALIO_HAS_(s, 'F') ||   \
	 VALIO_HAS_(s, 'g') || VALIO_HAS_(s, 'G'))
#define VALIO_BASE_(s)                                                                             \
	(VALIO_REAL_(s)                             ? 8                                            \
	 : VALIO_HAS_(s, 'u')                       ? 5                                            \
	 : VALIO_HAS_(s, 'd') || VALIO_HAS_(s, 'i') ? 4                                            \
	                                            : -1)
#define VALIO_SHORT_(s) (VALIO_BASE_(s) - 2 * VALIO_HAS_(s, 'h'))
#define VALIO_LONG_(s)                                                                             \
	(VALIO_SHORT_(s) == 8                           ? 9                                        \
	 : VALIO_SHORT_(s) >= 2 && VALIO_SHORT_(s) <= 6 ? VALIO_SHORT_(s) + 2                      \
	 : VALIO_SHORT_(s) == -3                        ? -1                                       \
	                                                : VALIO_SHORT_(s))
#define VALIO_CODE_(s)                                                                             \
	(VALIO_HAS_(s, 'c')                         ? 0                                            \
	 : VALIO_HAS_(s, 's')                       ? 1                                            \
	 : VALIO_HAS_(s, 'l') || VALIO_HAS_(s, 'L') ? VALIO_LONG_(s)                               \
	                                            : VALIO_SHORT_(s))
/* fill: the call writes the variable, so a text needs room for a line. */
#define VALIO_FITS_(s, v, fill)                                                                    \
	(VALIO_CODE_(s) >= 0 && VALIO_CODE_(s) == VALIO_TYPE(v) &&                                 \
	 (VALIO_TYPE(v) != 1 || !(fill) || sizeof(v) >= 40))
/* Called only where the compiler sees a mismatch; kept as a real call so
 * that the compiler reports it. */
#ifdef __clang__
#define VALIO_KEEP_ noinline
#else
#define VALIO_KEEP_ noipa
#endif
static void __attribute__((unused, VALIO_KEEP_,
                           warning("VIN/VPR: the specification's value type code does not fit "
                                   "the variable's type, so the call will be refused")))
valio_mismatch(void)
{
	__asm__ __volatile__("");
}
#define VALIO_MISMATCH_(s, v, fill)                                                                \
	(__builtin_constant_p(VALIO_FITS_(s, v, fill)) && !VALIO_FITS_(s, v, fill))
#define VALIO_CHECK_(s, v, fill) ((void)(VALIO_MISMATCH_(s, v, fill) ? (valio_mismatch(), 0) : 0))
#else
#define VALIO_CHECK_(s, v, fill) ((void)0)
#endif

/* A char pointer variable, whose text VPR shows: the text it points to, with
 * no size to bound it but its NUL.  An array's address is the text itself,
 * and its size bounds it. */
/* clang-format off */
#define VALIO_POINTS_(v)                                                                           \
	_Generic(&(v), char **: 1, const char **: 1, char *const *: 1, const char *const *: 1,     \
	         default: 0)
/* clang-format on */
static inline const void *valio_pointee_(const char *const *p)
{
	return *p;
}
#define VALIO_SHOWN_(v)                                                                            \
	(VALIO_POINTS_(v) ? valio_pointee_((const char *const *)(const void *)&(v))                \
	                  : (const void *)&(v))
#define VALIO_SIZE_(v) (VALIO_POINTS_(v) ? (size_t)SIZE_MAX : sizeof(v))

/* Checked calls: the variable itself, not its address.  VIN fills a text
 * in a char array of 40 or more; VPR shows a char array of any size and the
 * text a char pointer points to. */
#define VIN(prompt, var, spec, def, unit)                                                          \
	(VALIO_CHECK_(spec, var, 1), vtin(stdin, stdout, (prompt), &(var), VALIO_TYPE(var),        \
	                                  sizeof(var), (spec), (def), (unit)))
#define VPR(name, var, spec)                                                                       \
	(VALIO_CHECK_(spec, var, 0),                                                               \
	 vtpr(stdout, (name), VALIO_SHOWN_(var), VALIO_TYPE(var), VALIO_SIZE_(var), (spec)))
#endif

#endif
