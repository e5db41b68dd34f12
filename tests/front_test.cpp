// SPDX-License-Identifier: MIT
// The typed front: which variable each specification takes, and calls that
// do exactly what the C calls do.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "digit_model.h"
#include "random.h"
#include "valio/valio.hpp"
#include "value_slot.h"

namespace {

// An empty tag that carries a list of types as a function argument: from ten{} the compiler
// deduces T... in only(), while S is still given by hand.
template <typename... T> struct types {
};
// The variable of each code, in code order.
using ten =
        types<char, char[40], int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, float, double>;

// True when S takes the variable of code `want` and none of the other nine.
template <valio::spec S, typename... T> constexpr bool only(int8_t want, types<T...>)
{
	// The fold runs left to right, so i is the code of the type at hand. For "d" with want 4, fits
	// must be false for i = 0 to 3, true for int16_t at i = 4 and false for 5 to 9. Once ok is
	// false, && skips i++, which no longer matters. With want -1 no index matches, so a single
	// accepted type fails the check.
	int8_t i = 0;
	bool ok = valio::code<S> == want;
	((ok = ok && valio::fits<S, T> == (i++ == want)), ...);
	return ok;
}

// The whole text decides the code, not just the directive: the c of "cm" makes "%5.2f cm" a
// character specification although a number directive stands in it.
static_assert(only<"c">(0, ten{}) && only<"%c">(0, ten{}) && only<"cs">(0, ten{}) &&
              only<"lc">(0, ten{}) && only<"%5.2f cm">(0, ten{}));
// The s of "items" turns "%d items" into a text specification in the same way, so adding or
// changing a unit can change the type that a call needs.
static_assert(only<"s">(1, ten{}) && only<"%20s">(1, ten{}) && only<"ls">(1, ten{}) &&
              only<"%d items">(1, ten{}));
static_assert(only<"hd">(2, ten{}) && only<"hi">(2, ten{}) && only<"hhd">(2, ten{}));
static_assert(only<"hu">(3, ten{}));
// "%d m" stays an int16_t specification because m is no type letter. Compare "%d kg" below, where
// the g makes it a float.
static_assert(only<"d">(4, ten{}) && only<"%5d">(4, ten{}) && only<"hld">(4, ten{}) &&
              only<"%d m">(4, ten{}));
static_assert(only<"u">(5, ten{}) && only<"du">(5, ten{}) && only<"hlu">(5, ten{}));
// Combinations of letters are pinned as they are read, however odd: "hf" takes an int32_t, while
// "hlf" and "uf" take a float.
static_assert(only<"ld">(6, ten{}) && only<"li">(6, ten{}) && only<"%ld\n">(6, ten{}) &&
              only<"lld">(6, ten{}) && only<"hf">(6, ten{}));
static_assert(only<"lu">(7, ten{}) && only<"Lu">(7, ten{}));
static_assert(only<"f">(8, ten{}) && only<"G">(8, ten{}) && only<"%8.3f">(8, ten{}) &&
              only<"uf">(8, ten{}) && only<"hlf">(8, ten{}) && only<"%d kg">(8, ten{}));
static_assert(only<"lf">(9, ten{}) && only<"Lf">(9, ten{}) && only<"LF">(9, ten{}) &&
              only<"%10.4lf\n">(9, ten{}));
// Specifications that cf refuses take no variable at all.
static_assert(only<"">(-1, ten{}) && only<"x">(-1, ten{}) && only<"%%">(-1, ten{}) &&
              only<"D">(-1, ten{}) && only<"hl">(-1, ten{}) && only<"l">(-1, ten{}) &&
              only<"hx">(-3, ten{}));

// Look-alike types are refused: the widths are the kit's, not the platform's.
static_assert(!valio::fits<"c", signed char> && !valio::fits<"c", unsigned char>);
// The match is by exact type, not by size: char and int8_t are both one byte and still differ, and
// an int does not pass where int16_t is due.
static_assert(!valio::fits<"hd", char> && !valio::fits<"d", int> && !valio::fits<"ld", long>);
static_assert(!valio::fits<"lf", long double> && !valio::fits<"f", double>);
// This is about variables that a question stores into. Showing a constant is still allowed, as
// ShowConstAndText does with a const double.
static_assert(!valio::fits<"d", const int16_t> && !valio::fits<"lf", double *>);
// Text: one-dimensional char arrays of 40 or more only.
static_assert(valio::fits<"s", char[40]> && valio::fits<"s", char[1000]>);
// 39 characters and their NUL need 40 bytes, so char[39] is one too short, and a char * is refused
// because it does not tell how much room it points to.
static_assert(!valio::fits<"s", char[39]> && !valio::fits<"s", char *> &&
              !valio::fits<"s", char[40][40]> && !valio::fits<"s", const char[40]> &&
              !valio::fits<"s", signed char[40]>);
// A question also fills a string, but not a constant one, nor a view.
static_assert(valio::fits<"s", std::string> && valio::fits<"%20s", std::string>);
static_assert(!valio::fits<"s", const std::string> && !valio::fits<"s", std::string_view> &&
              !valio::fits<"s", const char *> && !valio::fits<"d", std::string>);

// The compile-time code is the one cf gives at run time.
TEST(Front, CodeIsCf)
{
	// The front column is fixed at compile time, and the loop hands the same text to cf. The
	// refused "x", "hx" and "l" are included so that the negative codes must agree too, not just
	// the types.
	struct {
		int8_t front;
		const char *spec;
	} cases[] = {
	        {valio::code<"c">, "c"},         {valio::code<"s">, "s"},
	        {valio::code<"hd">, "hd"},       {valio::code<"hu">, "hu"},
	        {valio::code<"d">, "d"},         {valio::code<"u">, "u"},
	        {valio::code<"ld">, "ld"},       {valio::code<"lu">, "lu"},
	        {valio::code<"f">, "f"},         {valio::code<"lf">, "lf"},
	        {valio::code<"%d kg">, "%d kg"}, {valio::code<"x">, "x"},
	        {valio::code<"hx">, "hx"},       {valio::code<"l">, "l"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.spec);
		Console con;
		EXPECT_EQ(c.front, cf(c.spec));
	}
}

// What one call leaves: the screen, the unread input and the variable.
template <typename T> struct after {
	std::string out, rest;
	T value;
};

// Asks the same question twice, through the front and through vin, and compares all that is left
// behind. T is deduced from init, so callers must pass the exact type, such as int16_t{0}: a plain
// 0 would be an int, which "d" refuses.
template <valio::spec S, typename T>
void same_ask(const std::string &input, T init, double def, const char *unit)
{
	// Both variables start from the same value, so a call that stores nothing still leaves equal
	// bytes.
	after<T> front{"", "", init}, c{"", "", init};
	{
		// Each call has its own block, so the first Console is gone before the second one is made
		// with the same input.
		Console con(input);
		valio::ask<S>("Q", front.value, def, unit);
		front.out = con.out();
		front.rest = con.rest();
	}
	{
		Console con(input);
		vin("Q", &c.value, S.s, def, unit);
		c.out = con.out();
		c.rest = con.rest();
	}
	SCOPED_TRACE(S.s);
	EXPECT_EQ(front.out, c.out);
	EXPECT_EQ(front.rest, c.rest);
	// Bytes are compared, not values: == would take 0.0 and -0.0 for equal and would call a NaN
	// different from itself.
	EXPECT_EQ(memcmp(&front.value, &c.value, sizeof(T)), 0);
}

// The front takes the value itself, the C call its address and the specification's text, S.s. Only
// the front can therefore check the type.
template <valio::spec S, typename T> void same_show(const char *name, T value)
{
	std::string front, c;
	{
		Console con;
		valio::show<S>(name, value);
		front = con.out();
	}
	{
		Console con;
		vpr(name, &value, S.s);
		c = con.out();
	}
	SCOPED_TRACE(S.s);
	EXPECT_EQ(front, c);
}

TEST(Front, AskIsVin)
{
	same_ask<"c">("z\n", 'a', 65.0, "");
	// 300 and the default 200 both lie outside int8_t, which ends at 127. The line "next" must
	// stay unread on both sides.
	same_ask<"hd">("300\nnext\n", int8_t{0}, 200.0, "");
	same_ask<"hu">("\n", uint8_t{0}, 300.0, "");
	same_ask<"d">("12\nnext\n", int16_t{0}, 14.0, "");
	same_ask<"u">("-1\n", uint16_t{0}, 0.0, "");
	// No input at all, and a default above 2147483647, the largest int32_t: both calls must settle
	// on the same stored value.
	same_ask<"ld">("", int32_t{0}, 3000000000.0, "");
	same_ask<"lu">("4000000000\n", uint32_t{0}, 0.0, "");
	same_ask<"f">("\n", 0.0f, 0.1, "");
	same_ask<"lf">("2.5\n", 0.0, 112.0, "mm");
	same_ask<"le\n">("1e400\n", 0.0, 1e-7, "s");
}

TEST(Front, AskText)
{
	// same_ask cannot be used here: it takes its start value by value, where an array would decay
	// to a pointer. The 0 passed as default has no effect on the screen, since a text question
	// offers the current text, "abc".
	char front[40] = "abc", c[40] = "abc";
	std::string screen;
	{
		Console con("xyz\n");
		valio::ask<"s">("Name", front, 0);
		screen = con.out();
	}
	{
		Console con("xyz\n");
		vin("Name", c, "s", 0, "");
		EXPECT_EQ(con.out(), screen);
	}
	EXPECT_EQ(screen, "Name [abc] ? ");
	EXPECT_STREQ(front, "xyz");
	EXPECT_STREQ(c, "xyz");
}

TEST(Front, AskDivisions)
{
	// Fixed strings and numbers are expected here, where AskIsVin only asks that the two sides
	// agree. The default 14.0 appears as 14 because "d" is an integer specification.
	Console con("12\n");
	int16_t n = 0;
	valio::ask<"d">("Number of divisions", n, 14.0);
	EXPECT_EQ(con.out(), "Number of divisions [14] ? ");
	EXPECT_EQ(n, 12);
}

TEST(Front, ShowIsVpr)
{
	same_show<"c\n">("c", 'A');
	// int8_t{-56} and the uint8_t{200} of the next line are the same byte, 200 - 256 = -56, so a
	// mix-up of hd and hu would show. The ld and lu lines do the same with 3000000000 - 4294967296
	// = -1294967296.
	same_show<"hd\n">("n", int8_t{-56});
	same_show<"hu">("", uint8_t{200});
	same_show<"%5d\n">("n", int16_t{-1234});
	same_show<"u\n">("n", uint16_t{65535});
	same_show<"ld m\n">("n", int32_t{-1294967296});
	same_show<"lu\n">("n", uint32_t{3000000000u});
	same_show<"f\n">("x", 0.1f);
	same_show<"%10.4lf\n">("x", 12345.678);
	same_show<"le\n">("x", 1.5e-7);
}

TEST(Front, ShowConstAndText)
{
	Console con;
	const double d = 1234.5;
	const char text[40] = "hello";
	valio::show<"lf\n">("d", d);
	valio::show<"s\n">("t", text);
	vpr("t", text, "s\n");
	EXPECT_EQ(con.out(), "d = 1,234.5\nt = hello\nt = hello\n");
}

// What the front shows for a text of any kind is what vpr shows for the
// same characters as a C string, in all three forms.
template <valio::spec S, typename T> void same_text(const T &text, const std::string &chars)
{
	// The text comes in by const reference, so an array keeps its type and length on the way to
	// the front instead of decaying to a pointer.
	SCOPED_TRACE(testing::Message() << S.s << " of " << chars.size() << " characters");
	std::string front, c;
	{
		Console con;
		valio::show<S>("t", text);
		front = con.out();
	}
	{
		Console con;
		vpr("t", chars.c_str(), S.s);
		c = con.out();
	}
	EXPECT_EQ(front, c);
	char a[1024], b[1024];
	// The buffers start unset, so the comparison below relies on both calls leaving a terminated
	// string even when they refuse, and a refused text leaves an empty one.
	EXPECT_EQ(valio::format<S>(a, sizeof a, "t", text),
	          vfmt(b, sizeof b, "t", chars.c_str(), S.s));
	EXPECT_STREQ(a, b);
	FILE *fa = tmpfile(), *fb = tmpfile();
	EXPECT_EQ(valio::fshow<S>(fa, "t", text), vfpr(fb, "t", chars.c_str(), S.s));
	// Comparing the lengths is enough here, as the characters themselves were compared through
	// show and format above.
	EXPECT_EQ(ftell(fa), ftell(fb));
	fclose(fa);
	fclose(fb);
}

template <valio::spec S> void every_kind(const std::string &chars)
{
	const char *p = chars.c_str();
	same_text<S>(p, chars);
	same_text<S>(chars, chars);
	// A view into a longer text: only its own characters count.
	std::string longer = chars + "and more";
	// Right after the view comes "and more" instead of a NUL, so a front that ignored the view's
	// size would show the extra words.
	same_text<S>(std::string_view(longer.data(), chars.size()), chars);
	// A view of exactly its characters, with no NUL after them.
	std::unique_ptr<char[]> bare(new char[chars.size() + 1]);
	// The last byte of the allocation is left unset, so nothing promises a NUL there and the size
	// of the view is the only thing that ends the text.
	memcpy(bare.get(), chars.data(), chars.size());
	same_text<S>(std::string_view(bare.get(), chars.size()), chars);
}

TEST(FrontText, EveryKindShowsAsVpr)
{
	for (const char *t : {"", "x", "hello", "a text, with, commas 1234"}) {
		every_kind<"s\n">(t);
		every_kind<"%8s|\n">(t);
		every_kind<"%-8s|">(t);
		every_kind<"%.2s\n">(t);
		every_kind<"[%%] %s m\n">(t);
		every_kind<"ls">(t);
	}
	// same_text sees these three as const. A const array may be shorter than the 40 bytes that a
	// question needs: small has three bytes and is shown all the same.
	same_text<"s\n">("literal", "literal");
	const char small[3] = "ab";
	char room[1000] = "room";
	same_text<"%5s|\n">(small, "ab");
	same_text<"s\n">(room, "room");
}

// A text longer than the kit takes is refused whole, as vpr refuses it,
// never cut: 639 characters are shown, 640 not, unless a precision cuts
// them first.
TEST(FrontText, LongTextsRefusedNotCut)
{
	// The sizes crowd round two limits, the 39 characters of the longest answer line and the 639
	// of the longest text shown. 2000 is also more than the buffers in same_text hold, yet "%.5s"
	// must still show five characters of it.
	for (size_t n : {38, 39, 40, 600, 637, 638, 639, 640, 641, 700, 2000}) {
		std::string chars(n, 'x');
		every_kind<"s">(chars);
		every_kind<"s\n">(chars);
		every_kind<"ab %s">(chars);
		every_kind<"%.5s">(chars);
		every_kind<"%.639s">(chars);
		every_kind<"%.640s">(chars);
		every_kind<"%.999s">(chars);
	}
	std::string at(639, 'y'), over(640, 'y');
	// With an empty name no "name = " goes before the text, so the output is the 639 characters
	// and nothing else.
	EXPECT_EQ(Console::capture([&] { valio::show<"s">("", std::string_view(at)); }), at);
	// The front reports a refusal with the same line as vpr, and no part of the text comes before
	// it.
	EXPECT_EQ(Console::capture([&] { valio::show<"s">("", std::string_view(over)); }),
	          "vpr ERROR\n");
	char buf[1024];
	EXPECT_EQ(valio::format<"s">(buf, sizeof buf, "", over), -1);
	EXPECT_STREQ(buf, "");
}

// A NUL ends the text, as it ends a C string.
TEST(FrontText, NulEndsTheText)
{
	const char chars[] = "ab\0cd";
	// The length is given because without it the string would stop at the NUL and hold two
	// characters instead of five, leaving nothing to test.
	std::string s(chars, 5);
	EXPECT_EQ(Console::capture([&] { valio::show<"s|\n">("t", std::string_view(chars, 5)); }),
	          "t = ab|\n");
	EXPECT_EQ(Console::capture([&] { valio::show<"s|\n">("t", s); }), "t = ab|\n");
}

// A question into a string is the question into a char array that holds
// the same text: the same screen, the same result, the same text after.
void same_string_ask(const std::string &current, const std::string &input)
{
	SCOPED_TRACE(testing::Message() << '"' << current << "\" with \"" << input << '"');
	std::string s = current;
	char c[100] = {};
	// Room for at least one NUL must remain, since the copy below brings none and relies on the
	// zeros that c was filled with.
	ASSERT_LT(current.size(), sizeof c);
	memcpy(c, current.data(), current.size());
	std::string front_out, c_out;
	int front, kit;
	{
		Console con(input);
		front = valio::fask<"s">(stdin, stdout, "Name", s, 0);
		front_out = con.out();
	}
	{
		Console con(input);
		kit = vfin(stdin, stdout, "Name", c, "s", 0, "");
		c_out = con.out();
	}
	EXPECT_EQ(front, kit);
	EXPECT_EQ(front_out, c_out);
	// The string built from c ends at its first NUL, while s is compared over its full size, so
	// characters left over from a longer old text in s would fail here.
	EXPECT_EQ(s, std::string(c));
	// The same question once more through ask and with a width: "%20s" must change neither the
	// prompt nor the text stored.
	std::string again = current;
	{
		Console con(input);
		valio::ask<"%20s">("Name", again, 0);
		EXPECT_EQ(con.out(), c_out);
	}
	EXPECT_EQ(again, s);
}

TEST(FrontText, AskFillsAString)
{
	// A line of 39 characters is the longest that counts as an answer; one of 40 is read but holds
	// no value. The 50-character text is longer than any answer could be, which is possible
	// because a string is not bound to 40 bytes.
	const std::string line39(39, 'n'), line40(40, 'n'), text38(38, 'o'), text39(39, 'o'),
	        text50 = std::string(50, 'o');
	for (const std::string &current :
	     {std::string(), std::string("abc"), text38, text39, text50})
		for (const std::string &input :
		     {std::string("xyz\n"), std::string("\n"), std::string(), line39 + "\n",
		      line40 + "\n", std::string("last line, no end")})
			same_string_ask(current, input);
}

// The current text is the default, shown whole however long it is; Enter
// keeps it whole, and a line replaces it.
TEST(FrontText, CurrentTextIsTheDefault)
{
	std::string s(50, 'o');
	{
		Console con("\n");
		valio::ask<"s">("Name", s, 0);
		EXPECT_EQ(con.out(), "Name [" + std::string(50, 'o') + "] ? ");
	}
	EXPECT_EQ(s, std::string(50, 'o'));
	{
		// s is carried from step to step: this one replaces the 50 characters with "new", which
		// the end-of-input step below must then offer and keep. The result is 1 for an answer and
		// EOF when the input has ended.
		Console con("new\n");
		EXPECT_EQ(valio::fask<"s">(stdin, stdout, "Name", s, 0), 1);
	}
	EXPECT_EQ(s, "new");
	{
		Console con("");
		EXPECT_EQ(valio::fask<"s">(stdin, stdout, "Name", s, 0), EOF);
		EXPECT_EQ(con.out(), "Name [new] ? ");
	}
	EXPECT_EQ(s, "new");
}

} // namespace

