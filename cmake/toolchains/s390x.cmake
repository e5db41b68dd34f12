# SPDX-License-Identifier: MIT
# IBM Z, Linux: big-endian, long double of 128 bits.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VALIO_TRIPLE s390x-linux-gnu)
set(VALIO_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
