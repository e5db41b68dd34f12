/* SPDX-License-Identifier: MIT */
// An integer's text under a directive (text/integer.cpp).
#ifndef VALIO_TEXT_INTEGER_H
#define VALIO_TEXT_INTEGER_H

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "value/value.h"

namespace valio {

// Appends v, an integer, as printf's d, i or u under the directive's flags,
// width and precision, with its type's thousands separators.
void put_integer(text_buffer &b, const directive &d, const held_value &v);

} // namespace valio

#endif