// The form of a specification holds the directive that the rules read from
// its text, its code and whether it holds a line end.
template <size_t N> constexpr bool form_holds(const char (&spec)[N])
{
	using namespace valio::detail;
	// Two routes to the same fields: a is unpacked from the bytes of the form, b is parsed afresh
	// from the text. A field added to directive_fields must also be compared in the return
	// statement, or its loss in the form goes unseen.
	auto f = form_of(spec);
	directive_fields a{}, b{};
	read_form(f.b, a);
	// The code is kept in a single byte, and the cast gives a refused code such as -1 its sign
	// back.
	int8_t code = static_cast<int8_t>(f.b[form_code]);
	bool newline = form_at(f.b, form_flags) & form_newline;
	// Where the directive is refused, the form must hold the default fields and not a half-read
	// directive.
	if (read_directive(spec, code_of(spec), b) != refusal::none)
		b = directive_fields{};
	// i runs up to N - 1, so the terminating NUL has to be in the form as well; code that reads
	// the text from there depends on it.
	for (size_t i = 0; i < N; ++i)
		if (f.b[form_head + i] != spec[i])
			return false;
	return code == code_of(spec) && newline == has_char(spec, '\n') && a.pre == b.pre &&
	       a.post == b.post && a.conv == b.conv && a.fewest == b.fewest && a.left == b.left &&
	       a.plus == b.plus && a.space == b.space && a.zero == b.zero && a.alt == b.alt &&
	       a.hasprec == b.hasprec && a.width == b.width && a.prec == b.prec;
}
static_assert(form_holds("ld") && form_holds("lf mm\n") && form_holds("%%%-+ 0999.999lf%%\n"));
static_assert(form_holds("%#+12.0e") && form_holds("abc%% %5.3s|") && form_holds("%d items"));
// 256 and 300 do not fit in one byte: a form that kept only the low byte of width and precision
// would give 0 and 44 here. "\nle" has its line end before the directive and "x = %c" has none.
static_assert(form_holds("\nle") && form_holds("x = %c") && form_holds("%0256.300hu"));

