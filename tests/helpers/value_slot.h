/* SPDX-License-Identifier: MIT */
// A variable of any of the kit's value types but a text, as a test or a
// benchmark sets one and hands the kit its address.
#ifndef TESTS_VALUE_SLOT_H
#define TESTS_VALUE_SLOT_H

#include <stdint.h>

union value_slot {
	char c;
	int8_t i8;
	uint8_t u8;
	int16_t i16;
	uint16_t u16;
	int32_t i32;
	uint32_t u32;
	float f;
	double d;
};

#endif
