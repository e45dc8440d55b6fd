# SPDX-License-Identifier: MIT
# The Cortex-M cores of the firmware builds, shared by the GNU and the clang
# toolchain files: EPOCHA_ARM_CPU names the core, and cpu_flags becomes the
# flags that both compilers take for it. The hard-float cores use the
# hard-float calling convention, as their newlib-nano multilibs do.
#   cortex-m0   Armv6-M, no divide instruction
#   cortex-m4   Armv7E-M, single-precision FPU
#   cortex-m7   Armv7E-M, double-precision FPU
#   cortex-m33  Armv8-M Mainline, single-precision FPU
#   cortex-m55  Armv8.1-M Mainline with the vector extension (MVE) and
#               low-overhead loops, its FPU as -mcpu implies it
set(epocha_arm_cpus cortex-m0 cortex-m4 cortex-m7 cortex-m33 cortex-m55)
set(EPOCHA_ARM_CPU cortex-m0 CACHE STRING "Arm core to build for: ${epocha_arm_cpus}")
set_property(CACHE EPOCHA_ARM_CPU PROPERTY STRINGS ${epocha_arm_cpus})
# The compiler checks build with the toolchain file again; they need the
# core too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_ARM_CPU)

if(EPOCHA_ARM_CPU STREQUAL "cortex-m0")
    set(cpu_flags "-mcpu=cortex-m0 -mthumb")
elseif(EPOCHA_ARM_CPU STREQUAL "cortex-m4")
    set(cpu_flags "-mcpu=cortex-m4 -mthumb -mfloat-abi=hard -mfpu=fpv4-sp-d16")
elseif(EPOCHA_ARM_CPU STREQUAL "cortex-m7")
    set(cpu_flags "-mcpu=cortex-m7 -mthumb -mfloat-abi=hard -mfpu=fpv5-d16")
elseif(EPOCHA_ARM_CPU STREQUAL "cortex-m33")
    set(cpu_flags "-mcpu=cortex-m33 -mthumb -mfloat-abi=hard -mfpu=fpv5-sp-d16")
elseif(EPOCHA_ARM_CPU STREQUAL "cortex-m55")
    set(cpu_flags "-mcpu=cortex-m55 -mthumb -mfloat-abi=hard")
else()
    message(FATAL_ERROR "EPOCHA_ARM_CPU is '${EPOCHA_ARM_CPU}'; it must be one of ${epocha_arm_cpus}.")
endif()
