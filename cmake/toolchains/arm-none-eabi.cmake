# SPDX-License-Identifier: MIT
# Bare-metal Arm Cortex-M with the GNU Arm toolchain and newlib-nano
# (Debian: gcc-arm-none-eabi, libnewlib-arm-none-eabi,
# libstdc++-arm-none-eabi-newlib). The core comes from the cache variable
# EPOCHA_ARM_CPU: cortex-m0 (Armv6-M, no divide instruction) or cortex-m4
# (Armv7E-M with the single-precision FPU, hard-float calling convention).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)

set(EPOCHA_ARM_CPU cortex-m0 CACHE STRING "Arm core to build for: cortex-m0 or cortex-m4")
set_property(CACHE EPOCHA_ARM_CPU PROPERTY STRINGS cortex-m0 cortex-m4)
# The compiler checks build with this file again; they need the core too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_ARM_CPU)

if(EPOCHA_ARM_CPU STREQUAL "cortex-m0")
    set(cpu_flags "-mcpu=cortex-m0 -mthumb")
elseif(EPOCHA_ARM_CPU STREQUAL "cortex-m4")
    set(cpu_flags "-mcpu=cortex-m4 -mthumb -mfloat-abi=hard -mfpu=fpv4-sp-d16")
else()
    message(FATAL_ERROR "EPOCHA_ARM_CPU is '${EPOCHA_ARM_CPU}'; it must be cortex-m0 or cortex-m4.")
endif()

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
