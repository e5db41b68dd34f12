// SPDX-License-Identifier: MIT
#include "value/value.h"

namespace valio {

using detail::code_row;
using detail::code_rows;
using detail::value_kind;

template <class T> static T at(const void *value)
{
	T v;
	__builtin_memcpy(&v, value, sizeof v);
	return v;
}

// Reads the value at the pointer as its type's row says: characters and
// signed integers sign-extended, unsigned ones zero-extended, a float
// widened.  A text is not read here; its pointer is passed on.  The code
// names a type: the directive's rules refuse the others before a value is
// loaded.
held_value load_value(const void *value, int8_t code)
{
	held_value v{&code_rows[code], 0, 0, nullptr};
	const code_row &w = *v.row;
	switch (w.kind) {
	case value_kind::text: v.s = static_cast<const char *>(value); break;
	case value_kind::real: v.r = load_real(value, w); break;
	case value_kind::chr:
	case value_kind::integer: v.i = load_integer(value, w); break;
	}
	return v;
}

} // namespace valio
