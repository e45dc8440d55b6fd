# SPDX-License-Identifier: MIT
# OpenRISC 1000 with Debian's or1k-elf-gcc (gcc-or1k-elf), which has libgcc
# and no C library: -ffreestanding, the firmware's freestanding headers
# (convert/firmware/platform/freestanding: time.h, string.h, limits.h) before
# the compiler's own, and no start-up files; the test firmware's platform
# layer supplies its own start-up code, linker script and what it needs of
# a C library. The compiler's defaults stand: a multiply and a divide
# instruction (-mhard-mul, -mhard-div), as QEMU's or1200 has. C only:
# configure it with EPOCHA_BUILD_CXX=OFF (the or1k preset does).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR or1k)
set(CMAKE_C_COMPILER or1k-elf-gcc)

set(epocha_freestanding ${CMAKE_CURRENT_LIST_DIR}/../../convert/firmware/platform/freestanding)
cmake_path(NORMAL_PATH epocha_freestanding)

# Firmware as it is usually built: every function and object in a section
# of its own for the linker to drop when unused.
set(CMAKE_C_FLAGS_INIT "-ffreestanding -isystem ${epocha_freestanding} -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -Wl,--gc-sections")

# The checks of the compiler build a static library, not a program.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH /usr/lib/gcc/or1k-elf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