// The whole text of a stream written so far.
std::string written(FILE *f)
{
	// On a stream open for both, reading may not follow writing without a flush or a move in
	// between. Reading then goes on to the end of the file, so this suits a stream that was
	// written once.
	fflush(f);
	std::string s;
	rewind(f);
	char buf[4096];
	size_t n;
	while ((n = fread(buf, 1, sizeof buf, f)) > 0)
		s.append(buf, n);
	return s;
}

// A stream that holds the bytes, to read from.
FILE *input(const std::string &bytes)
{
	// A temporary file vanishes when it is closed, so the caller must fclose it. The rewind puts
	// the first read at the first byte.
	FILE *f = tmpfile();
	fwrite(bytes.data(), 1, bytes.size(), f);
	rewind(f);
	return f;
}

// The front's format, fshow and show of a value under S, next to vfmt,
// vfpr and vpr of the same specification's text: the same result, the
// same bytes, refusals and error lines included.
template <valio::spec S, typename T> void same_shown(const T &value)
{
	SCOPED_TRACE(testing::Message() << '"' << S.s << '"');
	const void *p = valio::detail::shown<T>(value).get();
	for (const char *name : {"", "x", "a longer name"}) {
		for (size_t cap :
		     {size_t{0}, size_t{1}, size_t{4}, size_t{9}, size_t{17}, size_t{700}}) {
			char a[700], b[700];
			memset(a, '#', sizeof a);
			memset(b, '#', sizeof b);
			EXPECT_EQ(valio::format<S>(a, cap, name, value), vfmt(b, cap, name, p, S.s))
			        << name << ", cap " << cap;
			EXPECT_EQ(memcmp(a, b, sizeof a), 0) << name << ", cap " << cap;
		}
		FILE *fa = tmpfile(), *fb = tmpfile();
		EXPECT_EQ(valio::fshow<S>(fa, name, value), vfpr(fb, name, p, S.s)) << name;
		EXPECT_EQ(written(fa), written(fb)) << name;
		fclose(fa);
		fclose(fb);
	}
	EXPECT_EQ(valio::fshow<S>(nullptr, "x", value), vfpr(nullptr, "x", p, S.s));
	EXPECT_EQ(valio::format<S>(nullptr, 10, "x", value), vfmt(nullptr, 10, "x", p, S.s));
	EXPECT_EQ(valio::format<S>(nullptr, 0, "x", value), vfmt(nullptr, 0, "x", p, S.s));
	std::string front = Console::capture([&] { valio::show<S>("x", value); });
	EXPECT_EQ(front, Console::capture([&] { vpr("x", p, S.s); }));
}

