# SPDX-License-Identifier: MIT
# Makes a build's archives with CPack (.tar.gz, .zip on Windows) and opens
# each as a user would: unpacks it, runs the programs from it and looks for
# its files. The Debian packages are made and checked apart, from debian/.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DLIBDIR=... -DCPACK=... [-DEMULATOR=word|word...]
#         [-DSUFFIX=.exe] [-DMANUAL_PAGES=ON] -P package.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" emulator "${EMULATOR}")

file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)

require(BUILD_DIR WORK_DIR LIBDIR CPACK)
if(MANUAL_PAGES)
    set(pages .1.gz)  # compressed, as distributions ship them
else()
    set(pages "")
endif()

run(${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/packages)
file(GLOB archives ${WORK_DIR}/packages/*.tar.gz ${WORK_DIR}/packages/*.zip)
if(NOT archives)
    message(FATAL_ERROR "cpack made no package")
endif()

foreach(archive IN LISTS archives)
    get_filename_component(name ${archive} NAME)
    file(MAKE_DIRECTORY ${WORK_DIR}/archive)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive} WORKING_DIRECTORY ${WORK_DIR}/archive
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot unpack ${name}")
    endif()
    string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" top ${name})
    check_installed_tree(${WORK_DIR}/archive/${top} "${pages}")
    file(REMOVE_RECURSE ${WORK_DIR}/archive)
    message(STATUS "${name}: files and programs as they should be")
endforeach()
