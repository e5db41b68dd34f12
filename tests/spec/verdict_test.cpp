// SPDX-License-Identifier: MIT
// One verdict on a specification, while compiling and at run time.  The
// typed front refuses a call exactly when the kit would refuse it whatever
// the value: the shared rules (read_directive) against the parser the kit
// had before them, the front's verdict against what vfmt() and vfin() do
// with the values that come out shortest, over a large generated table of
// specifications, random ones and every suffix of every file of the fuzz
// corpora.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "directive_ref.h"
#include "read/read.h"
#include "spec/spec.h"
#include "text/engineering.h"
#include "text/fewest.h"
#include "text/field.h"
#include "text/integer.h"
#include "text/real.h"
#include "text/text.h"
#include "valio/detail/front.h"
#include "valio/valio.h"
#include "value.h"
#include "value/value.h"

namespace {

using valio::detail::refusal;

// The front's verdict for showing (and, for a question, asking) under a
// specification, whatever the value.
refusal show_verdict(const char *s)
{
	int8_t code = valio::detail::code_of(s);
	return code < 0 ? refusal::no_type : valio::detail::show_refusal(s, code);
}

refusal ask_verdict(const char *s)
{
	int8_t code = valio::detail::code_of(s);
	return code < 0 ? refusal::no_type : valio::detail::ask_refusal(s, code);
}

// The rules of the parse itself, as against the front's own checks.
bool parse_rule(refusal r)
{
	return r != refusal::none && r != refusal::type && r != refusal::never_fits;
}

// Values of each kind among which the shortest text of every directive
// is: a character 0, an empty text, an integer 0 or -1, a real's NaN, and
// the finite reals whose C library text is shortest with an exponent.
std::vector<tv::Value> values(int8_t code)
{
	std::vector<tv::Value> v;
	const valio::detail::code_row *r = valio::detail::row_of(code);
	if (!r)
		return v;
	switch (r->kind) {
	case valio::detail::value_kind::text:
		v.push_back(tv::Value::text(""));
		v.push_back(tv::Value::text("ab"));
		return v;
	case valio::detail::value_kind::chr:
		for (double x : {0.0, 65.0})
			v.emplace_back(code, x);
		return v;
	case valio::detail::value_kind::integer:
		for (double x : {0.0, -1.0, 1.0, 12345.0, -2147483648.0, 4294967295.0})
			v.emplace_back(code, x);
		return v;
	case valio::detail::value_kind::real:
		for (double x : {static_cast<double>(NAN), static_cast<double>(INFINITY), 0.0, 1.0,
		                 1e20, 1e-5, 0x1p-17, 12345.678, -1.5e300})
			v.emplace_back(code, x);
		return v;
	}
	return v;
}

// Defaults for a question, among which are the shortest values of every
// type once converted.
const double defaults[] = {0, -1, 1, 65, NAN, INFINITY, 1e20, 1e-5, 0x1p-17};

struct Verdicts {
	size_t specs = 0, shown = 0, asked = 0, failures = 0;
	FILE *in = fopen("/dev/null", "r");
	FILE *out = fopen("/dev/null", "w");

	~Verdicts()
	{
		fclose(in);
		fclose(out);
	}

	void fail(const std::string &spec, const char *what)
	{
		if (++failures <= 20)
			ADD_FAILURE() << what << " for \"" << testing::PrintToString(spec) << '"';
	}

	// The shared parse against the reference, field for field.
	void parse(const std::string &spec, int8_t code)
	{
		const char *s = spec.c_str();
		ref::directive r{};
		valio::directive d{};
		bool old = ref::parse_directive(s, code, &r);
		bool now = valio::parse_directive(s, code, &d);
		if (old != now)
			return fail(spec, "the parse's verdict changed");
		if (!now)
			return;
		if (r.pre != d.pre || static_cast<size_t>(r.post - s) != d.post ||
		    r.conv != d.conv || r.fewest != d.fewest || r.left != d.left ||
		    r.plus != d.plus || r.space != d.space || r.zero != d.zero || r.alt != d.alt ||
		    r.hasprec != d.hasprec || r.width != d.width || r.prec != d.prec)
			fail(spec, "the parse's fields changed");
	}

