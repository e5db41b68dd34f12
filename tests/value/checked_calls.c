/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L
/* VIN and VPR as a C11 program uses them: the results, the refusals, and
 * the types that _Generic gives.  Prints each broken expectation and exits
 * with 1. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "valio/valio.h"

_Static_assert(VALIO_TYPE((char)0) == 0, "char");
_Static_assert(VALIO_TYPE((int8_t)0) == 2, "int8_t");
_Static_assert(VALIO_TYPE((uint8_t)0) == 3, "uint8_t");
_Static_assert(VALIO_TYPE((int16_t)0) == 4, "int16_t");
_Static_assert(VALIO_TYPE((uint16_t)0) == 5, "uint16_t");
_Static_assert(VALIO_TYPE((int32_t)0) == 6, "int32_t");
_Static_assert(VALIO_TYPE((uint32_t)0) == 7, "uint32_t");
_Static_assert(VALIO_TYPE(0.0f) == 8, "float");
_Static_assert(VALIO_TYPE(0.0) == 9, "double");
_Static_assert(VALIO_TYPE((long long)0) == -1, "long long has no code");
_Static_assert(VALIO_TYPE((int *)0) == -1, "a pointer has no code");

/* The names of the results, with the numbers the manual gives them. */
_Static_assert(VALIO_READ == 1 && VALIO_EMPTY == 0 && VALIO_INVALID == 2 && VALIO_END == EOF &&
                       VALIO_REFUSED == -2,
               "the results of vfin");

static int failures;

static void expect(int ok, const char *what)
{
	if (!ok) {
		fprintf(stderr, "broken: %s\n", what);
		++failures;
	}
}

/* Standard input from `input`, standard output into a file read back. */
static FILE *out_file;
static int saved_in, saved_out;

static void console(const char *input)
{
	FILE *in = tmpfile();
	fputs(input, in);
	rewind(in);
	out_file = tmpfile();
	fflush(stdout);
	saved_in = dup(0);
	saved_out = dup(1);
	dup2(fileno(in), 0);
	dup2(fileno(out_file), 1);
	fclose(in);
	clearerr(stdin);
}

static const char *screen(void)
{
	static char buf[512];
	fflush(stdout);
	while (getchar() != EOF) {
	}
	dup2(saved_in, 0);
	dup2(saved_out, 1);
	close(saved_in);
	close(saved_out);
	clearerr(stdin);
	rewind(out_file);
	size_t n = fread(buf, 1, sizeof buf - 1, out_file);
	buf[n] = 0;
	fclose(out_file);
	return buf;
}

/* A specification the compiler cannot see. */
static const char *opaque(const char *s)
{
	const char *volatile v = s;
	return v;
}

