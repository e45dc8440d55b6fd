# SPDX-License-Identifier: MIT
# Bare-metal 32-bit RISC-V with clang, on the C library and linker of the
# GCC build (Debian: clang, gcc-riscv64-unknown-elf,
# picolibc-riscv64-unknown-elf): picolibc, its start-up code with
# semihosting and its linker script, GCC's libgcc, all from the multilib
# that riscv64-unknown-elf-gcc picks for the same instruction set, linked
# by GNU ld (ld.lld 14 does not read picolibc's script, which aligns its
# sections with ALIGN_WITH_INPUT). C only, as with GCC
# (riscv32-none-elf.cmake): configure with EPOCHA_BUILD_CXX=OFF. The
# instruction set comes from the cache variable EPOCHA_RISCV_ARCH; clang 14
# builds rv32imac only: it has neither the ilp32e ABI nor code generation
# for rv32e.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET riscv32-unknown-elf)
set(CMAKE_AR riscv64-unknown-elf-ar)
set(CMAKE_RANLIB riscv64-unknown-elf-ranlib)
set(CMAKE_NM riscv64-unknown-elf-nm)
set(CMAKE_OBJDUMP riscv64-unknown-elf-objdump)

set(EPOCHA_RISCV_ARCH rv32imac CACHE STRING "RISC-V instruction set to build for: rv32imac")
set_property(CACHE EPOCHA_RISCV_ARCH PROPERTY STRINGS rv32imac)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_RISCV_ARCH)
if(EPOCHA_RISCV_ARCH STREQUAL "rv32imac")
    set(arch_flags -march=rv32imac -mabi=ilp32)
else()
    message(FATAL_ERROR "EPOCHA_RISCV_ARCH is '${EPOCHA_RISCV_ARCH}'; clang 14 builds rv32imac only.")
endif()

# GCC's multilib for the set, as "rv32imac/ilp32", its libgcc and its linker.
execute_process(COMMAND riscv64-unknown-elf-gcc ${arch_flags} -print-multi-directory
    OUTPUT_VARIABLE multilib OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND riscv64-unknown-elf-gcc ${arch_flags} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND riscv64-unknown-elf-gcc -print-prog-name=ld
    OUTPUT_VARIABLE gnu_ld OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(picolibc /usr/lib/picolibc/riscv64-unknown-elf)
list(JOIN arch_flags " " arch_flags)

# What picolibc.specs gives GCC, written out: picolibc's headers (those of
# the sysroot), thread-local errno in the local-exec model, then at the
# link picolibc's start-up code with semihosting, its script and the memory
# of QEMU's virt machine (as riscv32-none-elf.cmake gives it), and the
# libraries.
set(CMAKE_C_FLAGS_INIT "${arch_flags} --sysroot=${picolibc} -ftls-model=local-exec \
-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--ld-path=${gnu_ld} -nostdlib -Wl,-melf32lriscv \
${picolibc}/lib/${multilib}/crt0-semihost.o -L${picolibc}/lib/${multilib} -L${picolibc}/lib -Tpicolibc.ld \
-Wl,--gc-sections -Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=0x100000 \
-Wl,--defsym=__ram=0x80100000 -Wl,--defsym=__ram_size=0x100000")
set(CMAKE_C_STANDARD_LIBRARIES_INIT "-Wl,--start-group -lc -lsemihost ${libgcc} -Wl,--end-group")

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH ${picolibc})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