	// The front's verdict on showing against vfmt(): a parse rule where the
	// kit's parse refuses, "never fits" where it accepts and no value fits,
	// none where some value is shown.
	void show(const std::string &spec, int8_t code)
	{
		const char *s = spec.c_str();
		refusal v = show_verdict(s);
		valio::directive d;
		bool parsed = valio::parse_directive(s, code, &d);
		if (parsed == parse_rule(v))
			return fail(spec, "the front's rule is not the parse's");
		// vwhy() tells C callers the front's reason, and for a variable of
		// another code that the type is not the code's.
		using valio::detail::refusal_text;
		if (strcmp(vwhy(s, code), refusal_text(v)) != 0)
			fail(spec, "vwhy does not give the front's reason");
		if (code >= 0 &&
		    strcmp(vwhy(s, code == 9 ? 8 : 9), refusal_text(refusal::type)) != 0)
			fail(spec, "vwhy does not refuse another code's variable");
		bool any = false;
		static char buf[2 * valio::detail::TEXT_MAX];
		for (const tv::Value &x : values(code)) {
			++shown;
			if (vfmt(buf, sizeof buf, "", x.b, s) >= 0) {
				any = true;
				break;
			}
			if (!parsed)
				break;
		}
		if (any != (v == refusal::none))
			fail(spec, any ? "shown, but the front refuses it"
			               : "never shown, but the front takes it");
	}

	// The same for a question, against vfin() with the shortest defaults.
	void ask(const std::string &spec, int8_t code)
	{
		const char *s = spec.c_str();
		refusal v = ask_verdict(s);
		bool any = false;
		for (double def : defaults) {
			++asked;
			tv::Value x = code == 1 ? tv::Value::text("ab") : tv::Value(code, 0);
			if (vfin(in, out, "", x.b, s, def, "") != -2) {
				any = true;
				break;
			}
			if (code == 1 || code < 0)
				break;
		}
		if (any != (v == refusal::none))
			fail(spec, any ? "asked, but the front refuses it"
			               : "never asked, but the front takes it");
	}

