# SPDX-License-Identifier: MIT
# Bare-metal Arm Cortex-M with the GNU Arm toolchain and newlib-nano
# (Debian: gcc-arm-none-eabi, libnewlib-arm-none-eabi,
# libstdc++-arm-none-eabi-newlib). The core comes from the cache variable
# EPOCHA_ARM_CPU (cortex-m-cores.cmake): cortex-m0, cortex-m4, cortex-m7,
# cortex-m33 or cortex-m55.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)

include(${CMAKE_CURRENT_LIST_DIR}/cortex-m-cores.cmake)

# Firmware as it is usually built: every function and object in a section
# of its own for the linker to drop when unused, and C++ with no exceptions
# and no RTTI.
set(firmware_flags "${cpu_flags} -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${firmware_flags}")
set(CMAKE_CXX_FLAGS_INIT "${firmware_flags} -fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=nano.specs -Wl,--gc-sections")

# There is no operating system to link a test program against; the checks
# of the compiler build a static library instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH /usr/lib/arm-none-eabi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
