// SPDX-License-Identifier: MIT
#include "detail/directive.h"
#include "value/value.h"

namespace valio {

using detail::code_row;
using detail::LINE_CAP;
using detail::row_of;
using detail::value_kind;

// Whether a variable of the given type and size may be read or written as
// the code says.  type is the code that the variable's C type stands for
// (VALIO_TYPE in valio.h), -1 for a type that has none; the widths come
// from the code's row, and a text wants room for the longest line.
bool fits_variable(int8_t code, int8_t type, size_t size)
{
	const code_row *row = row_of(code);
	if (!row || type != code)
		return false;
	return row->kind == value_kind::text ? size >= LINE_CAP : size == row->size;
}

} // namespace valio
