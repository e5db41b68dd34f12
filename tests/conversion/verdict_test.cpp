// SPDX-License-Identifier: MIT
// One verdict on a specification, while compiling and at run time.  The
// typed front refuses a call exactly when the kit would refuse it whatever
// the value: the shared rules (read_directive) against the golden data of
// the parser the kit had before them, the front's verdict against what vfmt() and vfin() do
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

#include "conversion/conversion.h"
#include "digits/buffer.h"
#include "digits/ieee.h"
#include "digits/tens.h"
#include "digits/text_to_real.h"
#include "golden.h"
#include "read/read.h"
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

// The kit's parse of a specification as one line of the golden data: "0"
// where it refuses, else "1", the lengths of the literal text before the
// directive and up to the text after it, the conversion letter, the flags
// (fewest decimals, "-", "+", " ", "0", "#"), whether a precision is
// written, the width and the precision.
std::string parsed(const char *s, int8_t code)
{
	valio::directive d{};
	if (!valio::parse_directive(s, code, &d))
		return "0";
	char t[96];
	snprintf(t, sizeof t, "1 %zu %zu %c %d%d%d%d%d%d %d %u %u", d.pre, d.post,
	         d.conv ? d.conv : '0', d.fewest, d.left, d.plus, d.space, d.zero, d.alt, d.hasprec,
	         static_cast<unsigned>(d.width), static_cast<unsigned>(d.prec));
	return t;
}

// The golden data of the parse, written by the parser the kit had before
// its rules became one constant expression shared with the typed front.
std::string golden_path(const char *part)
{
	return std::string(VALIO_GOLDEN) + "/directives_" + part + ".txt";
}

struct Verdicts {
	size_t specs = 0, shown = 0, asked = 0, failures = 0;
	FILE *in = fopen("/dev/null", "r");
	FILE *out = fopen("/dev/null", "w");
	// The golden data of the parse, one line for each check() in turn
	// (none for the fuzz corpora, whose own golden data names each
	// specification).
	FILE *golden = nullptr;
	bool ended = false;
	std::string line;

	explicit Verdicts(const char *part = nullptr)
	{
		if (!part)
			return;
		golden = fopen(golden_path(part).c_str(), "rb");
		if (!golden)
			ADD_FAILURE() << "cannot read the golden data " << golden_path(part);
	}

	~Verdicts()
	{
		fclose(in);
		fclose(out);
		if (golden) {
			EXPECT_FALSE(golden::next_line(golden, line))
			        << "the golden data holds more lines than the " << specs
			        << " specifications";
			fclose(golden);
		}
	}

	void fail(const std::string &spec, const std::string &what)
	{
		if (++failures <= 20)
			ADD_FAILURE() << what << " for \"" << testing::PrintToString(spec) << '"';
	}

	// The shared parse against the golden data, field for field.
	void parse(const std::string &spec, int8_t code)
	{
		if (!golden || ended)
			return;
		if (!golden::next_line(golden, line)) {
			ended = true;
			return fail(spec, "the golden data ends before this specification");
		}
		std::string got = parsed(spec.c_str(), code);
		if (got != line)
			fail(spec, "the parse gives " + got + " where the golden data has " + line);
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
	Verdicts v("reasons");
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
	Verdicts v("table");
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
	Verdicts v("random");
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

// The parse of every such suffix of the corpora as they were when the
// golden data was written: each line the specification (escaped, golden.h)
// and the parse.
TEST(Verdict, FuzzCorporaParse)
{
	FILE *f = fopen(golden_path("corpus").c_str(), "rb");
	ASSERT_NE(f, nullptr) << golden_path("corpus");
	std::string line;
	size_t lines = 0, failures = 0;
	while (golden::next_line(f, line)) {
		++lines;
		size_t tab = line.find('\t');
		ASSERT_NE(tab, std::string::npos) << "line " << lines << " of the golden data";
		std::string spec = golden::unescaped(line.substr(0, tab));
		std::string got = parsed(spec.c_str(), valio::detail::code_of(spec.c_str()));
		if (got != line.substr(tab + 1) && ++failures <= 20)
			ADD_FAILURE() << "line " << lines << ": the parse gives " << got
			              << " where the golden data has " << line.substr(tab + 1)
			              << " for \"" << testing::PrintToString(spec) << '"';
	}
	fclose(f);
	EXPECT_GT(lines, 1000U);
	EXPECT_EQ(failures, 0U);
}

} // namespace