// Lines that a question may meet.
const char *const answers[] = {
        "",
        "\n",
        "  \n",
        "7\n",
        "-12 m\n",
        "abc\n",
        "2.5e3\n",
        "1e400\n",
        "0x1f\n",
        "99999999999\n",
        "12345678901234567890123456789012345678901234\n",
        "last, without an end",
};

// The front's fask and ask of a variable under S, next to vfin and vin:
// the same screen, result, stored bytes and unread input.
template <valio::spec S, typename T> void same_asked(T init, double def, const char *unit)
{
	SCOPED_TRACE(testing::Message() << '"' << S.s << "\" default " << def << " unit \""
	                                << (unit ? unit : "(null)") << '"');
	for (const char *line : answers) {
		SCOPED_TRACE(line);
		T a = init, b = init;
		FILE *ia = input(line), *ib = input(line), *oa = tmpfile(), *ob = tmpfile();
		EXPECT_EQ(valio::fask<S>(ia, oa, "Q", a, def, unit),
		          vfin(ib, ob, "Q", &b, S.s, def, unit));
		EXPECT_EQ(written(oa), written(ob));
		EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
		// The position in the input shows how much was consumed, so a front that read one line too
		// many fails even with the right value stored.
		EXPECT_EQ(ftell(ia), ftell(ib));
		for (FILE *f : {ia, ib, oa, ob})
			fclose(f);
	}
	T a = init, b = init;
	EXPECT_EQ(valio::fask<S>(nullptr, stdout, "Q", a, def, unit),
	          vfin(nullptr, stdout, "Q", &b, S.s, def, unit));
	std::string front, c;
	{
		Console con("31\nrest\n");
		// A null unit is tried with the stream form above; here it becomes an empty one. The mark
		// between screen and unread input keeps text from moving from one to the other unnoticed.
		valio::ask<S>("Q", a, def, unit ? unit : "");
		front = con.out() + "|" + con.rest();
	}
	{
		Console con("31\nrest\n");
		vin("Q", &b, S.s, def, unit ? unit : "");
		c = con.out() + "|" + con.rest();
	}
	EXPECT_EQ(front, c);
	EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
}

