# SPDX-License-Identifier: MIT
# 64-bit RISC-V, Linux: long double of 128 bits (IEEE quadruple, in
# software); the float conversions give the canonical NaN.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(VALIO_TRIPLE riscv64-linux-gnu)
set(VALIO_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
