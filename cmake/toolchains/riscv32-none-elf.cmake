# SPDX-License-Identifier: MIT
# Bare-metal 32-bit RISC-V with Debian's riscv64-unknown-elf-gcc, which
# builds for 32 bits as well, and picolibc (Debian: gcc-riscv64-unknown-elf,
# picolibc-riscv64-unknown-elf). C only: Debian has no C++ library for this
# target, so configure it with EPOCHA_BUILD_CXX=OFF (the presets do). The
# instruction set comes from the cache variable EPOCHA_RISCV_ARCH:
#   rv32imac  multiply and divide, atomics, compressed (GD32VF103 and the
#             like; ESP32-C3's rv32imc has no multilib of its own, GCC
#             takes rv32im for it);
#   rv32ec    16 registers, no multiply, compressed (CH32V003 and the like).
# Firmware is linked for QEMU's virt machine, with semihosting for its
# output and exit status.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)

set(EPOCHA_RISCV_ARCH rv32imac CACHE STRING "RISC-V instruction set to build for: rv32imac or rv32ec")
set_property(CACHE EPOCHA_RISCV_ARCH PROPERTY STRINGS rv32imac rv32ec)
# The compiler checks build with this file again; they need the set too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_RISCV_ARCH)

# -march without a _zicsr suffix: with it, GCC 12 picks the 64-bit default
# multilib and the link fails.
if(EPOCHA_RISCV_ARCH STREQUAL "rv32imac")
    set(arch_flags "-march=rv32imac -mabi=ilp32")
elseif(EPOCHA_RISCV_ARCH STREQUAL "rv32ec")
    set(arch_flags "-march=rv32ec -mabi=ilp32e")
else()
    message(FATAL_ERROR "EPOCHA_RISCV_ARCH is '${EPOCHA_RISCV_ARCH}'; it must be rv32imac or rv32ec.")
endif()

set(CMAKE_C_FLAGS_INIT "${arch_flags} --specs=picolibc.specs -ffunction-sections -fdata-sections")
# picolibc's start-up code with semihosting (without it, the program hangs
# after main returns), code at the start of the virt machine's RAM and
# data 1 MB above it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "--oslib=semihost --crt0=semihost -Wl,--gc-sections \
-Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=0x100000 \
-Wl,--defsym=__ram=0x80100000 -Wl,--defsym=__ram_size=0x100000")

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH /usr/lib/picolibc/riscv64-unknown-elf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