int main(void)
{
	int16_t n = 5;
	int i = 7;
	long l = 9;
	double d = 0;
	char name[20] = "x";
	char text[40] = "abc";

	console("12\n\nl2\n");
	expect(VIN("N", n, "d", 14, "") == VALIO_READ && n == 12, "VIN d into int16_t reads 12");
	expect(VIN("D", d, "lf", 112, "mm") == VALIO_EMPTY && d == 112, "VIN lf on an empty line");
	expect(VIN("N", n, "d", 3, "") == VALIO_INVALID && n == 3, "VIN d on a line without one");
	expect(VIN("D", d, "lf", 2.5, "") == VALIO_END && d == 2.5, "VIN at the end of input");
	expect(strcmp(screen(), "N [14] ? D [112 mm] ? N [3] ? D [2.5] ? ") == 0, "the questions");

	/* The refusals, with specifications the compiler cannot check. */
	console("5\n");
	expect(VIN("I", i, opaque("d"), 14, "") == VALIO_REFUSED && i == 7, "int under d refused");
	expect(VIN("L", l, opaque("ld"), 14, "") == VALIO_REFUSED && l == 9, "long refused");
	expect(VIN("S", name, opaque("s"), 0, "") == VALIO_REFUSED && strcmp(name, "x") == 0,
	       "char[20] under s refused");
	expect(VIN("S", text, opaque("s"), 0, "") == VALIO_READ && strcmp(text, "5") == 0,
	       "char[40] under s reads");
	expect(strcmp(screen(), "I [VIN ERROR\nL [VIN ERROR\nS [VIN ERROR\nS [abc] ? ") == 0,
	       "the refusals' lines, nothing read until the text");

	console("");
	n = 1234;
	expect(VPR("n", n, opaque("d\n")) == 10, "VPR counts its bytes");
	expect(VPR("n", n, opaque("d kg\n")) == -1, "d kg is a float: refused");
	expect(VPR("i", i, opaque("d")) == -1, "int under d refused");
	expect(VPR("i", i, opaque("ld\n")) == 6, "int under ld shown");
	expect(VPR("t", text, opaque("s\n")) == 6, "a text shown");
	expect(VPR("n", n, opaque("x")) == -1, "no type");
	const int16_t five = 5;
	char *p = text;
	expect(VPR("k", five, opaque("d")) == 5, "a const variable shown");
	expect(VPR("p", p, opaque("s")) == 5, "a char pointer shows the text it points to");
	expect(strcmp(screen(), "n = 1,234\nvpr ERROR\nvpr ERROR\ni = 7\nt = 5\ncf ERROR\nvpr "
	                        "ERROR\nk = 5p = 5") == 0,
	       "VPR's lines");

	/* Showing only reads a text: a char array of any size and a char pointer,
	 * const or not, are shown under a text code, and only under one.  A
	 * question fills a text, and keeps wanting room for a line. */
	console("");
	char plate[10] = "Plate 1";
	const char *unit = "mm";
	const char *const fixed = "kg";
	char *none = 0;
	expect(VPR("name", name, opaque("s\n")) == 9, "char[20] shown");
	expect(VPR("plate", plate, opaque("%-8s|\n")) == 18, "char[10] shown in a field");
	expect(VPR("unit", unit, opaque("s\n")) == 10, "a const char pointer shown");
	expect(VPR("fixed", fixed, opaque("s\n")) == 11, "a const pointer to const shown");
	expect(VPR("unit", unit, opaque("d\n")) == -1, "a pointer under a number's code refused");
	expect(VPR("plate", plate, opaque("c\n")) == -1, "an array under c refused");
	expect(VIN("plate", plate, opaque("s"), 0, "") == VALIO_REFUSED, "char[10] is not filled");
	expect(VIN("unit", none, opaque("s"), 0, "") == VALIO_REFUSED && none == 0,
	       "a pointer is not filled");
	expect(strcmp(screen(),
	              "name = x\nplate = Plate 1 |\nunit = mm\nfixed = kg\nvpr ERROR\nvpr "
	              "ERROR\nplate [VIN ERROR\nunit [VIN ERROR\n") == 0,
	       "the texts' lines");

	/* Constant specifications that do not fit are also refused at run time;
	 * the compiler's warning for them is expected here. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattribute-warning"
	console("");
	expect(VPR("n", n, "d kg\n") == -1, "constant d kg refused");
	expect(VIN("name", name, "s", 0, "") == VALIO_REFUSED, "constant s into char[20] refused");
	expect(strcmp(screen(), "vpr ERROR\nname [VIN ERROR\n") == 0, "constant refusals' lines");
#pragma GCC diagnostic pop

	/* A text with no NUL within its array is read no further than the
	 * array: shown up to its size, by VPR and in VIN's question.  The
	 * array ends the struct, so what lies beyond it is not the text. */
	struct {
		char full[40];
		char beyond[8];
	} t;
	memset(t.full, 'w', sizeof t.full);
	memcpy(t.beyond, "BEYOND", 7);
	char w40[41];
	memset(w40, 'w', 40);
	w40[40] = 0;
	char want[128];
	snprintf(want, sizeof want, "f = %s|\nF [%s] ? ", w40, w40);
	console("new\n");
	expect(VPR("f", t.full, opaque("s|\n")) == 46, "a full char[40] shown whole");
	expect(VIN("F", t.full, opaque("s"), 0, "") == VALIO_READ && strcmp(t.full, "new") == 0,
	       "a full char[40] replaced by the line");
	expect(strcmp(screen(), want) == 0, "a full char[40] shown up to its size");

	/* The compiler's classification is cf's, for every set of the letters
	 * that count. */
	const char letters[] = "csdiueEfFgGhlL";
	const size_t k = sizeof letters - 1;
	console("");
	int agree = 1;
	for (unsigned m = 0; m < 1u << k; ++m) {
		char s[sizeof letters];
		size_t j = 0;
		for (size_t b = 0; b < k; ++b)
			if (m >> b & 1)
				s[j++] = letters[b];
		s[j] = 0;
		const char *p = opaque(s);
		agree &= VALIO_CODE_(p) == cf(p);
	}
	screen();
	expect(agree, "the compile-time classification is cf's");

	/* Why a specification is refused for a variable of a code, as the typed
	 * front names it; "" where it is shown. */
	static const struct {
		const char *spec;
		int8_t code;
		const char *why;
	} whys[] = {
	        {"lf\n", VALIO_DOUBLE, ""},
	        {"%-8s|", VALIO_TEXT, ""},
	        {"lf Ohm\n", VALIO_DOUBLE, "the variable is not of the type the code wants"},
	        {"lf Ohm\n", VALIO_FLOAT, ""},
	        {"d", -1, "the variable is not of the type the code wants"},
	        {"x", VALIO_INT16, "the specification names no value type"},
	        {0, VALIO_INT16, "the specification names no value type"},
	        {"%lf %lf\n", VALIO_DOUBLE, "two directives"},
	        {"%lf%n", VALIO_DOUBLE, "%n is never accepted"},
	        {"%*d", VALIO_INT16, "a width from an argument"},
	        {"%#d", VALIO_INT16, "the # flag, which only a real takes"},
	        {"%x d", VALIO_INT16, "a conversion letter the code does not take"},
	        {"%700d", VALIO_INT16, "no value fits in 639 characters"},
	        {"%.634le", VALIO_DOUBLE, ""}, /* a NaN still fits */
	};
	for (size_t w = 0; w < sizeof whys / sizeof whys[0]; ++w) {
		const char *why = vwhy(whys[w].spec, whys[w].code);
		expect(why && strcmp(why, whys[w].why) == 0, whys[w].why);
	}

	/* The names of the codes are the numbers cf gives and the manual lists. */
	static const struct {
		int name, number;
		const char *spec;
	} codes[] = {
	        {VALIO_CHAR, 0, "c"},    {VALIO_TEXT, 1, "s"},    {VALIO_INT8, 2, "hd"},
	        {VALIO_UINT8, 3, "hu"},  {VALIO_INT16, 4, "d"},   {VALIO_UINT16, 5, "u"},
	        {VALIO_INT32, 6, "ld"},  {VALIO_UINT32, 7, "lu"}, {VALIO_FLOAT, 8, "f"},
	        {VALIO_DOUBLE, 9, "lf"},
	};
	for (size_t c = 0; c < sizeof codes / sizeof codes[0]; ++c)
		expect(codes[c].name == codes[c].number && cf(codes[c].spec) == codes[c].name,
		       codes[c].spec);
	return failures ? 1 : 0;
}
