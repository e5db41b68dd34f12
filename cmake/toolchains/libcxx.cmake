# SPDX-License-Identifier: MIT
# This machine with clang 14 and LLVM's C++ library, libc++, in place of
# libstdc++.  Debian ships GoogleTest compiled against libstdc++ only, so
# the tests compile it from its sources with this file, as for a cross
# build (cmake/googletest-cross.cmake).
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -stdlib=libc++)
set(VALIO_GTEST_FROM_SOURCE ON)
