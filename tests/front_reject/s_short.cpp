// A text array too short for the longest line.
// expect: {"s"}
// expect: code<1>
// expect: {"char[40] or longer"}
// expect: given<char [10]>
#include "valio/valio.hpp"

void f()
{
	char name[10] = "";
	valio::ask<"s">("Name", name, 0);
}
