# SPDX-License-Identifier: MIT
# Builds sources against the typed front and checks the compiler's verdict.
#
#   cmake -DCXX=compiler -DINCLUDE=dir -DSOURCE=file -DMODE=accept|refuse|old -P front_build.cmake
#   cmake -DCXX=compiler -DINCLUDE=dir -DSOURCE=file -DOBJDUMP=objdump -DNM=nm -DWORK=dir
#         -DMODE=entry -P front_build.cmake
#
# accept: the source compiles without a warning, with and without
#         -fno-delete-null-pointer-checks.
# refuse: the compiler stops with exactly one error, a failed static assertion,
#         and its output holds every text of the source's "// expect: " lines,
#         and of its "// expect gcc: " or "// expect clang: " lines as the
#         compiler is g++ or clang.  A "// reason: " line gives the reason that
#         the error must name, as each compiler shows the label
#         valio::detail::why: g++ the text, clang its characters one by one;
#         a "// letters: " line the letters that decided the code, in the
#         label valio::detail::letters.
# old:    the source compiled as C++17 stops with exactly one error, which
#         names C++20 and the valio::typed target.
# entry:  the source's function calls() of front calls, compiled at -O2 with
#         and without exceptions, holds nothing of the specifications that
#         could read them at run time (checked on x86-64):
#         - its object needs no name but the kit's entry valio_front and the
#           C library's streams: no C call of the kit, which would classify
#           and parse a specification's text;
#         - calls() calls valio_front once for each front call of the source,
#           and nothing else, and jumps nowhere, so no loop runs over a text;
#         - the form of each specification of the source is an object of its
#           own in read-only data, built while compiling;
#         and its function written() of plain integers into a buffer without
#         a name (format<"ld">(buf, sizeof buf, "", n)) calls nothing, not
#         even by a jump: the front writes each line in place, and leaves
#         no form of their specifications in the program.
cmake_minimum_required(VERSION 3.25)

set(flags -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${INCLUDE})
execute_process(COMMAND ${CXX} --version OUTPUT_VARIABLE version)
if(version MATCHES "clang")
	set(kind clang)
else()
	set(kind gcc)
endif()

