# SPDX-License-Identifier: MIT
# The ESP8266's Xtensa LX106 with Debian's xtensa-lx106-elf-gcc and picolibc
# (gcc-xtensa-lx106, picolibc-xtensa-lx106-elf). C only: Debian has no C++
# library for this target, so configure it with EPOCHA_BUILD_CXX=OFF (the
# preset does). Each function's literals go with its code
# (-mtext-section-literals), so that a firmware's own linker script can put
# every literal before its use; picolibc's script does not, and its links
# fail with "l32r: literal placed after use".
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR xtensa)
set(CMAKE_C_COMPILER xtensa-lx106-elf-gcc)

set(CMAKE_C_FLAGS_INIT "--specs=/usr/lib/xtensa-lx106-elf/picolibc.specs -mtext-section-literals \
-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostartfiles -Wl,--gc-sections")

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH /usr/lib/xtensa-lx106-elf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
