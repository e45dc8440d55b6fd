# SPDX-License-Identifier: MIT
# Bare-metal MSP430 with clang 14 (--target=msp430) and lld (Debian:
# clang-14, lld-14, llvm-14), for the MSP430G2955 by default, a core
# without a hardware multiplier; the chip comes from the cache variable
# EPOCHA_MSP430_MCU, as clang's -mmcu names it. C only: there is no C++
# library for this target, so configure it with EPOCHA_BUILD_CXX=OFF (the
# msp430 preset does).
#
# Debian has no C library for the MSP430, nor its helper library. The
# firmware platform layer (convert/firmware/platform) supplies what is
# needed: a <string.h> and a <time.h> (freestanding/, on the include path
# of every C source here, the library's included), start-up code, and the
# multiplication and division helpers of the MSP430 EABI. clang's driver
# links only through msp430-elf-ld, which Debian lacks, so ld.lld links
# directly: link options go without -Wl,.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR msp430)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_C_COMPILER_TARGET msp430)
set(CMAKE_LINKER ld.lld-14)
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_NM llvm-nm-14)
set(CMAKE_OBJDUMP llvm-objdump-14)

set(EPOCHA_MSP430_MCU msp430g2955 CACHE STRING "MSP430 chip to build for, as clang's -mmcu names it")
# The compiler checks build with this file again; they need the chip too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_MSP430_MCU)

get_filename_component(epocha_freestanding "${CMAKE_CURRENT_LIST_DIR}/../../convert/firmware/platform/freestanding"
    ABSOLUTE)
# Firmware as it is usually built: every function and object in a section
# of its own for the linker to drop when unused. -ffreestanding: there is
# no hosted C library, and no loop of the platform's string functions may
# become a call to itself.
set(CMAKE_C_FLAGS_INIT "-mmcu=${EPOCHA_MSP430_MCU} -ffreestanding -ffunction-sections -fdata-sections \
-isystem ${epocha_freestanding}")
set(CMAKE_C_LINK_EXECUTABLE "<CMAKE_LINKER> -m msp430elf <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--gc-sections")

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
