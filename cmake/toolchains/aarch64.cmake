# SPDX-License-Identifier: MIT
# 64-bit Arm, Linux: long double of 128 bits (IEEE quadruple, in software).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VALIO_TRIPLE aarch64-linux-gnu)
set(VALIO_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
