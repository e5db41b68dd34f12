# SPDX-License-Identifier: MIT
# Compiles the locales that the locale tests take, into a folder of the build
# tree, so that no locale needs to be installed on the machine.
#
#   cmake -DLOCALEDEF=localedef -DDIR=folder [-DORDER=--big-endian] -P locales.cmake
#
# ORDER is the byte order of the target's C library (localedef's
# --big-endian or --little-endian); by default that of this machine.
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY ${DIR})
# The byte order they were compiled for; another one compiles them anew.
set(stamp ${DIR}/byte-order)
set(order "${ORDER}")
set(was "unknown")
if(EXISTS ${stamp})
	file(READ ${stamp} was)
endif()
if(NOT was STREQUAL order)
	file(REMOVE_RECURSE ${DIR}/de_DE.UTF-8 ${DIR}/ps_AF.UTF-8)
endif()
file(WRITE ${stamp} "${order}")
# A decimal comma with "." between thousands, and a decimal point of two
# bytes in UTF-8 (ARABIC DECIMAL SEPARATOR).
foreach(source de_DE ps_AF)
	# Compiled once per build tree and byte order: the sources do not change.
	if(EXISTS ${DIR}/${source}.UTF-8/LC_NUMERIC)
		continue()
	endif()
	execute_process(COMMAND ${LOCALEDEF} ${ORDER} -i ${source} -f UTF-8 ${DIR}/${source}.UTF-8
		RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
	# localedef exits with 1 when it has only warned.
	if(rc GREATER 1 OR NOT EXISTS ${DIR}/${source}.UTF-8/LC_NUMERIC)
		message(FATAL_ERROR "localedef could not compile ${source}.UTF-8 (status ${rc}):\n${out}")
	endif()
endforeach()
