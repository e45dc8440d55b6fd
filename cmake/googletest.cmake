# SPDX-License-Identifier: MIT
# GoogleTest for the test suite: the installed one, or one built here from
# its sources (cross builds, where no GoogleTest for the target is
# installed; Debian's googletest package has them in /usr/src/googletest).
if(EPOCHA_GOOGLETEST_SOURCE_DIR)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    if(WASI)
        # No threads there; the toolchain builds without exceptions.
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    add_subdirectory(${EPOCHA_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Its warnings are not ours to fix.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    if(WASI)
        # WASI has no dup or dup2 to catch a test's standard output with,
        # and WebAssembly here no exceptions, which GoogleTest's own flags
        # turn on.
        target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0)
        target_compile_options(gtest PRIVATE -fno-exceptions)
        target_compile_options(gtest_main PRIVATE -fno-exceptions)
    endif()
    if(NOT TARGET GTest::gtest_main)  # GoogleTest 1.11 and later make them
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        message(FATAL_ERROR
            "The test suite needs GoogleTest, which was not found.\n"
            "Install it (Debian and Ubuntu: apt-get install libgtest-dev), point "
            "EPOCHA_GOOGLETEST_SOURCE_DIR at its sources, or build without the tests: "
            "cmake -B build && cmake --build build")
    endif()
endif()
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
    # List each test program's tests when the suite runs, through the
    # emulator, rather than during the build.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# Each GoogleTest test of a test program as a test of its own. Listing them
# may take a while where an emulator starts first (Wine sets up its prefix
# on its first run).
function(epocha_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
endfunction()
