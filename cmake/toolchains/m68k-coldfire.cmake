# SPDX-License-Identifier: MIT
# The ColdFire MCF5208 (ISA_A+ with the divide unit, no FPU) with Debian's
# m68k-linux-gnu-gcc used bare (gcc-m68k-linux-gnu): the compiler is built
# for Linux and glibc, and nothing of either is used. -nostdinc keeps
# glibc's headers out, and the firmware's freestanding ones
# (convert/firmware/platform/freestanding: time.h, string.h, limits.h) come
# before the compiler's own; -nostdlib keeps glibc, its start-up files and
# libgcc out of the link, as Debian's m68k libgcc is 68020 code, which a
# ColdFire cannot run. The test firmware's platform layer supplies what
# the firmware needs of them. C only: configure it with EPOCHA_BUILD_CXX=OFF
# (the coldfire preset does).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(CMAKE_C_COMPILER m68k-linux-gnu-gcc)

execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=include
    OUTPUT_VARIABLE epocha_compiler_include OUTPUT_STRIP_TRAILING_WHITESPACE)
set(epocha_freestanding ${CMAKE_CURRENT_LIST_DIR}/../../convert/firmware/platform/freestanding)
cmake_path(NORMAL_PATH epocha_freestanding)

# Firmware as it is usually built: every function and object in a section
# of its own for the linker to drop when unused.
set(CMAKE_C_FLAGS_INIT "-mcpu=5208 -ffreestanding -nostdinc -isystem ${epocha_freestanding} \
-isystem ${epocha_compiler_include} -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -static -Wl,--gc-sections")

# The checks of the compiler build a static library, not a program.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# Nothing to find for the target: the Linux system's libraries and headers
# are not its own.
set(CMAKE_FIND_ROOT_PATH ${epocha_freestanding})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
