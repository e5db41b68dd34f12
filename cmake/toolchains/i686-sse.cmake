# SPDX-License-Identifier: MIT
# 32-bit x86, Linux, with floating point in the SSE registers: every double
# and float operation rounds to its type, as on 64-bit x86.
include(${CMAKE_CURRENT_LIST_DIR}/i686.cmake)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
