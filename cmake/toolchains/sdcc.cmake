# SPDX-License-Identifier: MIT
# SDCC 4.2 (Debian: sdcc, with sdcc-ucsim for the firmware tests) for the
# STM8 or the 8051, as the cache variable EPOCHA_SDCC_PORT says:
#   stm8   the STM8S208 (128 KB of flash, 6 KB of RAM), SDCC's medium
#          model: code in the first 32 KB of flash, from 0x8000;
#   mcs51  an 8052 with 64 KB of code and of external RAM, --model-large
#          (variables in external RAM) and --stack-auto (every function
#          reentrant, its locals on the stack in the 256 bytes of internal
#          RAM), with SDCC's libraries built the same way.
# C only, in C99 (--std-c99). CMake knows SDCC's compiler but not its
# language standards, so cmake/toolchains/sdcc_rules.cmake gives them.
# SDCC links whole modules, the objects given and what the libraries'
# modules supply: there is nothing to collect, as --gc-sections does, and
# libepocha is one module for each function (convert/CMakeLists.txt). The
# linker picks a library's modules by the index of symbols that SDCC's own
# archiver, sdar, writes and GNU ar does not.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_C_COMPILER sdcc)
find_program(CMAKE_AR sdar REQUIRED)

set(EPOCHA_SDCC_PORT stm8 CACHE STRING "SDCC port to build for: stm8 or mcs51")
set_property(CACHE EPOCHA_SDCC_PORT PROPERTY STRINGS stm8 mcs51)
# The compiler checks build with this file again; they need the port too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_SDCC_PORT)
set(CMAKE_SYSTEM_PROCESSOR ${EPOCHA_SDCC_PORT})

if(EPOCHA_SDCC_PORT STREQUAL "stm8")
    set(CMAKE_C_FLAGS_INIT "-mstm8")
elseif(EPOCHA_SDCC_PORT STREQUAL "mcs51")
    set(CMAKE_C_FLAGS_INIT "-mmcs51 --model-large --stack-auto")
    # SDCC links its 64-bit helpers for the 8051 only when asked to, and
    # its linker then finds the modules of a library given before that
    # one only: the standard libraries come last on the line.
    set(CMAKE_C_STANDARD_LIBRARIES_INIT "-l liblonglong")
else()
    message(FATAL_ERROR "EPOCHA_SDCC_PORT is '${EPOCHA_SDCC_PORT}'; it must be stm8 or mcs51.")
endif()
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/sdcc_rules.cmake)

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
