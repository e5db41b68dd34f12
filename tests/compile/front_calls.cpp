// The same calls through the C interface and, with FRONT defined, through
// the typed front: both must compile to the same instructions.
#ifdef FRONT
#include "valio/valio.hpp"
#else
#include "valio/valio.h"
#endif

int16_t n;
double d;
float x;
char text[40];
char word[8];
const char *title;

void calls()
{
#ifdef FRONT
	valio::ask<"d">("Number of divisions", n, 14.0);
	valio::ask<"lf">("Diameter", d, 112.0, "mm");
	valio::ask<"s">("Name", text, 0);
	valio::show<"f\n">("x", x);
	valio::show<"d\n">("n", n);
	valio::show<"s\n">("text", text);
	valio::show<"s\n">("word", word);
	valio::show<"%-10s|\n">("title", title);
	valio::show<"s\n">("literal", "text");
#else
	vin("Number of divisions", &n, "d", 14.0, "");
	vin("Diameter", &d, "lf", 112.0, "mm");
	vin("Name", text, "s", 0, "");
	vpr("x", &x, "f\n");
	vpr("n", &n, "d\n");
	vpr("text", text, "s\n");
	vpr("word", word, "s\n");
	vpr("title", title, "%-10s|\n");
	vpr("literal", "text", "s\n");
#endif
}
