# SPDX-License-Identifier: MIT
# What CMake 3.25 does not know of SDCC, read after its rules for the
# compiler (cmake/toolchains/sdcc.cmake names this file): the options of
# the C standards, so that C_STANDARD and target_compile_features(c_std_99)
# work, and the flags of the build types, SDCC's optimisations being on by
# default.
set(CMAKE_C90_STANDARD_COMPILE_OPTION --std-c89)
set(CMAKE_C90_EXTENSION_COMPILE_OPTION --std-sdcc89)
set(CMAKE_C99_STANDARD_COMPILE_OPTION --std-c99)
set(CMAKE_C99_EXTENSION_COMPILE_OPTION --std-sdcc99)
set(CMAKE_C11_STANDARD_COMPILE_OPTION --std-c11)
set(CMAKE_C11_EXTENSION_COMPILE_OPTION --std-sdcc11)
set(CMAKE_C_STANDARD_DEFAULT 11)
set(CMAKE_C90_COMPILE_FEATURES c_std_90 c_function_prototypes)
set(CMAKE_C99_COMPILE_FEATURES c_std_99 c_restrict c_variadic_macros)
set(CMAKE_C11_COMPILE_FEATURES c_std_11 c_static_assert)
set(CMAKE_C_COMPILE_FEATURES ${CMAKE_C90_COMPILE_FEATURES} ${CMAKE_C99_COMPILE_FEATURES} ${CMAKE_C11_COMPILE_FEATURES})

set(CMAKE_C_FLAGS_DEBUG_INIT "--debug")
set(CMAKE_C_FLAGS_RELEASE_INIT "")
set(CMAKE_C_FLAGS_MINSIZEREL_INIT "--opt-code-size")
set(CMAKE_C_FLAGS_RELWITHDEBINFO_INIT "--debug")

# The size of a data pointer, which CMake does not find out for SDCC and
# GNUInstallDirs asks for: 2 bytes on the STM8, 3 for the 8051's generic
# pointers.
if(EPOCHA_SDCC_PORT STREQUAL "mcs51")
    set(CMAKE_SIZEOF_VOID_P 3)
else()
    set(CMAKE_SIZEOF_VOID_P 2)
endif()

# CMAKE_COMPILE_WARNING_AS_ERROR, as the firmware presets set it.
set(CMAKE_C_COMPILE_OPTIONS_WARNING_AS_ERROR --Werror)