template <typename T> struct table {
	// An initializer_list points at its values and does not own them. They live as long as the
	// table written with them, so a temporary table lasts for the call it is passed to and must
	// not be stored.
	std::initializer_list<T> values;
	std::initializer_list<double> defaults;
};

// The specifications are named by the caller and T is deduced from the table, so all
// specifications in one call must take the same type. Each of them meets every value, and every
// default with an empty, a real and a null unit.
template <valio::spec... S, typename T> void each_spec(const table<T> &t)
{
	for (const T &v : t.values)
		(same_shown<S>(v), ...);
	for (double def : t.defaults)
		for (const char *unit : {"", "mm", static_cast<const char *>(nullptr)})
			(same_asked<S>(T{}, def, unit), ...);
}

constexpr double inf = __builtin_inf(), qnan = __builtin_nan("");

TEST(FrontKit, IntegersAsTheirText)
{
	each_spec<"hd", "%5hd|", "%-+6hi\n">(
	        table<int8_t>{{0, 7, -1, 127, -128}, {0, -5.9, 300, 1e10}});
	each_spec<"hu", "%03hu">(table<uint8_t>{{0, 200, 255}, {7, -1, 256.5}});
	each_spec<"d", "d\n", "%d", "%5d m", "% 08.3d", "%-8d|", "%+d%%", "%.0d|", "5d", "hld">(
	        table<int16_t>{{0, 7, -1234, 32767, -32768}, {14, -3.99, 70000, qnan}});
	each_spec<"u", "%10u\n", "u rpm">(table<uint16_t>{{0, 65535, 1500}, {1500, -1, inf}});
	each_spec<"ld", "ld m\n", "%ld", "%12.10ld|", "%0400ld", "%ld%%\n">(
	        table<int32_t>{{0, 7, -1294967, 2147483647, INT32_MIN}, {3000000000.0, -1e9, 0.5}});
	each_spec<"lu", "%-20lu|", "Lu\n">(table<uint32_t>{{0, 4294967295u, 1000}, {4e9, -1}});
}

