// SPDX-License-Identifier: MIT
// Classification of conversion specifications: cf() and the constant
// expression code_of() behind it.
#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "table.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"

namespace {

// Specifications that name a type: the code, and not a byte written.
const table::classified typed[] = {
        {"c", 0},
        {"%c", 0},
        {"s", 1},
        {"%20s", 1},
        {"hd", 2},
        {"hi", 2},
        {"%hd", 2},
        {"hu", 3},
        {"d", 4},
        {"i", 4},
        {"%5d", 4},
        {"u", 5},
        {"ld", 6},
        {"li", 6},
        {"%ld\n", 6},
        {"lu", 7},
        {"Lu", 7},
        {"f", 8},
        {"e", 8},
        {"G", 8},
        {"%8.3f", 8},
        {"lf", 9},
        {"Lf", 9},
        {"le", 9},
        {"lg", 9},
        {"%10.4lf\n", 9},
        // Only which letters occur counts, never where or how often.
        {"cs", 0},
        {"sc", 0},
        {"lc", 0},
        {"ls", 1},
        {"du", 5},
        {"ud", 5},
        {"uf", 8},
        {"hf", 6},
        {"hld", 4},
        {"hlu", 5},
        {"hlf", 8},
        {"lld", 6},
        {"hhd", 2},
        {"LF", 9},
        {"E", 8},
        {"F", 8},
        {"g", 8},
        {"lE", 9},
        {"LG", 9},
        // Literal words take part like any other text.
        {"%d items", 1},
        {"%5.2f cm", 0},
        {"%d kg", 8},
        {"%d m", 4},
        {"%lf\n", 9},
        {"lf feet", 9},
        {"d m2", 4},
        // Upper-case C, S, D, I, U, H and the letters x, X, o, p, n are no
        // letters of the kit; a newline is not an n.
        {"Cd", 4},
        {"Sd", 4},
        {"Ud", 4},
        {"Hd", 4},
        {"hId", 2},
        {"%xd", 4},
        {"d\n", 4},
};

// Specifications that name no type: a negative code and one message.
const table::classified untyped[] = {
        {"", -1},   {"x", -1},  {"%%", -1},  {"D", -1},  {"hx", -3},  {"hl", -1},   {"hlx", -1},
        {"l", -1},  {"L", -1},  {"lx", -1},  {"hL", -1}, {"C", -1},   {"S", -1},    {"I", -1},
        {"U", -1},  {"H", -1},  {"X", -1},   {"o", -1},  {"p", -1},   {"%n", -1},   {"h", -3},
        {"\n", -1}, {"%X", -1}, {"%lo", -1}, {"hH", -3}, {"DIU", -1}, {"%p\n", -1},
};

TEST(Cf, NamesTheTypeWithoutAWord)
{
	table::expect_classified(typed);
}

TEST(Cf, WritesItsMessageForNoType)
{
	table::expect_classified(untyped);
}

TEST(Cf, EveryCallIsIndependent)
{
	int8_t a = 0, b = 0, c = 0;
	std::string out = Console::capture([&] {
		a = cf("hx");
		b = cf("lf");
		c = cf("hx");
	});
	EXPECT_EQ(a, -3);
	EXPECT_EQ(b, 9);
	EXPECT_EQ(c, -3);
	EXPECT_EQ(out, "cf ERROR\ncf ERROR\n");
}

// The classification is a constant expression, so a specification can be
// checked while the program compiles.
static_assert(valio::detail::code_of("c") == 0);
static_assert(valio::detail::code_of("s") == 1);
static_assert(valio::detail::code_of("hd") == 2);
static_assert(valio::detail::code_of("hu") == 3);
static_assert(valio::detail::code_of("d") == 4);
static_assert(valio::detail::code_of("u") == 5);
static_assert(valio::detail::code_of("ld") == 6);
static_assert(valio::detail::code_of("lu") == 7);
static_assert(valio::detail::code_of("f") == 8);
static_assert(valio::detail::code_of("lf") == 9);
static_assert(valio::detail::code_of("%d kg") == 8);
static_assert(valio::detail::code_of("x") == -1);
static_assert(valio::detail::code_of("hx") == -3);
static_assert(valio::detail::code_of("") == -1);
constexpr int8_t in_constant = valio::detail::code_of("%10.4lf\n");
static_assert(in_constant == 9);

} // namespace
