# SPDX-License-Identifier: MIT
# Bare-metal AVR with avr-gcc and avr-libc (Debian: gcc-avr, avr-libc,
# binutils-avr), for the ATmega328P of the Arduino Uno by default; the chip
# comes from the cache variable EPOCHA_AVR_MCU. C only: there is no C++
# compiler in this build, so configure it with EPOCHA_BUILD_CXX=OFF (the
# avr preset does).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)

set(EPOCHA_AVR_MCU atmega328p CACHE STRING "AVR chip to build for, as avr-gcc's -mmcu and simavr's -m name it")
# The compiler checks build with this file again; they need the chip too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EPOCHA_AVR_MCU)

# Firmware as it is usually built: every function and object in a section
# of its own for the linker to drop when unused. The flags are on the link
# line too, where -mmcu picks avr-libc's start-up code for the chip.
set(CMAKE_C_FLAGS_INIT "-mmcu=${EPOCHA_AVR_MCU} -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--gc-sections")

# The checks of the compiler build a static library, not a program.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH /usr/lib/avr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
