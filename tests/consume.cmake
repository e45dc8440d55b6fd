# SPDX-License-Identifier: MIT
# Installs a build, or uses a library from the installed tree or the source
# tree as another project would: the C++ library from a C++ program, or,
# with LANGUAGE C, the C library from a C program built with no C++
# compiler at all. One way per run:
#   cmake -DMODE=install|find_package|pkg-config|add_subdirectory|FetchContent
#         -DBUILD_DIR=... -DSOURCE_DIR=... -DINSTALLED=... -DWORK_DIR=...
#         -DLIBDIR=... -DCXX_COMPILER=... -DC_COMPILER=... [-DLANGUAGE=C]
#         [-DCXX_FLAGS=...] [-DC_FLAGS=...] [-DLINK_FLAGS=...] [-DTOOLCHAIN_FILE=...]
#         [-DEMULATOR=word|word...] [-DSUFFIX=.exe] [-DMANUAL_PAGES=ON]
#         [-DPKG_CONFIG=...] -P consume.cmake
# MODE install puts the build into WORK_DIR/stage, moves that to INSTALLED,
# checks its files and runs a program from it, so the installed tree is
# known to be relocatable; find_package and pkg-config then use it. Each
# mode builds in a WORK_DIR of its own. EMULATOR runs what a cross build
# made.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(installed ${INSTALLED})
set(expected "Fri Feb 13 23:31:30 2009 round trip")

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
require(MODE BUILD_DIR SOURCE_DIR INSTALLED WORK_DIR LIBDIR CXX_COMPILER C_COMPILER)

if(MODE STREQUAL "install")
    file(REMOVE_RECURSE ${WORK_DIR}/stage ${installed})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/stage)
    file(RENAME ${WORK_DIR}/stage ${installed})
    if(MANUAL_PAGES)
        check_installed_tree(${installed} .1)
    else()
        check_installed_tree(${installed} "")
    endif()
    message(STATUS "installed and moved: ${installed}")
    return()
endif()

set(consumer_dir ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${consumer_dir})
if(LANGUAGE STREQUAL "C")
    set(source ${SOURCE_DIR}/tests/consumer/main.c)
    set(package epocha-c)
    set(compiler ${C_COMPILER})
    set(language_flags "${C_FLAGS}")
    # A C++ compiler that does not exist: nothing of the build may need one.
    set(compiler_setting -DEPOCHA_CONSUMER_LANGUAGE=C -DCMAKE_C_COMPILER=${C_COMPILER}
        "-DCMAKE_C_FLAGS=${C_FLAGS}" -DCMAKE_CXX_COMPILER=${WORK_DIR}/no-c++-compiler)
    set(pkg_config_path ${installed}/${LIBDIR}/pkgconfig)
else()
    set(source ${SOURCE_DIR}/tests/consumer/main.cpp)
    set(package epocha)
    set(compiler ${CXX_COMPILER})
    set(language_flags "${CXX_FLAGS}")
    set(compiler_setting -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
    set(pkg_config_path ${installed}/share/pkgconfig)
endif()
if(MODE STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${pkg_config_path})
    file(MAKE_DIRECTORY ${consumer_dir})
    # The flags before the sources, the libraries after them.
    run(${PKG_CONFIG} --cflags ${package})
    set(cflags "${run_output}")
    run(${PKG_CONFIG} --libs ${package})
    separate_arguments(flags UNIX_COMMAND "${language_flags} ${cflags}")
    separate_arguments(libraries UNIX_COMMAND "${run_output} ${LINK_FLAGS}")
    run(${compiler} ${flags} ${source} ${libraries} -o ${consumer_dir}/consumer${SUFFIX})
else()
    set(configure --no-warn-unused-cli -S ${SOURCE_DIR}/tests/consumer -B ${consumer_dir} -DEPOCHA_FROM=${MODE}
        ${compiler_setting})
    if(TOOLCHAIN_FILE)
        list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
    endif()
    if(MODE STREQUAL "find_package")
        list(APPEND configure -DCMAKE_PREFIX_PATH=${installed})
    else()
        list(APPEND configure -DEPOCHA_SOURCE_DIR=${SOURCE_DIR})
    endif()
    run(${CMAKE_COMMAND} ${configure})
    run(${CMAKE_COMMAND} --build ${consumer_dir})
endif()
run(${emulator} ${consumer_dir}/consumer${SUFFIX})
expect_output("${expected}")
message(STATUS "${MODE}: ${run_output}")
