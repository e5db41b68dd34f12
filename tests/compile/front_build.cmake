# Builds sources against the typed front and checks the compiler's verdict.
#
#   cmake -DCXX=compiler -DINCLUDE=dir -DSOURCE=file -DMODE=accept|refuse|old -P front_build.cmake
#   cmake -DCXX=compiler -DINCLUDE=dir -DSOURCE=file -DOBJDUMP=objdump -DNM=nm -DWORK=dir
#         -DMODE=same -P front_build.cmake
#
# accept: the source compiles without a warning, with and without
#         -fno-delete-null-pointer-checks.
# refuse: the compiler stops with exactly one error, a failed static assertion,
#         and its output holds every text of the source's "// expect: " lines,
#         and of its "// expect gcc: " or "// expect clang: " lines as the
#         compiler is g++ or clang.  A "// reason: " line gives the reason that
#         the error must name, as each compiler shows the label
#         valio::detail::why: g++ the text, clang its characters one by one.
# old:    the source compiled as C++17 stops with exactly one error, which
#         names C++20 and the valio::typed target.
# same:   the source compiled as it is and with FRONT defined gives the same
#         instructions at -O2, with and without exceptions.  Checked on x86-64:
#         - g++ 12: the two object files disassemble alike.
#         - clang 14: the objects differ in one way only.  Clang 14 does not
#           mark a template parameter object (the front's specification text)
#           as local to the program, so its address is loaded from the GOT
#           (mov) where the C call's string literal is addressed directly
#           (lea).  The linker rewrites that load into the same lea, so under
#           clang the code of the linked programs is compared instead, with the
#           data's addresses (which differ) left out.  The kit's routines are
#           empty stand-ins there, made from the object's undefined names.
cmake_minimum_required(VERSION 3.25)

set(flags -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${INCLUDE})
execute_process(COMMAND ${CXX} --version OUTPUT_VARIABLE version)
if(version MATCHES "clang")
	set(kind clang)
else()
	set(kind gcc)
endif()

# The disassembly of an object or a program (by GNU or LLVM objdump).
function(code_of file out)
	execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${file}
		RESULT_VARIABLE rc OUTPUT_VARIABLE dis ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "objdump failed:\n${err}")
	endif()
	# Drop the header that names the file.
	string(FIND "${dis}" "Disassembly of section" at)
	if(at EQUAL -1)
		message(FATAL_ERROR "objdump shows no code in ${file}:\n${dis}")
	endif()
	string(SUBSTRING "${dis}" ${at} -1 dis)
	set(${out} "${dis}" PARENT_SCOPE)
endfunction()

# The code of calls() in a program linked from the object, a main that calls
# it and empty stand-ins for the object's undefined names; without the
# addresses, which move with the data and the code around it.
function(link_calls obj eh out)
	execute_process(COMMAND ${NM} -u ${obj} RESULT_VARIABLE rc OUTPUT_VARIABLE undefined
		ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "nm failed:\n${err}")
	endif()
	string(REGEX MATCHALL "U [A-Za-z_][A-Za-z0-9_]*" undefined "${undefined}")
	set(stubs "void calls();\nint main()\n{\n\tcalls();\n}\n")
	foreach(name IN LISTS undefined)
		string(REPLACE "U " "" name "${name}")
		string(APPEND stubs "extern \"C\" void ${name}() {}\n")
	endforeach()
	file(WRITE ${obj}.main.cpp "${stubs}")
	execute_process(COMMAND ${CXX} ${flags} -O2 ${eh} ${obj} ${obj}.main.cpp -o ${obj}.prog
		RESULT_VARIABLE rc ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${obj} does not link:\n${err}")
	endif()
	code_of(${obj}.prog dis)
	# Only calls() itself, from its label to the next blank line.
	string(REGEX MATCH "<_Z5callsv>:\n[^\n]*(\n[^\n]+)*" dis "${dis}")
	if(NOT dis MATCHES "\n.*\n.*\n")
		message(FATAL_ERROR "no code of calls() in ${obj}.prog")
	endif()
	# Each instruction without its address, data addresses without their
	# offset from the instruction, targets by their name alone.
	string(REGEX REPLACE "\n *[0-9a-f]+:[ \t]*" "\n" dis "${dis}")
	string(REGEX REPLACE "-?(0x[0-9a-f]+|[0-9]+)\\(%rip\\)" "(%rip)" dis "${dis}")
	string(REGEX REPLACE "[ \t]*#[^\n]*" "" dis "${dis}")
	string(REGEX REPLACE "(0x)?[0-9a-f]+ <" "<" dis "${dis}")
	set(${out} "${dis}" PARENT_SCOPE)
endfunction()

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

if(MODE STREQUAL "same")
	file(MAKE_DIRECTORY ${WORK})
	# With exceptions, as most callers build, and without, as divplate does.
	foreach(eh -fexceptions -fno-exceptions)
		foreach(variant c front)
			set(defs)
			if(variant STREQUAL "front")
				set(defs -DFRONT)
			endif()
			set(obj ${WORK}/${variant}${eh}.o)
			execute_process(COMMAND ${CXX} ${flags} -O2 ${eh} ${defs} -c ${SOURCE} -o ${obj}
				RESULT_VARIABLE rc ERROR_VARIABLE err)
			if(NOT rc EQUAL 0)
				message(FATAL_ERROR "${variant} ${eh} does not compile:\n${err}")
			endif()
			if(kind STREQUAL "clang")
				link_calls(${obj} ${eh} code)
			else()
				code_of(${obj} code)
			endif()
			set(${variant} "${code}")
		endforeach()
		if(NOT c STREQUAL front)
			message(FATAL_ERROR "the front adds instructions (${kind}, ${eh}).\n"
				"C interface:\n${c}\nfront:\n${front}")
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
file(STRINGS ${SOURCE} reasons REGEX "^// reason: ")
if(NOT expects AND NOT reasons)
	message(FATAL_ERROR "${SOURCE} has no // expect: or // reason: lines")
endif()
set(wanted)
foreach(line IN LISTS expects)
	string(REGEX REPLACE "^// expect( ${kind})?: " "" text "${line}")
	list(APPEND wanted "${text}")
endforeach()
foreach(line IN LISTS reasons)
	string(REGEX REPLACE "^// reason: " "" text "${line}")
	if(text MATCHES "['\\\"]")
		message(FATAL_ERROR "${SOURCE}: a reason is plain text, without quotes or backslashes")
	endif()
	string(LENGTH "${text}" n)
	if(kind STREQUAL "gcc")
		math(EXPR size "${n} + 1")
		list(APPEND wanted "why<valio::detail::name<${size}>{\"${text}\"}>")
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
		list(APPEND wanted "why<${spelled}>")
	endif()
endforeach()
foreach(text IN LISTS wanted)
	string(FIND "${err}" "${text}" at)
	if(at EQUAL -1)
		message(FATAL_ERROR "${SOURCE}: the diagnostic lacks ${text}:\n${err}")
	endif()
endforeach()
