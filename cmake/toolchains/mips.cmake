# SPDX-License-Identifier: MIT
# 32-bit MIPS, big-endian, Linux: long double is double, and 64-bit atomics
# come from libatomic.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(VALIO_TRIPLE mips-linux-gnu)
set(VALIO_QEMU qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
