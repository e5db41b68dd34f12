# SPDX-License-Identifier: MIT
# Compiles checked_warn.c at several optimisation levels and checks the
# warnings of the checked calls: one on each line marked "warns", whose
# report shows that line with its specification, and none elsewhere.
#
#   cmake -DCC=compiler -DINCLUDE=dir -DSOURCE=file -P checked_build.cmake
cmake_minimum_required(VERSION 3.25)

# Semicolons would split CMake's lists: both texts get commas instead.
file(READ ${SOURCE} text)
string(REPLACE ";" "," text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(marked)
set(number 0)
foreach(line IN LISTS lines)
	math(EXPR number "${number} + 1")
	if(line MATCHES "/\\* warns: ")
		list(APPEND marked ${number})
	endif()
endforeach()
list(LENGTH marked want)
if(want EQUAL 0)
	message(FATAL_ERROR "${SOURCE} marks no line")
endif()

foreach(level -O0 -O2 -Os)
	execute_process(COMMAND ${CC} -std=c11 -Wall -Wextra -Wpedantic ${level} -I${INCLUDE}
		-fdiagnostics-color=never -c ${SOURCE} -o /dev/null
		RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
	set(err "${out}${err}")
	string(REPLACE ";" "," err "${err}")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${SOURCE} ${level} does not compile:\n${err}")
	endif()
	string(REGEX MATCHALL "[0-9]: warning: [^\n]*" warnings "${err}")
	list(LENGTH warnings got)
	if(NOT got EQUAL want)
		message(FATAL_ERROR "${level}: ${want} warnings expected, ${got} given:\n${err}")
	endif()
	foreach(w IN LISTS warnings)
		if(NOT w MATCHES "the specification's value type code does not fit")
			message(FATAL_ERROR "${level}: a warning that is not the kit's:\n${err}")
		endif()
	endforeach()
	foreach(n IN LISTS marked)
		# GCC reports the line in a note on the macro's expansion, Clang in
		# the warning itself; both then show the line with its specification.
		if(NOT err MATCHES "checked_warn.c:${n}:[0-9]+: (warning|note)")
			message(FATAL_ERROR "${level}: no warning for line ${n}:\n${err}")
		endif()
		math(EXPR i "${n} - 1")
		list(GET lines ${i} source)
		string(REGEX REPLACE "^[ \t]+" "" source "${source}")
		string(REGEX REPLACE "[ \t]+/\\*.*$" "" source "${source}")
		string(FIND "${err}" "${source}" at)
		if(at EQUAL -1)
			message(FATAL_ERROR "${level}: the report does not show ${source}:\n${err}")
		endif()
	endforeach()
endforeach()
