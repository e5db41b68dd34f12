// The stream form of show is checked as show is.
// expect: code<1>
// expect gcc: {"s\012"}
// expect clang: specification<'s', '\n'>
// expect gcc: given<char [8]>
// expect clang: given<char[8]>
#include <stdio.h>

#include "valio/valio.hpp"

int f()
{
	char name[8] = "";
	return valio::fshow<"s\n">(stderr, "name", name);
}
