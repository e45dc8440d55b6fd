# SPDX-License-Identifier: MIT
# `cpack` in a build folder: a .tar.gz of the installed tree, a .zip on
# Windows. The Debian packages are made from debian/ with dpkg-buildpackage,
# and debian/control is where the packages describe themselves.
set(CPACK_PACKAGE_NAME epocha)
set(CPACK_PACKAGE_VENDOR epocha)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
endif()
# A cross build's archive names Debian's architecture, which its toolchain
# file gives (cmake/toolchains/linux-cross.cmake): epocha-1.2.0-Linux-arm64.
if(EPOCHA_DEBIAN_ARCHITECTURE)
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${EPOCHA_DEBIAN_ARCHITECTURE})
endif()

# Manual pages compressed with gzip -9n (compress_manual_pages.cmake); then
# the same bytes from build to build (reproducible_archive.cmake).
find_program(GZIP gzip)
if(GZIP)
    list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/compress_manual_pages.cmake)
    set(CPACK_GZIP_PROGRAM ${GZIP})
endif()
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/reproducible_archive.cmake)
find_program(TOUCH touch)
if(TOUCH)
    set(CPACK_TOUCH_PROGRAM ${TOUCH})
endif()

include(CPack)
