/* valio: a small console value kit.
 *
 * Three routines ask for, show and classify one scalar value that travels
 * as an untyped pointer together with a printf-like conversion
 * specification.  The specification alone says what the pointer designates.
 *
 *   cf(spec)         the value type code of a specification, from the letters
 *                    that occur anywhere in it:
 *                      0 char            "c"
 *                      1 text            "s"       (caller's char array, 40+)
 *                      2 int8_t          "hd" "hi"
 *                      3 uint8_t         "hu"
 *                      4 int16_t         "d" "i"
 *                      5 uint16_t        "u"
 *                      6 int32_t         "ld" "li"
 *                      7 uint32_t        "lu"
 *                      8 float           "e" "E" "f" "F" "g" "G"
 *                      9 double          "le" "lf" "lg" ... ("L" = "l")
 *                    "c" wins over everything, "s" over the rest, a real
 *                    letter over "u", "u" over "d"/"i"; "h" lowers the code
 *                    by 2, "l"/"L" raises it back.  A specification naming no
 *                    type writes the line "cf ERROR" and gives -1 or -3.
 *
 *   vpr(name, value, spec)
 *                    writes "name = " (nothing for an empty name) and the
 *                    value.  Codes 4 to 9 get "," thousands separators.  A
 *                    real under a specification without "%" gets the fewest
 *                    decimals (0 to 9) that read back within 1e-9 of it.  A
 *                    real whose text would hold an exponent is shown in
 *                    engineering notation instead: 12.345 E3, 150 E-9.  Text
 *                    after the conversion letter (a unit, a newline) follows
 *                    the number.  A specification that cannot be shown
 *                    safely or whole writes the line "vpr ERROR" instead.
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
 * Specifications and units hold at most 63 characters.  Numbers are written
 * and read with "." and "," whatever LC_NUMERIC the program has set with
 * setlocale.  Nothing is allocated and no state is kept between calls.
 */
#ifndef VALIO_H
#define VALIO_H

#include <stdint.h>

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

#ifdef __cplusplus
extern "C" {
#endif

VALIO_API void vin(const char *prompt, void *value, const char *spec, double def, const char *unit);
VALIO_API void vpr(const char *name, const void *value, const char *spec);
VALIO_API int8_t cf(const char *spec);

#ifdef __cplusplus
}
#endif

#endif
