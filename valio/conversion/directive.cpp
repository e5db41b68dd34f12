// SPDX-License-Identifier: MIT
#include "conversion/conversion.h"

namespace valio {

// The directive of a specification, as the shared rules read it
// (read_directive); false when they refuse it.
bool parse_directive(const char *spec, int8_t code, directive *d)
{
	return detail::read_directive(spec, code, *d) == detail::refusal::none;
}
} // namespace valio
