# SPDX-License-Identifier: MIT
# Fails unless every product file of the source tree carries the licence
# line in its own comment syntax: sources, headers (the library's included,
# since a project may copy them as they are), build files, scripts,
# manual pages, the web page and the Debian build and test scripts. Data is
# left out: the fuzz seed corpus, JSON, Markdown, pictures, the packages that
# npm installs and the licence text itself.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P licence.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
require(SOURCE_DIR)

set(files "")
foreach(folder convert tools tests bench cmake docs web .ci debian/tests)
    file(GLOB_RECURSE found LIST_DIRECTORIES false ${SOURCE_DIR}/${folder}/*)
    list(APPEND files ${found})
endforeach()
foreach(file CMakeLists.txt .clang-format .clang-tidy debian/rules)
    list(APPEND files ${SOURCE_DIR}/${file})
endforeach()
list(FILTER files EXCLUDE REGEX "/tests/fuzz/corpus/|/node_modules/|\\.(json|md|png)$|/debian/tests/control$")
if(NOT ${SOURCE_DIR}/convert/include/epocha/unix_time.hpp IN_LIST files)
    message(FATAL_ERROR "${SOURCE_DIR} is not the source tree")
endif()
list(LENGTH files count)
expect_spdx_lines(${files})
message(STATUS "${count} files, each with its licence line")
