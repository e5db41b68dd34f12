# SPDX-License-Identifier: MIT
# 64-bit Windows with mingw-w64 (the posix thread model), run under wine.
# Linked statically, so that no DLL of the compiler has to be found.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine with a prefix of the build tree's own, made on its first use.
find_program(VALIO_WINE_PATH wine REQUIRED)
find_program(VALIO_WINESERVER_PATH wineserver REQUIRED)
find_program(VALIO_SH_PATH sh REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VALIO_SH_PATH} ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine
	${VALIO_WINE_PATH} ${VALIO_WINESERVER_PATH})
