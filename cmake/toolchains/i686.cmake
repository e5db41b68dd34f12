# SPDX-License-Identifier: MIT
# 32-bit x86, Linux, with the compiler's default floating point: the x87
# unit, whose registers carry 64-bit significands.
#
# The programs run natively on a 64-bit x86 kernel, with the target's own
# loader and C library from /usr/i686-linux-gnu (qemu-i386 cannot run the
# tests that fork and exec).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VALIO_TRIPLE i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
set(VALIO_I686_RUN "-Wl,--dynamic-linker=/usr/i686-linux-gnu/lib/ld-linux.so.2 -Wl,-rpath=/usr/i686-linux-gnu/lib")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${VALIO_I686_RUN})
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath=/usr/i686-linux-gnu/lib")
