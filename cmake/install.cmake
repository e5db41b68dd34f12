# SPDX-License-Identifier: MIT
# Installation: the program, the kit's library (static, or shared with
# BUILD_SHARED_LIBS=ON) and public headers, a CMake package (find_package(valio)
# gives valio::valio and the typed front valio::typed), a pkg-config file and
# the manual pages.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# A shared kit is found by the installed divplate through an RPATH relative
# to the program, so the installed tree runs where it lies, moved or not.
if(TARGET divplate)
	if(BUILD_SHARED_LIBS)
		file(RELATIVE_PATH valio_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
		set_target_properties(divplate PROPERTIES INSTALL_RPATH "$ORIGIN/${valio_bin_to_lib}")
	endif()
	install(TARGETS divplate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
	install(FILES ${PROJECT_SOURCE_DIR}/man/divplate.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(TARGETS valio valio_typed EXPORT valioTargets
	ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
	LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
	INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# Only the interface: the C header, the typed front and what the front needs
# while compiling (detail/, no interface of its own).
install(FILES ${PROJECT_SOURCE_DIR}/valio/valio.h ${PROJECT_SOURCE_DIR}/valio/valio.hpp
	DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/valio)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/valio/detail/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/valio/detail
	FILES_MATCHING PATTERN "*.h")

set(valio_cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/valio)
install(EXPORT valioTargets NAMESPACE valio:: FILE valioTargets.cmake
	DESTINATION ${valio_cmakedir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/valioConfig.cmake.in
	${PROJECT_BINARY_DIR}/valioConfig.cmake INSTALL_DESTINATION ${valio_cmakedir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/valioConfigVersion.cmake
	VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/valioConfig.cmake
	${PROJECT_BINARY_DIR}/valioConfigVersion.cmake DESTINATION ${valio_cmakedir})

# The pkg-config file finds its prefix from its own place, so the tree can be
# installed with --prefix or DESTDIR, or moved, and still be found.
set(valio_pcdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
	set(valio_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
	file(RELATIVE_PATH valio_up /x/${valio_pcdir} /x)
	string(REGEX REPLACE "/$" "" valio_up "${valio_up}")
	set(valio_pc_prefix "\${pcfiledir}/${valio_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
	if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
		set(valio_pc_${dir} "${CMAKE_INSTALL_${dir}}")
	else()
		set(valio_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
	endif()
endforeach()
# A program linked against the shared kit finds it at run time through the
# RPATH that pkg-config hands the linker.  The static kit is named by its
# file, with libm: a shared kit installed into the same prefix before it
# would otherwise be the one -lvalio links, without an RPATH to find it.
# Whichever build was installed last, its file describes what it links.
# A library directory that the linker searches itself (/usr/lib/<triplet>,
# as a system package installs it) is the run-time loader's too, and gets
# no RPATH.
if(BUILD_SHARED_LIBS)
	if(CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_C_IMPLICIT_LINK_DIRECTORIES OR
		CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES)
		set(valio_pc_libs "-L\${libdir} -lvalio")
	else()
		set(valio_pc_libs "-L\${libdir} -Wl,-rpath,\${libdir} -lvalio")
	endif()
else()
	set(valio_pc_libs "\${libdir}/${CMAKE_STATIC_LIBRARY_PREFIX}valio${CMAKE_STATIC_LIBRARY_SUFFIX} -lm")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/valio.pc.in ${PROJECT_BINARY_DIR}/valio.pc @ONLY)
# The typed front, as valio::typed: the kit and C++20.
configure_file(${PROJECT_SOURCE_DIR}/cmake/valio-typed.pc.in ${PROJECT_BINARY_DIR}/valio-typed.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/valio.pc ${PROJECT_BINARY_DIR}/valio-typed.pc
	DESTINATION ${valio_pcdir})

install(FILES ${PROJECT_SOURCE_DIR}/man/valio.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)

# Every public name finds the kit's page, which documents them all:
# man vin, man VIN, man vtin, man valio.hpp for the typed front.
set(valio_man_names vin vpr cf vfmt vfpr vfin vtin vtpr vwhy VIN VPR valio.hpp)
foreach(name IN LISTS valio_man_names)
	file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/man3/${name}.3 CONTENT ".so man3/valio.3\n")
	install(FILES ${PROJECT_BINARY_DIR}/man3/${name}.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)
endforeach()
