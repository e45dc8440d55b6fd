# SPDX-License-Identifier: MIT
# Fails unless everything that names the version names project(VERSION):
# the top entry of debian/changelog, the installed CMake package version
# file, epocha.pc and epocha-c.pc, the .Os line of each installed manual page and the names
# of CPack's archives; with DEB_DIR, also the files dpkg-buildpackage made.
#   cmake -DVERSION=... -DSOURCE_DIR=... -DINSTALLED=... -DLIBDIR=... -DPACKAGES=...
#         [-DDEB_DIR=...] [-DMANUAL_PAGES=ON] -DWORK_DIR=... -P version.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
require(VERSION SOURCE_DIR INSTALLED LIBDIR PACKAGES)
string(REPLACE "." "\\." version_pattern ${VERSION})
set(wrong "")

# Fails unless some line of `file` matches `pattern`; `what` names the line.
function(expect_line file what pattern)
    file(STRINGS ${file} lines REGEX "${pattern}")
    if(NOT lines)
        set(wrong "${wrong}\n  ${file}: no ${what} for ${VERSION}" PARENT_SCOPE)
    endif()
endfunction()

# The changelog's first line is "epocha (VERSION[-REVISION]) ...".
file(STRINGS ${SOURCE_DIR}/debian/changelog top LIMIT_COUNT 1)
if(NOT top MATCHES "^epocha \\(${version_pattern}(-[0-9A-Za-z.+~]+)?\\) ")
    string(APPEND wrong "\n  debian/changelog: ${top}")
endif()
expect_line(${INSTALLED}/${LIBDIR}/cmake/epocha/epochaConfigVersion.cmake "PACKAGE_VERSION"
    "^set\\(PACKAGE_VERSION \"${version_pattern}\"\\)$")
expect_line(${INSTALLED}/share/pkgconfig/epocha.pc "Version line" "^Version: ${version_pattern}$")
expect_line(${INSTALLED}/${LIBDIR}/pkgconfig/epocha-c.pc "Version line" "^Version: ${version_pattern}$")
if(MANUAL_PAGES)
    foreach(page epo2cal cal2epo epotry)
        expect_line(${INSTALLED}/share/man/man1/${page}.1 ".Os line" "^\\.Os epocha ${version_pattern}$")
    endforeach()
endif()

# Every package file is name_VERSION... (Debian, its debug symbols too) or
# name-VERSION-... (CPack).
file(GLOB archives ${PACKAGES}/*.tar.gz ${PACKAGES}/*.zip)
set(names ${archives})
if(DEB_DIR)
    file(GLOB debs ${DEB_DIR}/*.deb ${DEB_DIR}/*.changes ${DEB_DIR}/*.buildinfo)
    if(NOT debs)
        string(APPEND wrong "\n  ${DEB_DIR}: no Debian package")
    endif()
    list(APPEND names ${debs})
endif()
if(NOT archives)
    string(APPEND wrong "\n  ${PACKAGES}: no archive")
endif()
foreach(path IN LISTS names)
    get_filename_component(name ${path} NAME)
    if(NOT name MATCHES "^(epocha|epocha-dbgsym|libepocha-dev)[-_]${version_pattern}[-_.]")
        string(APPEND wrong "\n  ${name}")
    endif()
endforeach()

if(wrong)
    message(FATAL_ERROR "not version ${VERSION}:${wrong}")
endif()
list(LENGTH names count)
message(STATUS "version ${VERSION} in debian/changelog, the CMake version file, the pkg-config files, the manual pages;"
               " package file names: ${count}")
