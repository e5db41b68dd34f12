/* SPDX-License-Identifier: MIT */
// Shows a number through vpr() as the specification's type, and gives what
// was written.
#ifndef TESTS_SHOW_H
#define TESTS_SHOW_H

#include <string>

#include "console.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "value.h"

// The number is stored as the type the specification names (see tv::put:
// give float rows as float literals, so the float is the nearest one).
inline std::string show(const char *name, double v, const char *spec)
{
	tv::Value value(valio::detail::code_of(spec), v);
	return Console::capture([&] { vpr(name, value.b, spec); });
}

inline std::string show(double v, const char *spec)
{
	return show("", v, spec);
}

// The widest double in fixed notation, with its separators.
const char dbl_max[] =
        "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,"
        "803,157,260,780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,"
        "326,889,464,182,768,467,546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,"
        "328,944,075,868,508,455,133,942,304,583,236,903,222,948,165,808,559,332,123,348,274,"
        "797,826,204,144,723,168,738,177,180,919,299,881,250,404,026,184,124,858,368";

#endif
