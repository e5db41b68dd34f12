# SPDX-License-Identifier: MIT
# Compiles header_standards.c, which calls every routine of valio.h, as each
# C standard from C89 and as each C++ standard from C++98, with warnings as
# errors and the standard's own rules enforced: the header serves a caller
# of any of them.
#
#   cmake -DCC=compiler -DCXX=compiler -DINCLUDE=dir -DSOURCE=file -P header_standards.cmake
cmake_minimum_required(VERSION 3.25)

set(flags -Wall -Wextra -Wpedantic -pedantic-errors -Werror -fsyntax-only -I${INCLUDE})
set(failed)
foreach(std c89 c99 c11 c17 c2x)
	execute_process(COMMAND ${CC} -x c -std=${std} ${flags} ${SOURCE}
		RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		list(APPEND failed "${std}:\n${out}${err}")
	endif()
endforeach()
# C++23 is c++2b to g++ 12 and clang 14.
foreach(std c++98 c++11 c++14 c++17 c++20 c++2b)
	execute_process(COMMAND ${CXX} -x c++ -std=${std} ${flags} ${SOURCE}
		RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		list(APPEND failed "${std}:\n${out}${err}")
	endif()
endforeach()
if(failed)
	string(REPLACE ";" "\n" failed "${failed}")
	message(FATAL_ERROR "valio.h does not serve a program of\n${failed}")
endif()
