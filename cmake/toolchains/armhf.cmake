# SPDX-License-Identifier: MIT
# 32-bit Arm with hardware floating point, Linux: long double is double.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VALIO_TRIPLE arm-linux-gnueabihf)
set(VALIO_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