// Values of an integer type: its edges, 0 and -1, every power of ten and
// its neighbours, both signs, every value of an 8-bit type, and seeded
// values of every magnitude.
template <typename T> std::vector<T> integer_table(uint64_t seed)
{
	using L = std::numeric_limits<T>;
	const int64_t lo = L::min(), hi = L::max();
	std::vector<T> t;
	for (int64_t x : {lo, lo + 1, hi - 1, hi, int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{-2}})
		if (x >= lo && x <= hi)
			t.push_back(static_cast<T>(x));
	for (int64_t p = 1; p <= hi; p *= 10)
		for (int64_t x : {p - 1, p, p + 1, -p - 1, -p, 1 - p})
			if (x >= lo && x <= hi)
				t.push_back(static_cast<T>(x));
	if (sizeof(T) == 1)
		for (int64_t x = lo; x <= hi; ++x)
			t.push_back(static_cast<T>(x));
	test_random::splitmix64 r{seed};
	const unsigned bits = 8 * sizeof(T);
	for (int i = 0; i < 4000; ++i) {
		// 1 to all of the type's bits, so that every count of digits comes.
		uint64_t u = r() >> (64 - 1 - r.below(bits));
		t.push_back(static_cast<T>(r.below(2) ? u : 0 - u));
	}
	return t;
}

// The line of an integer under its letter alone, from the C library's
// digits: the sign, the digits with "," between groups of three for the
// 16- and 32-bit types, then the literal text after the letter.
template <typename T> std::string plain_line(T v, const char *tail)
{
	char d[24];
	snprintf(d, sizeof d, "%lld", static_cast<long long>(v));
	bool neg = d[0] == '-';
	digit_model::run digits{sizeof(T) > 1, ',', neg ? d + 1 : d};
	return (neg ? "-" : "") + digits.text() + tail;
}

// format of a value under S, where the front writes the line itself (the
// form's short way of an integer, without a name), next to vfmt and to
// plain_line: at every room from none to two more than the line, the same
// result and the same bytes as vfmt, and the line and its terminator where
// they fit, else -1 and an empty buffer, nothing written beyond either.
// With a name, the kit writes it: still vfmt's result and bytes.
template <valio::spec S, typename T> void plain_as_vfmt(const std::vector<T> &values)
{
	using namespace valio::detail;
	static_assert(form_at(form_for<S>.b, form_way) == way_integer);
	const char *spec = S.s;
	const char *tail = spec + form_at(form_for<S>.b, form_post);
	SCOPED_TRACE(testing::Message() << '"' << spec << '"');
	for (T v : values) {
		const std::string line = plain_line(v, tail);
		const size_t len = line.size();
		for (const char *name : {"", static_cast<const char *>(nullptr), "x"}) {
			bool plain = !name || !*name;
			for (size_t cap = 0; cap <= len + (plain ? 2 : 6); ++cap) {
				char a[48], b[48];
				memset(a, '#', sizeof a);
				memset(b, '#', sizeof b);
				int got = valio::format<S>(a, cap, name, v);
				ASSERT_EQ(got, vfmt(b, cap, name, &v, spec))
				        << +v << ", name \"" << (name ? name : "(null)")
				        << "\", cap " << cap;
				ASSERT_EQ(memcmp(a, b, sizeof a), 0) << +v << ", cap " << cap;
				if (!plain)
					continue;
				std::string want = cap > len ? line + '\0'
				                   : cap     ? std::string(1, '\0')
				                             : "";
				want += std::string(sizeof a - want.size(), '#');
				ASSERT_EQ(got, cap > len ? static_cast<int>(len) : -1)
				        << +v << ", cap " << cap;
				ASSERT_EQ(std::string(a, sizeof a), want) << +v << ", cap " << cap;
			}
			int room = valio::format<S>(nullptr, 0, name, v);
			ASSERT_EQ(room, vfmt(nullptr, 0, name, &v, spec)) << +v;
			ASSERT_EQ(room, static_cast<int>(len + (plain ? 0 : 4))) << +v;
			ASSERT_EQ(valio::format<S>(nullptr, 9, name, v), -1) << +v;
		}
	}
}

TEST(FrontKit, PlainIntegersAsVfmt)
{
	const auto i8 = integer_table<int8_t>(1);
	plain_as_vfmt<"hd">(i8);
	plain_as_vfmt<"hi\n">(i8);
	plain_as_vfmt<"hhd m">(i8);
	const auto u8 = integer_table<uint8_t>(2);
	plain_as_vfmt<"hu">(u8);
	plain_as_vfmt<"hhu\n">(u8);
	const auto i16 = integer_table<int16_t>(3);
	plain_as_vfmt<"d">(i16);
	plain_as_vfmt<"i\n">(i16);
	plain_as_vfmt<"hld m\n">(i16);
	const auto u16 = integer_table<uint16_t>(4);
	plain_as_vfmt<"u">(u16);
	plain_as_vfmt<"u rpm\n">(u16);
	const auto i32 = integer_table<int32_t>(5);
	plain_as_vfmt<"ld">(i32);
	plain_as_vfmt<"Li\n">(i32);
	plain_as_vfmt<"lld kN, max. 12,345,678">(i32);
	const auto u32 = integer_table<uint32_t>(6);
	plain_as_vfmt<"lu">(u32);
	plain_as_vfmt<"Lu\n">(u32);
	plain_as_vfmt<"llu mm">(u32);
}

TEST(FrontKit, RealsAsTheirText)
{
	const table<double> doubles{{0.0, -0.0, 1.0, 0.1, 112.0, 39.110197, 1234.5, -1.5e-7,
	                             12345.0, 1e22, 3e9, 1e300, -1e-300, 4.9e-324, inf, -inf, qnan},
	                            {112.0, 1e-7, -2.5, 1e300, qnan}};
	each_spec<"lf", "lf\n", "lf mm\n", "le", "le\n", "lg", "LF", "lE m", "\nlf">(doubles);
	each_spec<"%lf", "%10.4lf\n", "%-12.3le|", "%+.0lf", "% #.3lg", "%010.2lf", "%.300lf",
	          "%%%lf%%", "%5.1lf mm\n", "%lG", "%le", "%.17lg", "%600.3lf">(doubles);
	const table<float> floats{{0.0f, 0.1f, 1234.5f, -6.674e-11f, 3.4e38f, 1e-45f,
	                           __builtin_inff(), __builtin_nanf("")},
	                          {0.1, 1e39, -2.5}};
	each_spec<"f", "f\n", "e", "g mm", "%8.3f", "%+e|", "%.0f", "%#g\n">(floats);
}

