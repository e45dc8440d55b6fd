# SPDX-License-Identifier: MIT
# Installation: the programs and their manual pages, the libraries' headers,
# the C library libepocha, a CMake package (epocha::convert, epocha::c),
# relocatable pkg-config files (epocha for C++, epocha-c for C) and the
# licence text; and CPack packages of that tree. The C++ library is headers
# only, so its pkg-config file is the same for every architecture and lives
# under share/; the CMake package names the C library's file, so it lives
# with it in the architecture's lib/.
include(CMakePackageConfigHelpers)
# Folders made by installing are rwxr-xr-x whatever the umask, here and in
# CPack's archives.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(epocha_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/epocha)

set(epocha_library_targets convert_c)
if(TARGET convert)
    list(APPEND epocha_library_targets convert)
endif()
install(TARGETS ${epocha_library_targets} EXPORT epochaTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/convert/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT epochaTargets NAMESPACE epocha:: DESTINATION ${epocha_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/epochaConfig.cmake.in
    ${PROJECT_BINARY_DIR}/epochaConfig.cmake
    INSTALL_DESTINATION ${epocha_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/epochaConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/epochaConfig.cmake ${PROJECT_BINARY_DIR}/epochaConfigVersion.cmake
    DESTINATION ${epocha_cmake_dir})

# Each pkg-config file finds the prefix from its own folder, so that the
# installed tree can be moved anywhere.
foreach(pc IN ITEMS "epocha;${CMAKE_INSTALL_DATADIR}/pkgconfig" "epocha-c;${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    list(GET pc 0 pc_name)
    list(GET pc 1 pc_dir)
    file(RELATIVE_PATH pc_prefix_from_pcfiledir /prefix/${pc_dir} /prefix)
    string(REGEX REPLACE "/$" "" pc_prefix_from_pcfiledir "${pc_prefix_from_pcfiledir}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc_name}.pc.in ${PROJECT_BINARY_DIR}/${pc_name}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${pc_name}.pc DESTINATION ${pc_dir})
endforeach()

if(EPOCHA_BUILD_PROGRAMS)
    install(TARGETS epo2cal cal2epo epotry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT WIN32)
        foreach(page epo2cal cal2epo epotry)
            configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
            install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endforeach()
    endif()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${PROJECT_SOURCE_DIR}/cmake/packaging.cmake)
