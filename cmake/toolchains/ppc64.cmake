# SPDX-License-Identifier: MIT
# 64-bit POWER, big-endian, Linux: long double is IBM's double-double.
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(VALIO_TRIPLE powerpc64-linux-gnu)
set(VALIO_QEMU qemu-ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
