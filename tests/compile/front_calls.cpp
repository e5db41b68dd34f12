// SPDX-License-Identifier: MIT
// Calls of the typed front, of every kind: each must compile to one call of
// the kit's entry, with the form of its specification held in the program;
// and plain integers written into a buffer without a name, which the front
// writes in place, without a call (front_build.cmake, mode entry).
#include "valio/valio.hpp"

int16_t n;
int32_t count;
double d;
float x;
char text[40];
char word[8];
const char *title;
int8_t small;
uint8_t level;
uint16_t speed;
uint32_t total;
char line[32];

void calls()
{
	valio::ask<"d">("Number of divisions", n, 14.0);
	valio::ask<"lf">("Diameter", d, 112.0, "mm");
	valio::ask<"s">("Name", text, 0);
	valio::fask<"%5.1f">(stdin, stderr, "x", x, 0.5, "m");
	valio::show<"f\n">("x", x);
	valio::show<"d\n">("n", n);
	valio::show<"s\n">("text", text);
	valio::show<"s\n">("word", word);
	valio::show<"%-10s|\n">("title", title);
	valio::show<"s\n">("literal", "text");
	valio::format<"%8.3lf">(word, sizeof word, "", d);
	valio::fshow<"ld">(stderr, "count", count);
}

int written()
{
	int k = valio::format<"hd">(line, sizeof line, "", small);
	k += valio::format<"hu\n">(line, sizeof line, nullptr, level);
	k += valio::format<"d">(line, sizeof line, "", n);
	k += valio::format<"u rpm">(line, sizeof line, "", speed);
	k += valio::format<"ld\n">(line, sizeof line, "", count);
	return k + valio::format<"lu">(line, sizeof line, "", total);
}