if(MODE STREQUAL "old")
	execute_process(COMMAND ${CXX} -std=c++17 -Wall -Wextra -Wpedantic -I${INCLUDE} -fsyntax-only
		-x c++ ${SOURCE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
	set(err "${out}${err}")
	string(REGEX MATCHALL "error:" errors "${err}")
	list(LENGTH errors n)
	if(rc EQUAL 0 OR NOT n EQUAL 1 OR NOT err MATCHES "C\\+\\+20" OR NOT err MATCHES "valio::typed")
		message(FATAL_ERROR "${SOURCE} as C++17: expected one error naming C++20 and "
			"valio::typed, got:\n${err}")
	endif()
	return()
endif()

if(MODE STREQUAL "entry")
	file(MAKE_DIRECTORY ${WORK})
	# The calls of the source and their distinct specifications.
	file(STRINGS ${SOURCE} lines REGEX "^\tvalio::[a-z]+<\"")
	list(LENGTH lines calls)
	set(specs)
	foreach(line IN LISTS lines)
		string(REGEX MATCH "<\"[^\"]*\">" spec "${line}")
		list(APPEND specs "${spec}")
	endforeach()
	list(REMOVE_DUPLICATES specs)
	list(LENGTH specs forms)
	if(calls LESS 1)
		message(FATAL_ERROR "${SOURCE} holds no front call")
	endif()
	# With exceptions, as most callers build, and without, as divplate does.
	foreach(eh -fexceptions -fno-exceptions)
		set(obj ${WORK}/front${eh}.o)
		execute_process(COMMAND ${CXX} ${flags} -O2 ${eh} -c ${SOURCE} -o ${obj}
			RESULT_VARIABLE rc ERROR_VARIABLE err)
		if(NOT rc EQUAL 0)
			message(FATAL_ERROR "${SOURCE} ${eh} does not compile:\n${err}")
		endif()
		execute_process(COMMAND ${NM} -u ${obj} RESULT_VARIABLE rc OUTPUT_VARIABLE undefined
			ERROR_VARIABLE err)
		if(NOT rc EQUAL 0)
			message(FATAL_ERROR "nm failed:\n${err}")
		endif()
		string(REGEX MATCHALL "U [A-Za-z_][A-Za-z0-9_]*" undefined "${undefined}")
		list(TRANSFORM undefined REPLACE "^U " "")
		list(SORT undefined)
		if(NOT undefined STREQUAL "stderr;stdin;stdout;valio_front")
			message(FATAL_ERROR "${eh}: the front's calls need ${undefined}, "
				"where only valio_front and the streams are wanted")
		endif()
		# calls() alone, from its label to the next blank line, with the
		# relocations that name each call's target.
		execute_process(COMMAND ${OBJDUMP} -dr --no-show-raw-insn ${obj}
			RESULT_VARIABLE rc OUTPUT_VARIABLE dis ERROR_VARIABLE err)
		if(NOT rc EQUAL 0)
			message(FATAL_ERROR "objdump failed:\n${err}")
		endif()
		string(REGEX MATCH "<_Z5callsv>:\n[^\n]*(\n[^\n]+)*" code "${dis}")
		if(NOT code MATCHES "\n.*\n.*\n")
			message(FATAL_ERROR "no code of calls() in ${obj}:\n${dis}")
		endif()
		string(REGEX MATCHALL "\tcallq?[ \t]" called "${code}")
		list(LENGTH called n)
		string(REGEX MATCHALL "R_X86_64_PLT32[ \t]+valio_front-0x4" entries "${code}")
		list(LENGTH entries k)
		if(NOT n EQUAL calls OR NOT k EQUAL calls)
			message(FATAL_ERROR "${eh}: ${calls} front calls must make ${calls} calls of "
				"valio_front and no other, not ${n} calls, ${k} of them of valio_front:\n${code}")
		endif()
		if(code MATCHES "\tj[a-z]*[ \t]")
			message(FATAL_ERROR "${eh}: calls() jumps, where it must run straight:\n${code}")
		endif()
		string(REGEX MATCH "<_Z7writtenv>:\n[^\n]*(\n[^\n]+)*" plain "${dis}")
		if(NOT plain MATCHES "\n.*\n.*\n")
			message(FATAL_ERROR "no code of written() in ${obj}:\n${dis}")
		endif()
		if(plain MATCHES "\tcallq?[ \t]" OR plain MATCHES "R_X86_64_PLT32")
			message(FATAL_ERROR "${eh}: written() calls out, where the front writes "
				"plain integers in place:\n${plain}")
		endif()
		# The forms: objects of valio::detail::form_for in read-only data.
		execute_process(COMMAND ${OBJDUMP} -t ${obj} RESULT_VARIABLE rc OUTPUT_VARIABLE symbols
			ERROR_VARIABLE err)
		string(REGEX MATCHALL "[^\n]*_ZN5valio6detail8form_for[^\n]*" held "${symbols}")
		set(in_data)
		foreach(line IN LISTS held)
			if(line MATCHES " O \\.rodata[^ \t]*[ \t]")
				list(APPEND in_data "${line}")
			endif()
		endforeach()
		list(LENGTH held h)
		list(LENGTH in_data r)
		if(NOT h EQUAL forms OR NOT r EQUAL forms)
			message(FATAL_ERROR "${eh}: ${forms} specifications must have ${forms} forms in "
				"read-only data, not ${h} forms, ${r} of them read-only:\n${symbols}")
		endif()
	endforeach()
	return()
endif()

execute_process(COMMAND ${CXX} ${flags} -fsyntax-only ${SOURCE}
	RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(err "${out}${err}")

if(MODE STREQUAL "accept")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${SOURCE} must compile:\n${err}")
	endif()
	# Also where null pointer checks are kept, as under -fsanitize=null.
	execute_process(COMMAND ${CXX} ${flags} -fno-delete-null-pointer-checks -fsyntax-only ${SOURCE}
		RESULT_VARIABLE rc ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${SOURCE} must compile with -fno-delete-null-pointer-checks:\n${err}")
	endif()
	return()
endif()

if(rc EQUAL 0)
	message(FATAL_ERROR "${SOURCE} compiled, but the front must refuse it")
endif()
string(REGEX MATCHALL "error:" errors "${err}")
list(LENGTH errors n)
# g++: "static assertion failed: valio: ...";
# clang: "static_assert failed due to requirement '...' "valio: ..."".
if(NOT n EQUAL 1 OR NOT err MATCHES "(static assertion failed: |static_assert failed [^\n]*\")valio: ")
	message(FATAL_ERROR "${SOURCE}: expected one failed assertion of the front, got:\n${err}")
endif()
file(STRINGS ${SOURCE} expects REGEX "^// expect( ${kind})?: ")
file(STRINGS ${SOURCE} reasons REGEX "^// (reason|letters): ")
if(NOT expects AND NOT reasons)
	message(FATAL_ERROR "${SOURCE} has no // expect: or // reason: lines")
endif()
set(wanted)
foreach(line IN LISTS expects)
	string(REGEX REPLACE "^// expect( ${kind})?: " "" text "${line}")
	list(APPEND wanted "${text}")
endforeach()
foreach(line IN LISTS reasons)
	string(REGEX MATCH "^// (reason|letters): " head "${line}")
	set(label why)
	if(head MATCHES "letters")
		set(label letters)
	endif()
	string(REGEX REPLACE "^// (reason|letters): " "" text "${line}")
	if(text MATCHES "['\\\"]")
		message(FATAL_ERROR "${SOURCE}: a reason is plain text, without quotes or backslashes")
	endif()
	string(LENGTH "${text}" n)
	if(kind STREQUAL "gcc")
		math(EXPR size "${n} + 1")
		list(APPEND wanted "${label}<valio::detail::name<${size}>{\"${text}\"}>")
	else()
		set(spelled)
		math(EXPR last "${n} - 1")
		foreach(i RANGE ${last})
			string(SUBSTRING "${text}" ${i} 1 c)
			if(spelled)
				string(APPEND spelled ", ")
			endif()
			string(APPEND spelled "'${c}'")
		endforeach()
		list(APPEND wanted "${label}<${spelled}>")
	endif()
endforeach()
foreach(text IN LISTS wanted)
	string(FIND "${err}" "${text}" at)
	if(at EQUAL -1)
		message(FATAL_ERROR "${SOURCE}: the diagnostic lacks ${text}:\n${err}")
	endif()
endforeach()
