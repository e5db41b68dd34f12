/* SPDX-License-Identifier: MIT */
// Not an interface: the one entry of the kit that the typed front calls,
// and the form in which it hands over a specification.  A program must not
// name anything here; it may change in any release.
//
// The front parses a specification's directive while the program compiles
// (read_directive, the rules the kit parses with) and writes it, with the
// specification's code and text, into a form: bytes held in place in the
// program, without pointers.  valio_front() takes the form and carries out
// the call exactly as vfmt(), vfpr() or vfin() would with the text of the
// specification, without classifying or parsing it again.  The layout of a
// form is part of the library's binary interface: a change to it needs an
// entry of another name.
#ifndef VALIO_DETAIL_ENTRY_H
#define VALIO_DETAIL_ENTRY_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "../valio.h"
#include "codes.h"
#include "directive.h"

namespace valio::detail {

// The bytes of a form's head; the specification's text and its terminator
// follow it.  Numbers of two bytes are stored low byte first.
enum form_byte : size_t {
	form_code,      // the value type code
	form_flags,     // form_flag bits
	form_conv,      // the conversion letter
	form_pre,       // literal text before the directive
	form_post,      // where the literal text after the letter starts
	form_width = 5, // two bytes
	form_prec = 7,  // two bytes
	form_way = 9,   // form_way
	form_length,    // the specification's characters
	form_head
};
enum form_flag : uint8_t {
	form_left = 1,
	form_plus = 2,
	form_space = 4,
	form_zero = 8,
	form_alt = 16,
	form_hasprec = 32,
	form_fewest = 64,
	form_newline = 128 // the specification holds a "\n"
};
// How the kit writes the value's text: the short way of a specification
// without "%" (text/quick.h), an integer under its letter alone or a real
// with the fewest decimals (a line end added or not, when the text after
// the letter lacks the specification's "\n"), or else under the directive.
enum form_ways : uint8_t { way_directive, way_integer, way_fewest, way_fewest_line };
static_assert(SPEC_MAX + 1 <= 255, "pre, post and the length take one byte each");

// A form of a specification of N characters with its terminator.
template <size_t N> struct form {
	char b[form_head + N];
};

// The way of an accepted directive d of spec, of the code's row w: the short
// way where the kit's text entry takes it for the same specification.
constexpr form_ways way_of(const char *spec, const directive_fields &d, const code_row &w) noexcept
{
	if (has_char(spec, '%'))
		return way_directive;
	if (w.kind == value_kind::real)
		return has_char(spec, '\n') && !has_char(spec + d.post, '\n') ? way_fewest_line
		                                                              : way_fewest;
	if (w.kind != value_kind::integer)
		return way_directive;
	const char *s = spec;
	while (*s == 'h' || *s == 'l' || *s == 'L')
		++s;
	return has_char(w.letters, *s) ? way_integer : way_directive;
}

// The form of spec (N characters with its terminator), its code named: its
// code, its directive's fields and way when the rules accept it, and its
// text.  A directive that they refuse leaves the fields zero: the front
// then hands the form over only for a question of a text, which shows and
// reads the text whatever the directive says.
template <size_t N> constexpr form<N> form_of(const char (&spec)[N]) noexcept
{
	form<N> f{};
	int8_t code = code_of(spec);
	directive_fields d;
	form_ways way = way_directive;
	if (read_directive(spec, code, d) == refusal::none)
		way = way_of(spec, d, code_rows[code]);
	else
		d = directive_fields{};
	auto byte = [&f](size_t at, size_t v) { f.b[at] = static_cast<char>(v & 0xff); };
	byte(form_code, static_cast<uint8_t>(code));
	byte(form_flags, (d.left ? form_left : 0) | (d.plus ? form_plus : 0) |
	                         (d.space ? form_space : 0) | (d.zero ? form_zero : 0) |
	                         (d.alt ? form_alt : 0) | (d.hasprec ? form_hasprec : 0) |
	                         (d.fewest ? form_fewest : 0) |
	                         (has_char(spec, '\n') ? form_newline : 0));
	byte(form_conv, static_cast<unsigned char>(d.conv));
	byte(form_pre, d.pre);
	byte(form_post, d.post);
	byte(form_width, d.width);
	byte(form_width + 1, d.width >> 8);
	byte(form_prec, d.prec);
	byte(form_prec + 1, d.prec >> 8);
	byte(form_way, way);
	byte(form_length, bounded_length(spec, N));
	for (size_t i = 0; i < N; ++i)
		f.b[form_head + i] = spec[i];
	return f;
}

// A byte of a form's head.
constexpr unsigned form_at(const char *f, size_t at) noexcept
{
	return static_cast<unsigned char>(f[at]);
}

// The directive of a form, read back.
constexpr void read_form(const char *f, directive_fields &d) noexcept
{
	unsigned flags = form_at(f, form_flags);
	d = directive_fields{};
	d.pre = form_at(f, form_pre);
	d.post = form_at(f, form_post);
	d.conv = f[form_conv];
	d.fewest = flags & form_fewest;
	d.left = flags & form_left;
	d.plus = flags & form_plus;
	d.space = flags & form_space;
	d.zero = flags & form_zero;
	d.alt = flags & form_alt;
	d.hasprec = flags & form_hasprec;
	d.width = static_cast<uint16_t>(form_at(f, form_width) | form_at(f, form_width + 1) << 8);
	d.prec = static_cast<uint16_t>(form_at(f, form_prec) | form_at(f, form_prec + 1) << 8);
}

// What a call of the front asks of the kit, with its operands: the same as
// those of the C call it stands for, the specification given as a form.
enum class front_op : uint8_t {
	format, // vfmt(buf, cap, label, value, spec)
	show,   // vfpr(out, label, value, spec)
	ask     // vfin(in, out, label, value, spec, def, unit)
};

struct format_operands {
	char *buf;
	size_t cap;
};
struct show_operands {
	FILE *out;
};
struct ask_operands {
	FILE *in, *out;
	double def;
	const char *unit;
};
// The variable stands outside the union, where a static analyser sees that
// the kit may write it; only a question does.
struct front_call {
	const char *form;
	const char *label; // the name shown, or the prompt
	void *value;
	front_op op;
	union { // the other operands of op
		format_operands format;
		show_operands show;
		ask_operands ask;
	};
};

extern "C" {
// The call, as the C call it stands for gives it: the same bytes written,
// the same value stored and the same result.
VALIO_API int valio_front(front_call *call);
}

} // namespace valio::detail

#endif
