# SPDX-License-Identifier: MIT
# GoogleTest for a cross build, or for one with another C++ library than
# libstdc++ (cmake/toolchains/libcxx.cmake): Debian ships it compiled for the
# build machine and libstdc++ only, so it is compiled here from its sources (Debian package
# googletest, /usr/src/googletest) with the same toolchain file, once per
# build tree, and found from there.
set(VALIO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for a cross build")
set(gtest_root ${CMAKE_BINARY_DIR}/googletest)
set(gtest_config ${gtest_root}/install/lib/cmake/GTest/GTestConfig.cmake)
if(NOT EXISTS ${gtest_config})
	if(NOT EXISTS ${VALIO_GTEST_SOURCE}/CMakeLists.txt)
		message(FATAL_ERROR "A cross build of the tests compiles GoogleTest from its sources: "
			"install the Debian package googletest, or set VALIO_GTEST_SOURCE.")
	endif()
	message(STATUS "Compiling GoogleTest for ${CMAKE_SYSTEM_PROCESSOR} (${CMAKE_SYSTEM_NAME})")
	# A toolchain file named relative to the build or the source tree.
	set(toolchain ${CMAKE_TOOLCHAIN_FILE})
	foreach(base ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
		if(NOT IS_ABSOLUTE ${toolchain} AND EXISTS ${base}/${toolchain})
			set(toolchain ${base}/${toolchain})
		endif()
	endforeach()
	cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
	if(cores GREATER 4)
		set(cores 4)
	endif()
	execute_process(COMMAND ${CMAKE_COMMAND} -S ${VALIO_GTEST_SOURCE} -B ${gtest_root}/build
			-G ${CMAKE_GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${toolchain}
			-DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
			-DCMAKE_INSTALL_PREFIX=${gtest_root}/install -DCMAKE_INSTALL_LIBDIR=lib
		RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
	if(rc EQUAL 0)
		execute_process(COMMAND ${CMAKE_COMMAND} --build ${gtest_root}/build --target install
				--parallel ${cores}
			RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
	endif()
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "GoogleTest could not be compiled for the target:\n${out}")
	endif()
endif()
set(GTest_DIR ${gtest_root}/install/lib/cmake/GTest CACHE PATH "GoogleTest compiled for the target" FORCE)