TEST(FrontKit, CharactersAndTextsAsTheirText)
{
	each_spec<"c", "c\n", "%c|", "%-3c|", "%5c\n", "[%c]">(
	        table<char>{{'A', '\0', '%', '\n', ' '}, {65, 0, 300}});
	const std::string longest(639, 'x'), over(640, 'x');
	// The cast gives nullptr the type of the other elements, without which the list has no single
	// type. 639 and 640 characters lie on either side of the longest text shown.
	for (const char *t : {"", "x", "hello", "a text, with, commas 1234", "line\nend",
	                      longest.c_str(), over.c_str(), static_cast<const char *>(nullptr)}) {
		same_shown<"s">(t);
		same_shown<"s\n">(t);
		same_shown<"%8s|\n">(t);
		same_shown<"%-8.3s|">(t);
		same_shown<"[%%] %s m\n">(t);
		same_shown<"%.640s">(t);
		same_shown<"%.0s|">(t);
	}
}

// The front's questions into a char[40] under S, next to vfin and vin.
template <valio::spec S> void same_text_asked(const char *current, const char *unit)
{
	SCOPED_TRACE(testing::Message() << '"' << S.s << "\" of \"" << current << '"');
	for (const char *line : answers) {
		SCOPED_TRACE(line);
		char a[40] = {}, b[40] = {};
		// The current text must be shorter than 40 characters to fit with its NUL. The arrays
		// start as zeros, so the bytes behind the text are defined and can be compared too.
		strcpy(a, current);
		strcpy(b, current);
		FILE *ia = input(line), *ib = input(line), *oa = tmpfile(), *ob = tmpfile();
		EXPECT_EQ(valio::fask<S>(ia, oa, "Q", a, 0, unit),
		          vfin(ib, ob, "Q", b, S.s, 0, unit));
		EXPECT_EQ(written(oa), written(ob));
		EXPECT_EQ(memcmp(a, b, sizeof a), 0);
		EXPECT_EQ(ftell(ia), ftell(ib));
		for (FILE *f : {ia, ib, oa, ob})
			fclose(f);
	}
}

TEST(FrontKit, TextQuestionsAsVin)
{
	const std::string unit(64, 'u');
	for (const char *current : {"", "abc", "a text of 39 characters, just its room"}) {
		same_text_asked<"s">(current, "");
		same_text_asked<"%d items">(current, "mm");
		same_text_asked<"%-5.2s\n">(current, nullptr);
		same_text_asked<"s">(current, unit.c_str());
	}
}

// A unit longer than 63 characters is refused at run time, as vfin refuses
// it, whatever the specification.
TEST(FrontKit, LongUnitRefusedAsVin)
{
	const std::string unit(64, 'u');
	same_asked<"lf">(0.0, 2.5, unit.c_str());
	same_asked<"%5d">(int16_t{0}, 14, unit.c_str());
}

// The kit's entry over many specifications, built while the test runs as
// the front builds them while compiling: for every one that the front
// accepts, its form gives what its text gives through vfmt, vfpr and vfin,
// byte for byte, over values of its type.
struct lcg {
	uint64_t s;
	size_t operator()(size_t n)
	{
		// Unsigned arithmetic wraps at 64 bits by rule, so the sequence is the same on every
		// platform and a failing specification comes back on the next run.
		s = s * 6364136223846793005u + 1442695040888963407u;
		// The low bits of such a generator repeat after a short cycle, so the top 31 bits are
		// used. n must not be zero.
		return static_cast<size_t>((s >> 33) % n);
	}
};

template <size_t N> void pick(lcg &r, std::string &s, const char *const (&from)[N])
{
	s += from[r(N)];
}

std::string some_spec(lcg &r)
{
	// An empty string that occurs several times makes that part more likely to be left out: three
	// of these seven entries add nothing before the directive.
	static const char *const pre[] = {"", "", "", "x = ", "%%", "a%%b ", "\n"};
	static const char *const flags[] = {"", "", "-", "+", " ", "#", "0", "-0", "+ ", "#0"};
	static const char *const width[] = {"", "", "1", "5", "12", "40", "300", "999", "1000"};
	static const char *const prec[] = {"", "", "", ".", ".0", ".3", ".17", ".300", ".999"};
	static const char *const size[] = {"", "", "h", "l", "hh", "L", "ll", "hl"};
	static const char *const letter[] = {"c", "d", "i", "u", "e", "E", "f", "F",
	                                     "g", "G", "s", "x", "n", "*", "$", ""};
	static const char *const post[] = {"", "", "\n", " mm", " m\n", "%%", " %d", " kg\n"};
	std::string s;
	// Four specifications in five get a percent sign. The others are the short form, such as
	// "ld\n", where flags, width and precision have no place.
	bool percent = r(5) != 0;
	pick(r, s, pre);
	if (percent) {
		s += '%';
		pick(r, s, flags);
		pick(r, s, width);
		pick(r, s, prec);
	}
	pick(r, s, size);
	pick(r, s, letter);
	pick(r, s, post);
	return s;
}

// Values of each code, as the bytes of the variable.
struct some_values {
	value_slot v[6];
};

