// SPDX-License-Identifier: MIT
// A question cannot fill a view.
// expect: code<1>
// reason: the variable is not of the type the code wants
#include <string_view>

#include "valio/valio.hpp"

void f(std::string_view &v)
{
	valio::ask<"s">("t", v, 0);
}
