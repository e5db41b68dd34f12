# Installation: the program, the kit's static library and public headers, a
# CMake package (find_package(valio) gives valio::valio), a pkg-config file
# and the manual pages.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS divplate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS valio EXPORT valioTargets
	ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
	LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
	INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# Every public header of the kit; kit.h holds its internal routines only.
file(GLOB valio_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/valio/*.h
	${PROJECT_SOURCE_DIR}/valio/*.hpp)
list(FILTER valio_headers EXCLUDE REGEX "/kit\\.h$")
install(FILES ${valio_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/valio)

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
configure_file(${PROJECT_SOURCE_DIR}/cmake/valio.pc.in ${PROJECT_BINARY_DIR}/valio.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/valio.pc DESTINATION ${valio_pcdir})

install(FILES ${PROJECT_SOURCE_DIR}/man/divplate.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/man/valio.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)