some_values values_of(int8_t code)
{
	some_values s{};
	const double reals[] = {0.0, -1234.5, 39.110197, 1.5e-7, 1e300, __builtin_nan("")};
	const int64_t ints[] = {0, 7, -1, 1234567, -2147483647 - 1, 65535};
	for (size_t i = 0; i < 6; ++i) {
		switch (code) {
		case 0: s.v[i].c = "A\0%\n z"[i]; break;
		// The casts keep the low bits, so one list serves all widths: 1234567 becomes -121 as
		// int8_t and -10617 as int16_t.
		case 2: s.v[i].i8 = static_cast<int8_t>(ints[i]); break;
		case 3: s.v[i].u8 = static_cast<uint8_t>(ints[i]); break;
		case 4: s.v[i].i16 = static_cast<int16_t>(ints[i]); break;
		case 5: s.v[i].u16 = static_cast<uint16_t>(ints[i]); break;
		case 6: s.v[i].i32 = static_cast<int32_t>(ints[i]); break;
		case 7: s.v[i].u32 = static_cast<uint32_t>(ints[i]); break;
		case 8: s.v[i].f = static_cast<float>(reals[i]); break;
		default: s.v[i].d = reals[i]; break;
		}
	}
	return s;
}

// What a stream holds from its start to where it stands.
std::string held(FILE *f)
{
	// The position, not the end of the file, marks what was written last. The stream is reused,
	// and after a long output a shorter one leaves old bytes behind it; the final rewind makes the
	// next output start at the front again.
	long n = ftell(f);
	std::string s(static_cast<size_t>(n), '\0');
	rewind(f);
	EXPECT_EQ(fread(s.data(), 1, s.size(), f), s.size());
	rewind(f);
	return s;
}

int entry(const char *form, valio::detail::front_op op, const char *label, void *value, char *buf,
          size_t cap, FILE *in, FILE *out, double def, const char *unit)
{
	using namespace valio::detail;
	// The last part of the record depends on op, and just the one that op names is filled in
	// below.
	front_call c{form, label, value, op, {}};
	if (op == front_op::format)
		c.format = {buf, cap};
	else if (op == front_op::show)
		c.show = {out};
	else
		c.ask = {in, out, def, unit};
	return valio_front(&c);
}

void same_through_entry(const char (&spec)[64], FILE *fa, FILE *fb)
{
	using namespace valio::detail;
	// The array has a fixed 64 bytes, so form_of, which takes its size from the type, works on
	// text made at run time; zeros fill the rest.
	int8_t code = code_of(spec);
	if (!names_type(code))
		return;
	SCOPED_TRACE(testing::Message() << '"' << spec << '"');
	auto form = form_of(spec);
	const bool text = code == 1;
	if (show_refusal(spec, code) == refusal::none) {
		some_values vs = values_of(code);
		const char *texts[] = {"", "hello", "a, b\n", nullptr};
		// For text the pointer leads to the characters themselves, and a null one is tried too;
		// for other codes it leads to a slot. values_of has no case for text, so its slots are not
		// used then.
		for (size_t i = 0; i < (text ? 4 : 6); ++i) {
			void *p =
			        text ? const_cast<char *>(texts[i]) : static_cast<void *>(&vs.v[i]);
			for (size_t cap : {size_t{1}, size_t{6}, size_t{12}, size_t{700}}) {
				char a[700], b[700];
				memset(a, '#', sizeof a);
				memset(b, '#', sizeof b);
				EXPECT_EQ(entry(form.b, front_op::format, "n", p, a, cap, nullptr,
				                nullptr, 0, nullptr),
				          vfmt(b, cap, "n", p, spec));
				EXPECT_EQ(memcmp(a, b, sizeof a), 0) << "cap " << cap;
			}
			EXPECT_EQ(entry(form.b, front_op::show, "n", p, nullptr, 0, nullptr, fa, 0,
			                nullptr),
			          vfpr(fb, "n", p, spec));
			EXPECT_EQ(held(fa), held(fb));
		}
	}
	// Questions are judged apart from showing, so a specification refused above still gets its
	// questions here if those are allowed.
	if (ask_refusal(spec, code) != refusal::none)
		return;
	for (const char *line : {"", "12.5\n", "x\n"}) {
		for (double def : {0.0, -3.75, 1e300}) {
			some_values a{}, b{};
			char ta[40] = "abc", tb[40] = "abc";
			void *pa = text ? static_cast<void *>(ta) : &a.v[0];
			void *pb = text ? static_cast<void *>(tb) : &b.v[0];
			FILE *ia = input(line), *ib = input(line);
			EXPECT_EQ(
			        entry(form.b, front_op::ask, "Q", pa, nullptr, 0, ia, fa, def, "u"),
			        vfin(ib, fb, "Q", pb, spec, def, "u"));
			EXPECT_EQ(held(fa), held(fb));
			// All six slots are compared although the answer belongs in the first, so a store
			// wider than the variable is caught.
			EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
			EXPECT_EQ(memcmp(ta, tb, sizeof ta), 0);
			EXPECT_EQ(ftell(ia), ftell(ib));
			fclose(ia);
			fclose(ib);
			// A text question takes its default from the current text and not from def, so the
			// other defaults would just repeat the same run.
			if (text)
				break;
		}
	}
}

TEST(FrontKit, EntryOverManySpecifications)
{
	lcg r{7};
	FILE *fa = tmpfile(), *fb = tmpfile();
	size_t shown = 0;
	for (int k = 0; k < 3000; ++k) {
		std::string s = some_spec(r);
		char spec[64] = {};
		// The longest text the generator can build has 5 + 1 + 2 + 4 + 4 + 2 + 1 + 4 = 23
		// characters; longer table entries must still leave room for the NUL.
		if (s.size() >= sizeof spec)
			continue;
		memcpy(spec, s.data(), s.size());
		int8_t code = valio::detail::code_of(spec);
		// Refused specifications are skipped without a failed check, so they are told apart here:
		// with too few accepted ones the loop would pass having compared almost nothing.
		shown += valio::detail::names_type(code) &&
		         valio::detail::show_refusal(spec, code) == valio::detail::refusal::none;
		same_through_entry(spec, fa, fb);
	}
	fclose(fa);
	fclose(fb);
	// The generator meets accepted specifications often enough.
	EXPECT_GT(shown, 600u);
}
