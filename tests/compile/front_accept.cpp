// SPDX-License-Identifier: MIT
// Every code through the front, as it must build: the control for the
// sources in front_reject/, compiled the same way.
#include <string>
#include <string_view>

#include "valio/valio.hpp"

void f()
{
	char c = 'a';
	char text[40] = "";
	int8_t i8 = 0;
	uint8_t u8 = 0;
	int16_t i16 = 0;
	uint16_t u16 = 0;
	int32_t i32 = 0;
	uint32_t u32 = 0;
	float x = 0;
	double d = 0;
	valio::ask<"c">("c", c, 65.0);
	valio::ask<"%20s">("text", text, 0);
	valio::ask<"hd">("i8", i8, 0);
	valio::ask<"hu">("u8", u8, 0);
	valio::ask<"d">("i16", i16, 14.0);
	valio::ask<"u">("u16", u16, 0);
	valio::ask<"ld">("i32", i32, 0);
	valio::ask<"lu">("u32", u32, 0);
	valio::ask<"f">("x", x, 0.1, "m");
	valio::ask<"lf">("d", d, 112.0, "mm");
	valio::show<"c\n">("c", c);
	valio::show<"s\n">("text", text);
	valio::show<"hd\n">("i8", i8);
	valio::show<"hu\n">("u8", u8);
	valio::show<"%5d\n">("i16", i16);
	valio::show<"u\n">("u16", u16);
	valio::show<"%ld\n">("i32", i32);
	valio::show<"Lu\n">("u32", u32);
	valio::show<"%8.3f\n">("x", x);
	valio::show<"%10.4lf\n">("d", d);
	char buf[64];
	valio::format<"lf">(buf, sizeof buf, "d", d);
	valio::fshow<"s\n">(stderr, "text", text);
	valio::fask<"d">(stdin, stderr, "i16", i16, 14.0);
	// Texts of any kind where they are only read, a string where one is
	// filled.
	char name[8] = "";
	const char *p = "text";
	std::string s = "text";
	std::string_view v = s;
	valio::fshow<"s\n">(stderr, "name", name);
	valio::show<"s\n">("literal", "text");
	valio::show<"%-10s|\n">("pointer", p);
	valio::format<"%.2s">(buf, sizeof buf, "view", v);
	valio::fshow<"s\n">(stderr, "string", s);
	valio::ask<"s">("string", s, 0);
	valio::fask<"%20s">(stdin, stderr, "string", s, 0);
	// Under code 1 a question shows and reads the text itself, whatever
	// the directive says.
	valio::ask<"%#s%n">("text", text, 0);
	// The widest fields that some value fits.
	valio::show<"%639d">("i16", i16);
	valio::show<"%0480d">("i16", i16);
	valio::show<"%.999le">("d", d);
	valio::show<"%630.600lg">("d", d);
	valio::show<"%639c">("c", c);
}