	void check(const std::string &spec, bool question)
	{
		++specs;
		int8_t code = valio::detail::code_of(spec.c_str());
		parse(spec, code);
		show(spec, code);
		if (question)
			ask(spec, code);
	}
};

// The reason of each rule, and the edges of the room for a value's text,
// the same while compiling and at run time.
struct Reason {
	const char *spec;
	refusal show;
};

constexpr Reason reasons[] = {
        {"%lf%n\n", refusal::percent_n},
        {"%ln lu", refusal::percent_n},
        {"%hhnd", refusal::percent_n},
        {"%lf %lf\n", refusal::second},
        {"%lu %", refusal::second},
        {"%d%%%d", refusal::second},
        {"%*lf\n", refusal::star_width},
        {"%*.*f", refusal::star_width},
        {"%.*lf", refusal::star_precision},
        {"%1$d", refusal::position},
        {"%#d\n", refusal::alt},
        {"%#s", refusal::alt},
        {"%#c", refusal::alt},
        {"%010s", refusal::zero},
        {"%05c", refusal::zero},
        {"%.2c", refusal::char_precision},
        {"%1000d", refusal::width},
        {"%.1000lf", refusal::precision},
        {"lf%", refusal::no_letter},
        {"%%lf", refusal::no_directive},
        {"%x d", refusal::letter},
        {"%d kg", refusal::letter},
        {"%'d", refusal::letter},
        {"x", refusal::no_type},
        {"%d                                                              ", refusal::too_long},
        {"%d                                                             ", refusal::none},
        {"%639d", refusal::none},
        {"%640d", refusal::never_fits},
        {"%637d m", refusal::none},
        {"%638d m", refusal::never_fits},
        {"%.639hd", refusal::none},
        {"%.640hd", refusal::never_fits},
        {"%.480d", refusal::none},
        {"%.481d", refusal::never_fits},
        {"%0480d", refusal::none},
        {"%0480d m", refusal::never_fits},
        {"%+0480d", refusal::none},
        // The minus sign of -1 stands where 0 would have a grouped zero.
        {"%0478d mm", refusal::none},
        {"%0478u mm", refusal::never_fits},
        {"%0479d mm", refusal::never_fits},
        {"%+0478d mm", refusal::none},
        {"%639s", refusal::none},
        {"%640s", refusal::never_fits},
        {"%640c", refusal::none},
        {"%641c", refusal::never_fits},
        {"%-999c", refusal::none},
        {"%639lf", refusal::none},
        {"%640lf", refusal::never_fits},
        {"%630.999lf", refusal::none},
        {"%640le", refusal::never_fits},
        {"%.999le", refusal::none},
        {"%638.999le m", refusal::never_fits},
        {"%638.600le m", refusal::none},
        {"%630.999lg", refusal::none},
        {"%638.999lg m", refusal::none},
        {"%#638.999lg m", refusal::never_fits},
        {"%#638.600lg m", refusal::none},
        {"999lf", refusal::none},
        {"999d", refusal::never_fits},
};

// On a copy in the evaluation's own frame, as the front evaluates it.
constexpr refusal front_show(const char *t)
{
	char s[80] = {};
	for (size_t i = 0; t[i] && i + 1 < sizeof s; ++i)
		s[i] = t[i];
	int8_t code = valio::detail::code_of(s);
	return code < 0 ? refusal::no_type : valio::detail::show_refusal(s, code);
}

template <size_t... I> constexpr bool all_reasons(std::index_sequence<I...>)
{
	return ((front_show(reasons[I].spec) == reasons[I].show) && ...);
}
static_assert(all_reasons(std::make_index_sequence<std::size(reasons)>()));

TEST(Verdict, Reasons)
{
	Verdicts v;
	for (const Reason &r : reasons) {
		SCOPED_TRACE(r.spec);
		EXPECT_EQ(show_verdict(r.spec), r.show);
		v.check(r.spec, true);
	}
	EXPECT_EQ(v.failures, 0U);
}

// Every combination of the parts of a directive, under several texts
// around it.
TEST(Verdict, GeneratedTable)
{
	const char *const around[][3] = {
	        {"%", "", ""},
	        {"%", "l", "\n"},
	        {"", "", ""},
	        {"a b %", "h", " m"},
	        {"%%%", "L", "%%"},
	        {"%", "hh", " %d"},
	        {"%", "", "%n"},
	        {"x%%y %", "l", " %"},
	        {"%%", "", ""},
	        {"%", "", " kg\n"},
	        {"%", "j", "%%\n"},
	        {"", "l", " of length"},
	        {"%", "hl", "%"},
	        {"%", "", " mm"},
	        {"unit %", "", " runs on for forty-odd characters"},
	};
	const char *const flags[] = {"", "-", "+", " ", "#", "0", "-0", "+ ", "#0", "0-", "-+ #0"};
	const char *const widths[] = {"",    "1",   "7",   "12",  "99",   "478", "480",
	                              "600", "637", "639", "640", "1000", "*",   "1$"};
	const char *const precs[] = {"",     ".",    ".0",   ".3",   ".19",   ".20", ".600",
	                             ".634", ".639", ".700", ".999", ".1000", ".*"};
	const char *const letters[] = {"d", "i", "u", "c", "s", "e", "E", "f", "F",
	                               "g", "G", "n", "x", "%", "",  "'", "p"};
	Verdicts v;
	size_t k = 0;
	for (const auto &a : around)
		for (const char *f : flags)
			for (const char *w : widths)
				for (const char *p : precs)
					for (const char *l : letters) {
						std::string spec = std::string(a[0]) + f + w + p +
						                   a[1] + l + a[2];
						v.check(spec, ++k % 13 == 0);
					}
	EXPECT_EQ(v.failures, 0U);
	EXPECT_GT(v.specs, 300000U);
}

// Random texts of the characters that matter, and of any byte.
TEST(Verdict, Random)
{
	std::mt19937 rng(18);
	const char alphabet[] = "%%%-+ #0123456789.*$hlLdiucseEfFgGnx m\n";
	Verdicts v;
	for (int i = 0; i < 100000; ++i) {
		size_t n = 1 + rng() % 70;
		std::string spec;
		for (size_t j = 0; j < n; ++j)
			spec += i % 4 ? alphabet[rng() % (sizeof alphabet - 1)]
			              : static_cast<char>(1 + rng() % 255);
		v.check(spec, i % 5 == 0);
	}
	EXPECT_EQ(v.failures, 0U);
}

// Every suffix of every file of the fuzz corpora, up to its first NUL:
// whatever part of an input the targets take for the specification.
TEST(Verdict, FuzzCorpora)
{
	Verdicts v;
	size_t files = 0;
	for (const auto &e : std::filesystem::recursive_directory_iterator(VALIO_CORPUS)) {
		if (!e.is_regular_file())
			continue;
		++files;
		std::ifstream in(e.path(), std::ios::binary);
		std::string bytes((std::istreambuf_iterator<char>(in)),
		                  std::istreambuf_iterator<char>());
		for (size_t i = 0; i < bytes.size(); ++i)
			v.check(std::string(bytes.c_str() + i), true);
	}
	EXPECT_GT(files, 50U);
	EXPECT_EQ(v.failures, 0U);
}

} // namespace
