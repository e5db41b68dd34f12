/* SPDX-License-Identifier: MIT */
// vfin() as it was before it gathered its question into one write: every
// piece of the question on the stream by itself.  The reference that the
// gathered question is compared with, byte for byte, in the tests and the
// fuzz target.
#ifndef TESTS_ASK_REF_H
#define TESTS_ASK_REF_H

#include <stdio.h>
#include <string.h>

#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "read/read.h"
#include "spec/spec.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio/valio.h"
#include "value/value.h"

// The result when the line gave no value, the default stored.
inline int no_value_ref(valio::line_state state, const char *line, size_t n)
{
	if (state == valio::line_state::ended)
		return VALIO_END;
	if (state == valio::line_state::too_long)
		return VALIO_INVALID;
	for (size_t i = 0; i < n; ++i)
		if (!valio::is_blank(line[i]))
			return VALIO_INVALID;
	return VALIO_EMPTY;
}

inline int ask_piece_by_piece(FILE *in, FILE *out, const char *prompt, void *value,
                              const char *spec, double def, const char *unit)
{
	using namespace valio;
	using namespace valio::detail;
	if (!in || !out)
		return -2;
	const char *p = prompt ? prompt : "";
	fwrite(p, 1, strlen(p), out);
	fwrite(" [", 1, 2, out);
	int8_t code = report_code(out, spec);
	if (!unit)
		unit = "";
	const code_row *row = row_of(code);
	if (!row || !value || bounded_length(spec, SPEC_MAX + 1) > SPEC_MAX ||
	    bounded_length(unit, SPEC_MAX + 1) > SPEC_MAX) {
		fputs("VIN ERROR\n", out);
		return -2;
	}
	char line[LINE_CAP];
	valio::line_state state = valio::line_state::line;
	if (row->kind == value_kind::text) {
		const char *t = static_cast<const char *>(value);
		fwrite(t, 1, strlen(t), out);
		fwrite("] ? ", 1, 4, out);
		fflush(out);
		size_t n = read_line(in, line, sizeof line, &state);
		if (!n)
			return no_value_ref(state, line, n);
		memcpy(value, line, n + 1);
		return 1;
	}
	value_slot tmp;
	default_value(&tmp, code, def);
	char text[TEXT_MAX + 1];
	int len = line_of(text, sizeof text, &tmp, spec, code);
	if (len < 0) {
		fputs("VIN ERROR\n", out);
		return -2;
	}
	fwrite(text, 1, static_cast<size_t>(len), out);
	if (*unit) {
		fwrite(" ", 1, 1, out);
		fwrite(unit, 1, strlen(unit), out);
	}
	fwrite("] ? ", 1, 4, out);
	fflush(out);
	size_t n = read_line(in, line, sizeof line, &state);
	if (scan_line(line, n, value, code))
		return 1;
	default_value(value, code, def);
	return no_value_ref(state, line, n);
}

#endif
