/* SPDX-License-Identifier: MIT */
// The interface of the stage that reads a conversion text: its directive,
// and cf()'s report of its code.  The codes table, the limits SPEC_MAX,
// TEXT_MAX and LINE_CAP, the plain searches over short texts and the
// directive's rules are the front's as well (detail/codes.h,
// detail/directive.h).
#ifndef VALIO_CONVERSION_CONVERSION_H
#define VALIO_CONVERSION_CONVERSION_H

#include <stdint.h>
#include <stdio.h>

#include "detail/codes.h"
#include "detail/directive.h"

namespace valio {

// The directive that shows a value: the fields the shared rules read.
struct directive : detail::directive_fields {};

// Fills d with the directive of spec for a value of the code.
// Result: false when the rules refuse it; d is then not to be read.
bool parse_directive(const char *spec, int8_t code, directive *d);
// cf() on a given stream: the code spec names, or a negative one (-1 or
// -3, code_of()) after the line "cf ERROR" on out when it names none.
int8_t report_code(FILE *out, const char *spec);
// The same for a code already found: the line "cf ERROR" on out when it is
// negative; gives the code.
int8_t report(FILE *out, int8_t code);

} // namespace valio

#endif
