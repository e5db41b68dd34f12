# SPDX-License-Identifier: MIT
# Shared part of the toolchain files for the Linux targets: the compilers of
# the Debian cross packages (g++-<triple>), the target's libraries under
# /usr/<triple>, and qemu-user in front of every program the build runs.
#
# The including file sets VALIO_TRIPLE, and VALIO_QEMU (the qemu-user program)
# unless the target runs natively on this machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VALIO_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VALIO_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${VALIO_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(VALIO_QEMU)
	# An absolute path, so that a test can also start a program of the
	# project through it with execve.
	find_program(VALIO_QEMU_PATH ${VALIO_QEMU} REQUIRED)
	set(CMAKE_CROSSCOMPILING_EMULATOR ${VALIO_QEMU_PATH} -L /usr/${VALIO_TRIPLE})
	# A variable that only the program is to see (LD_PRELOAD, which would
	# act on qemu itself) goes through this one of qemu's.
	set(VALIO_EMULATOR_ENV QEMU_SET_ENV)
endif()
