# SPDX-License-Identifier: MIT
# Bare-metal Arm Cortex-M with clang and ld.lld, on the GNU Arm toolchain's
# C library and headers (Debian: clang, lld-14, gcc-arm-none-eabi,
# libnewlib-arm-none-eabi, libstdc++-arm-none-eabi-newlib): newlib-nano's
# libc_nano and GCC's libgcc from the multilib that arm-none-eabi-gcc picks
# for the same core, and libstdc++'s headers, with the multilib's own
# bits/c++config.h, for the C++ interface. The core comes from the cache
# variable EPOCHA_ARM_CPU (cortex-m-cores.cmake). The archiver and the
# tools that the firmware checks read the firmware with are GNU binutils'
# arm-none-eabi-*.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET arm-none-eabi)
set(CMAKE_CXX_COMPILER_TARGET arm-none-eabi)
set(CMAKE_AR arm-none-eabi-ar)
set(CMAKE_RANLIB arm-none-eabi-ranlib)
set(CMAKE_NM arm-none-eabi-nm)
set(CMAKE_OBJDUMP arm-none-eabi-objdump)

include(${CMAKE_CURRENT_LIST_DIR}/cortex-m-cores.cmake)

# GCC's multilib for the core, as "thumb/v7e-m+fp/hard", and its libgcc.
separate_arguments(gcc_cpu_flags UNIX_COMMAND "${cpu_flags}")
execute_process(COMMAND arm-none-eabi-gcc ${gcc_cpu_flags} -print-multi-directory
    OUTPUT_VARIABLE multilib OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND arm-none-eabi-gcc ${gcc_cpu_flags} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND arm-none-eabi-gcc -dumpversion
    OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(libgcc_dir "${libgcc}" DIRECTORY)
set(sysroot /usr/lib/arm-none-eabi)
set(cxx_headers ${sysroot}/include/c++/${gcc_version})

# Firmware as it is usually built, as with GCC (arm-none-eabi.cmake);
# newlib-nano's newlib.h first, as GCC's nano.specs puts it. clang keeps
# its own default of a frame pointer on Arm.
set(firmware_flags "${cpu_flags} --sysroot=${sysroot} -isystem /usr/include/newlib/nano \
-ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${firmware_flags}")
# libstdc++'s headers in GCC's order: the library's, the multilib's
# configuration, then the C headers that they include in turn.
set(CMAKE_CXX_FLAGS_INIT "${firmware_flags} -stdlib++-isystem ${cxx_headers} \
-stdlib++-isystem ${cxx_headers}/arm-none-eabi/${multilib} -stdlib++-isystem ${cxx_headers}/backward \
-fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -Wl,--gc-sections -L${sysroot}/lib/${multilib} -L${libgcc_dir}")
# The firmware names its C library itself; GCC's nano.specs turns -lc into
# this one.
set(EPOCHA_ARM_LIBC c_nano)

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH ${sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
