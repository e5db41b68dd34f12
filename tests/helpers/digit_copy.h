/* SPDX-License-Identifier: MIT */
// Digit characters into a run of the kit's digit writer, as a run of the
// same count of digits gets them: n characters copied right to left, a
// separator before every third digit from the run's right end when grouped.
#ifndef VALIO_TEST_DIGIT_COPY_H
#define VALIO_TEST_DIGIT_COPY_H

#include <stddef.h>

#include "digits/write.h"

inline void copy_digits(valio::detail::digit_run &r, const char *s, size_t n)
{
	while (n) {
		size_t k = n;
		if (r.grouped) {
			if (!r.room) {
				*--r.at = valio::detail::SEPARATOR;
				r.room = 3;
			}
			if (k > r.room)
				k = r.room;
			r.room -= static_cast<unsigned>(k);
		}
		for (size_t i = 0; i < k; ++i)
			*--r.at = s[--n];
	}
}

#endif
