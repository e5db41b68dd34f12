// SPDX-License-Identifier: MIT
#include "detail/front.h"
#include "valio.h"

// Why the kit refuses a specification for a variable of a code whatever
// its value, as a constant text: the reasons the typed front names when it
// stops the build, from the same rules.  "" when the kit shows it.
const char *vwhy(const char *spec, int8_t code)
{
	using namespace valio::detail;
	int8_t c = code_of(spec);
	refusal r = c < 0 ? refusal::no_type : c != code ? refusal::type : show_refusal(spec, code);
	return refusal_text(r);
}
