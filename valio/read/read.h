// The reading stage's interface: one line of input, and the number it
// starts with stored as the code's type.
#ifndef VALIO_READ_READ_H
#define VALIO_READ_READ_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "digits/text_to_real.h"

namespace valio {

// A blank before a number: a space or one of \t \n \v \f \r, which stand
// together.
inline bool is_blank(char c)
{
	return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
}

// Reads the number at the start of the len characters at s into d: an
// optional sign, digits with an optional "." and digits (one digit at
// least), an optional exponent of e or E, an optional sign and digits.  No
// blank, no hexadecimal, inf or nan, no locale.  The one reader of a
// number's text.  Result: the characters read, 0 when s holds no number (d
// then a zero with the sign read, if any).
size_t scan_number(const char *s, size_t len, digit_string *d);
// Stores at dest, as the code's type, the number the len characters at
// line start with after blanks: integers wrap to their width, reals are
// rounded once from the text.  The code names a number's or a character's
// type (vfin() copies a text itself).  Result: false, storing nothing, for a
// line that starts with no number.
bool scan_line(const char *line, size_t len, void *dest, int8_t code);
// What read_line() met: a line (its length given), no character before
// input ended or failed, or a line longer than the buffer, read to its end.
enum class line_state : uint8_t { line, ended, too_long };
// Reads one line of in into buf (without its line end, terminated).
// Result: its length; a longer line is read to its end and dropped.
size_t read_line(FILE *in, char *buf, size_t cap, line_state *state = nullptr);

} // namespace valio

#endif
