// SPDX-License-Identifier: MIT
// A question cannot fill a constant string.
// expect: code<1>
// reason: the variable is not of the type the code wants
#include <stdio.h>

#include <string>

#include "valio/valio.hpp"

int f(const std::string &t)
{
	return valio::fask<"s">(stdin, stdout, "t", t, 0);
}
