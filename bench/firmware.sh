#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the library costs on each microcontroller, against the C library of
# the target's toolchain where it has one, for both interfaces where the
# target has a C++ library (Cortex-M) and the C interface everywhere:
#
#   - flash and RAM that each operation, and the seven or four of them
#     together, add to an empty firmware (convert/firmware/every_operation.c);
#   - instructions per call, under an emulator that logs every executed
#     instruction, or cycles per call on AVR, where the chip counts them
#     exactly (bench/firmware/measure.c), each less what an empty wrapper
#     costs; means over 8 counts and their texts;
#   - unpack_time and pack_time by each of the core's arithmetic paths
#     forced in turn, against the path that the core takes on the target
#     by default (one table of every target at the end).
#
# The operations and their counterparts are in convert/firmware/operations.h,
# the wrappers that the firmware tests read too.
# The firmware is built on the platform layer that the library's firmware
# tests build on too (convert/firmware/platform), so that the benchmarks
# measure on what the tests prove.
#
#   bench/firmware.sh [--check] [--library DIR] [--path PATH] [TARGET...]
#
# TARGET is one or more of the targets below (all when none is given).
# --library measures the library of another tree (DIR/convert/include and
# DIR/convert/src/unix_time.c), such as an earlier release. --path forces
# the core's arithmetic path (8bit, 32bit, 32bit-wide or 64bit, as the
# build option EPOCHA_PATH names them) in ours, to measure every operation
# by a path; the budgets are for each core's own path. With neither, the
# paths are compared as above. The tables are Markdown. With --check,
# fails when on any target an operation
# of either interface takes as many instructions (cycles) as its
# counterpart or more, at any count on AVR; the four operations with a
# counterpart (unpack_time, pack_time, format_time, text_to_long) take as
# much flash as the four counterparts or more; a firmware of ours adds RAM;
# an operation goes past the budget below; or the default path is not
# the fastest for unpack_time or pack_time, within 2%. A target with no C library
# (ColdFire, OpenRISC) has no counterparts: its tables have ours alone,
# and --check holds it to the budgets, the rule for the unsigned
# operations and no RAM.
#
# A target is one function, target_<name>, that sets:
#   description  what the target is, for the tables
#   cc, cxx      the C and the C++ compiler with the target's flags (cxx
#                empty where the target has no C++ library)
#   link         what a firmware links besides its objects
#   platform     the platform layer's sources in convert/firmware/platform
#   run          the command that runs FIRMWARE
#   counting     "instructions" (the emulator's log) or "cycles" (AVR,
#                MSP430, and ucsim's ticks with SDCC)
#   ld           the linker, where the compiler's driver cannot link (it
#                links where this is empty)
#   libs         what a firmware links after its objects (most compiler
#                drivers add the libraries themselves: empty)
#   libc         the C library's name, empty where the target has none
#   libc_version the header and the macro that give its version
#   tools        the binutils prefix (nm, readelf, objdump)
# and for SDCC, which writes no ELF file, also:
#   toolchain    sdcc (gnu unless set): its flags, objects (.rel), firmware
#                (.ihx and a map), the library as an archive (SDCC links
#                whole modules), and ucsim's stops at operation_mark and
#                operation_keep_mark for the counts
#   port         stm8 or mcs51, as ucsim_run.sh takes it
#   unit         what a count is, for the tables ("machine cycles" on the
#                8051, 12 ticks each)
# shellcheck disable=SC2034  # the target functions set what the script reads
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
library=$root
platform_dir=$root/convert/firmware/platform
operations_dir=$root/convert/firmware
measuring_dir=$root/bench/firmware
work=$(mktemp -d)
trap '[[ -n ${EPOCHA_BENCH_KEEP:-} ]] || rm -rf "$work"' EXIT

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
if [[ ${1:-} == --library ]]; then
    library=$(cd "$2" && pwd)
    shift 2
fi
# The forced path's define, in every compilation of ours.
forced_path=()
path_note=""
# The arithmetic paths, as the build option EPOCHA_PATH names them, and
# the values of the define.
paths=(8bit 32bit 32bit-wide 64bit)
declare -A path_values=([8bit]=1 [32bit]=2 [32bit-wide]=3 [64bit]=4)
if [[ ${1:-} == --path ]]; then
    [[ -n ${path_values[${2:-}]:-} ]] || { echo "no arithmetic path '${2:-}': 8bit, 32bit, 32bit-wide or 64bit" >&2; exit 2; }
    forced_path=(-DEPOCHA_PATH="${path_values[$2]}")
    path_note=", the $2 path forced"
    shift 2
fi
include=$library/convert/include
# A library from before the operations past 2038 is measured without them.
no_wide=()
grep -q epocha_unpack_time64 "$include/epocha/unix_time.h" || no_wide=(-DOPERATIONS_NO_WIDE)
# And one from before the forms by address without those.
no_by_address=()
grep -q epocha_unpack_time_to "$include/epocha/unix_time.h" || no_by_address=(-DOPERATIONS_NO_BY_ADDRESS)

gnu_warnings=(-Wall -Wextra -Wpedantic -Wconversion -Werror)
gnu_c_flags=(-std=c99 -Os -ffunction-sections -fdata-sections "${forced_path[@]}")
sdcc_warnings=(--Werror)
sdcc_c_flags=(--std-c99 --opt-code-size "${forced_path[@]}")
cxx_flags=(-std=c++20 -Os -ffunction-sections -fdata-sections -fno-exceptions -fno-rtti "${forced_path[@]}")

# One instruction per translation block, and every executed block logged:
# each line of the log is then one instruction. -singlestep until QEMU 8.1
# made it an accelerator property.
one_per_block() {  # qemu binary
    local version major minor
    version=$("$1" --version | sed -n 's/.*version \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
    read -r major minor <<< "$version"
    if ((major > 8 || (major == 8 && minor >= 1))); then
        echo "-accel tcg,one-insn-per-tb=on"
    else
        echo "-singlestep"
    fi
}

arm_target() {  # cpu flags, machine, description
    cc="arm-none-eabi-gcc $1 --specs=nano.specs"
    cxx="arm-none-eabi-g++ $1 --specs=nano.specs"
    link="-nostartfiles -L$platform_dir -T $2.ld -Wl,--gc-sections --specs=nosys.specs"
    libs=""
    platform="startup.c semihosting.c"
    run="qemu-system-arm -M $2 -nographic -monitor none -serial none -semihosting-config enable=on,target=native \
-kernel FIRMWARE"
    counting=instructions
    libc=newlib-nano
    libc_version=(newlib.h _NEWLIB_VERSION)
    tools=arm-none-eabi-
    description=$3
}
# clang 14 and ld.lld on the same C library: newlib-nano, libnosys and
# libgcc from the multilib that arm-none-eabi-gcc picks for the flags, and
# libstdc++'s headers (cmake/toolchains/clang-arm-none-eabi.cmake).
clang_arm_target() {  # cpu flags, machine, description
    local multilib libgcc gcc_version cxx_headers
    # shellcheck disable=SC2086  # the flags are a word list
    multilib=$(arm-none-eabi-gcc $1 -print-multi-directory)
    # shellcheck disable=SC2086
    libgcc=$(arm-none-eabi-gcc $1 -print-libgcc-file-name)
    gcc_version=$(arm-none-eabi-gcc -dumpversion)
    cxx_headers=/usr/lib/arm-none-eabi/include/c++/$gcc_version
    arm_target "$1" "$2" "$3, built by clang"
    cc="clang --target=arm-none-eabi $1 --sysroot=/usr/lib/arm-none-eabi -isystem /usr/include/newlib/nano"
    cxx="clang++ --target=arm-none-eabi $1 --sysroot=/usr/lib/arm-none-eabi -isystem /usr/include/newlib/nano \
-stdlib++-isystem $cxx_headers -stdlib++-isystem $cxx_headers/arm-none-eabi/$multilib \
-stdlib++-isystem $cxx_headers/backward"
    link="-fuse-ld=lld -nostdlib -L$platform_dir -T $2.ld -Wl,--gc-sections \
-L/usr/lib/arm-none-eabi/lib/$multilib -L${libgcc%/*}"
    libs="-Wl,--start-group -lc_nano -lnosys -lgcc -Wl,--end-group"
}

m0_flags="-mcpu=cortex-m0 -mthumb"
m4_flags="-mcpu=cortex-m4 -mthumb -mfloat-abi=hard -mfpu=fpv4-sp-d16"
m7_flags="-mcpu=cortex-m7 -mthumb -mfloat-abi=hard -mfpu=fpv5-d16"
m33_flags="-mcpu=cortex-m33 -mthumb -mfloat-abi=hard -mfpu=fpv5-sp-d16"
m55_flags="-mcpu=cortex-m55 -mthumb -mfloat-abi=hard"
m0_machine=(microbit "Cortex-M0 (nRF51822, qemu-system-arm -M microbit)")
m4_machine=(mps2-an386 "Cortex-M4F (qemu-system-arm -M mps2-an386)")
m7_machine=(mps2-an500 "Cortex-M7 (qemu-system-arm -M mps2-an500)")
m33_machine=(mps2-an505 "Cortex-M33, Secure state (qemu-system-arm -M mps2-an505)")
m55_machine=(mps3-an547 "Cortex-M55 (qemu-system-arm -M mps3-an547)")
target_m0() { arm_target "$m0_flags" "${m0_machine[@]}"; }
target_m4() { arm_target "$m4_flags" "${m4_machine[@]}"; }
target_m7() { arm_target "$m7_flags" "${m7_machine[@]}"; }
target_m33() { arm_target "$m33_flags" "${m33_machine[@]}"; }
target_m55() { arm_target "$m55_flags" "${m55_machine[@]}"; }
target_m0-clang() { clang_arm_target "$m0_flags" "${m0_machine[@]}"; }
target_m4-clang() { clang_arm_target "$m4_flags" "${m4_machine[@]}"; }
target_m7-clang() { clang_arm_target "$m7_flags" "${m7_machine[@]}"; }
target_m33-clang() { clang_arm_target "$m33_flags" "${m33_machine[@]}"; }
target_m55-clang() { clang_arm_target "$m55_flags" "${m55_machine[@]}"; }

riscv_target() {  # arch flags, qemu cpu flags, description
    cc="riscv64-unknown-elf-gcc $1 --specs=picolibc.specs"
    cxx=""
    link="--oslib=semihost --crt0=semihost -Wl,--gc-sections -Wl,--defsym=__flash=0x80000000 \
-Wl,--defsym=__flash_size=0x100000 -Wl,--defsym=__ram=0x80100000 -Wl,--defsym=__ram_size=0x100000"
    libs=""
    platform="riscv_semihosting.c"
    run="qemu-system-riscv32 -M virt -bios none -nographic -monitor none -semihosting-config enable=on,target=native \
$2 -kernel FIRMWARE"
    counting=instructions
    libc=picolibc
    libc_version=(picolibc.h __PICOLIBC_VERSION__)
    tools=riscv64-unknown-elf-
    description=$3
}
target_rv32imac() { riscv_target "-march=rv32imac -mabi=ilp32" "" "RISC-V rv32imac (qemu-system-riscv32 -M virt)"; }
# clang 14 on the same picolibc, its start-up code and script, linked by
# the GCC build's ld (cmake/toolchains/clang-riscv32-none-elf.cmake).
target_rv32imac-clang() {
    local flags="-march=rv32imac -mabi=ilp32" picolibc=/usr/lib/picolibc/riscv64-unknown-elf multilib
    riscv_target "$flags" "" "RISC-V rv32imac (qemu-system-riscv32 -M virt), built by clang"
    # shellcheck disable=SC2086
    multilib=$(riscv64-unknown-elf-gcc $flags -print-multi-directory)
    cc="clang --target=riscv32-unknown-elf $flags --sysroot=$picolibc -ftls-model=local-exec"
    link="--ld-path=$(riscv64-unknown-elf-gcc -print-prog-name=ld) -nostdlib -Wl,-melf32lriscv \
$picolibc/lib/$multilib/crt0-semihost.o -L$picolibc/lib/$multilib -L$picolibc/lib -Tpicolibc.ld -Wl,--gc-sections \
-Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=0x100000 -Wl,--defsym=__ram=0x80100000 \
-Wl,--defsym=__ram_size=0x100000"
    # shellcheck disable=SC2086
    libs="-Wl,--start-group -lc -lsemihost $(riscv64-unknown-elf-gcc $flags -print-libgcc-file-name) -Wl,--end-group"
}
target_rv32ec() {
    riscv_target "-march=rv32ec -mabi=ilp32e" "-cpu rv32,e=true,i=false,h=false,f=false,d=false,a=false,m=false" \
        "RISC-V rv32ec, 16 registers, no multiply (qemu-system-riscv32 -M virt)"
}

target_lx106() {
    cc="xtensa-lx106-elf-gcc --specs=/usr/lib/xtensa-lx106-elf/picolibc.specs -mtext-section-literals"
    cxx=""
    link="-nostartfiles -T $platform_dir/lx106.ld -Wl,--gc-sections"
    platform="xtensa_simcall.c libgcc_arithmetic.c"
    libs=""
    run="qemu-system-xtensa -M sim -cpu lx106 -nographic -monitor none -semihosting \
-device loader,file=FIRMWARE,cpu-num=0"
    counting=instructions
    libc=picolibc
    libc_version=(picolibc.h __PICOLIBC_VERSION__)
    tools=xtensa-lx106-elf-
    description="Xtensa LX106, the ESP8266's core (qemu-system-xtensa -M sim)"
}

target_avr() {
    cc="avr-gcc -mmcu=atmega328p"
    cxx=""
    link="-Wl,--gc-sections"
    platform="avr_usart.c"
    libs=""
    run="simavr -m atmega328p -f 16000000 FIRMWARE"
    counting=cycles
    libc=avr-libc
    libc_version=(avr/version.h __AVR_LIBC_VERSION_STRING__)
    tools=avr-
    description="ATmega328P, 16 MHz (simavr)"
}

# Debian's m68k-linux-gnu-gcc used bare, as the coldfire preset builds with
# it (cmake/toolchains/m68k-coldfire.cmake): no glibc headers, no libgcc.
target_coldfire() {
    local compiler_include
    compiler_include=$(m68k-linux-gnu-gcc -print-file-name=include)
    cc="m68k-linux-gnu-gcc -mcpu=5208 -ffreestanding -nostdinc -isystem $platform_dir/freestanding \
-isystem $compiler_include"
    cxx=""
    link="-nostdlib -static -T $platform_dir/coldfire.ld -Wl,--gc-sections"
    platform="coldfire.c freestanding.c libgcc_arithmetic.c"
    libs=""
    run="qemu-system-m68k -M mcf5208evb -nographic -monitor none -semihosting-config enable=on,target=native \
-kernel FIRMWARE"
    counting=instructions
    libc=""
    libc_version=()
    tools=m68k-linux-gnu-
    description="ColdFire MCF5208 (qemu-system-m68k -M mcf5208evb)"
}

# Debian's or1k-elf-gcc, as the or1k preset builds with it
# (cmake/toolchains/or1k-elf.cmake): libgcc and no C library.
target_or1k() {
    cc="or1k-elf-gcc -ffreestanding -isystem $platform_dir/freestanding"
    cxx=""
    link="-nostdlib -T $platform_dir/or1k.ld -Wl,--gc-sections -lgcc"
    platform="or1k.c freestanding.c"
    libs=""
    run="qemu-system-or1k -M virt -nographic -monitor none -kernel FIRMWARE"
    counting=instructions
    libc=""
    libc_version=()
    tools=or1k-elf-
    description="OpenRISC 1000 (qemu-system-or1k -M virt)"
}

# clang links only through msp430-elf-ld, which Debian lacks: ld.lld links.
# The helpers of the EABI and the string functions are the platform
# layer's (convert/firmware/platform), and Timer_A counts the cycles.
target_msp430() {
    cc="clang-14 --target=msp430 -mmcu=msp430g2955 -ffreestanding -isystem $platform_dir/freestanding"
    cxx=""
    ld="ld.lld-14 -m msp430elf"
    link="--gc-sections -T $platform_dir/msp430.ld"
    platform="msp430_report.c msp430_helpers.c freestanding.c"
    libs=""
    run="bash $platform_dir/mspdebug_run.sh --timer FIRMWARE"
    counting=cycles
    libc=""
    libc_version=()
    tools=/usr/lib/llvm-14/bin/llvm-
    description="MSP430G2955, no hardware multiplier (mspdebug's simulator)"
}

# SDCC for the STM8 and the 8051, under ucsim (convert/firmware/platform/ucsim_run.sh),
# against SDCC's own library.
sdcc_target() {  # port, port flags, link flags, description
    cc="sdcc $2"
    cxx=""
    link=$3
    platform="ucsim_simif.c"
    libs=""
    run="bash $platform_dir/ucsim_run.sh $1 FIRMWARE"
    counting=cycles
    libc=SDCC
    libc_version=()
    tools=""
    toolchain=sdcc
    port=$1
    description=$4
}
target_stm8() { sdcc_target stm8 -mstm8 "" "STM8S208, SDCC (ucsim's sstm8)"; }
# Not among all_targets: the measuring firmware, every operation beside
# SDCC's counterparts, does not fit the 8051's 64 KB of code, and the
# library's check past 2038 does not pass there (docs/microcontrollers.md).
target_mcs51() {
    sdcc_target mcs51 "-mmcs51 --model-large --stack-auto" "-l liblonglong" \
        "8051, SDCC --model-large --stack-auto (ucsim's s51)"
    unit="machine cycles"
}

all_targets=(m0 m4 m7 m33 m55 avr rv32imac rv32ec lx106 coldfire or1k msp430 m0-clang m4-clang m7-clang m33-clang
    m55-clang rv32imac-clang stm8)

# The counts that bench/firmware/measure.c measures, for the per-count
# table of a target that counts cycles: on AVR, whose C library's time_t
# starts at 2000, from 2000 on, and on the others over the whole range.
avr_counts=(946684800 951782400 1000000000 1246684800 1500000000 1700000000 2000000000 2147483647)
whole_range_counts=(-2147483648 -1073741824 -86401 -1 0 951782400 1234567890 2147483647)

# Budgets beyond the counterparts: instructions per call on the Cortex-M
# cores and flash of the seven operations on the Cortex-M0, for either
# interface, from the last measurement with a little room.
declare -A budget=(
    [m0_unpack_time]=100 [m0_pack_time]=38 [m0_format_time]=266 [m0_text_to_long]=125
    [m4_unpack_time]=57 [m4_pack_time]=30 [m4_format_time]=182 [m4_text_to_long]=114
)
declare -A flash_budget=([m0]=1800)
# The C interface's pack_time takes its record by value: the AAPCS passes
# it in three registers, and GCC stores them to the stack to read the six
# fields back, 5 instructions more on the M0 and 8 on the M4 than the C++
# interface, whose arithmetic it shares (37 and 29). pack_time_from takes
# 3 more than the C++ interface: the call, which the C++ interface, all
# inline, does not make.
declare -A c_budget=([m0_pack_time]=42 [m4_pack_time]=37)

operations=(unpack_time pack_time format_time text_to_long decimal_text number_text two_digit_text)
# The forms by address of the C interface, and its struct tm functions.
c_only=(unpack_time_to pack_time_from gmtime_r timegm)
# Past 2038, in both interfaces; each target sets the counterparts its C
# library has (wide_counterpart). An unsigned operation may take at most
# 10% more than its signed one.
wide=(unpack_time_unsigned pack_time_unsigned unpack_time64 pack_time64 unpack_time_since iso_text read_iso_time
    read_compile_time)
wide_c_only=(unpack_time_unsigned_to pack_time_unsigned_from pack_time64_from)
((${#no_wide[@]} == 0)) || { wide=(); wide_c_only=(); }
((${#no_by_address[@]} == 0)) || { c_only=(gmtime_r timegm); wide_c_only=(); }
declare -A signed_of=([unpack_time_unsigned]=unpack_time [pack_time_unsigned]=pack_time
    [unpack_time_unsigned_to]=unpack_time_to [pack_time_unsigned_from]=pack_time_from)
# Or at most 10 instructions more (48 cycles where the chip counts
# cycles): what its one comparison with 2100-03-01 costs at most, of a
# count or of a year and month with a constant too wide for an immediate,
# and the conditional step after it, against signed operations of 29 to
# 100 instructions.
unsigned_instructions=10 unsigned_cycles=48
four=(unpack_time pack_time format_time text_to_long)
# The counterpart of each of ours.
declare -A counterpart=(
    [unpack_time]=unpack_time [pack_time]=pack_time [format_time]=format_time [text_to_long]=text_to_long
    [decimal_text]=decimal_text [number_text]=number_text [two_digit_text]=two_digit_text
    [unpack_time_to]=unpack_time [pack_time_from]=pack_time [gmtime_r]=unpack_time [timegm]=pack_time
)

failed=false
fail() {
    echo "check failed: $*" >&2
    failed=true
}
# A measurement that could not be taken stops the run, --check or not.
broken() {
    echo "$target: $*" >&2
    exit 1
}

# The objects that every firmware of this target and forced path shares,
# the platform layer's and the library's, built once into
# $work/$target/common<forced path> (before any firmware that needs them
# is built, and where builds run side by side, before they start).
common_objects() {
    # No space in the name: SDCC's assembler takes none in a path.
    local IFS=
    echo "$work/$target/common${forced_path[*]// /}"
}
build_common() {
    local out source
    out=$(common_objects)
    [[ -d $out ]] && return
    mkdir -p "$out"
    # shellcheck disable=SC2086  # the commands are word lists
    for source in $platform; do
        $cc "${c_flags[@]}" -I"$platform_dir" -c "$platform_dir/$source" -o "$out/${source%.c}.$object"
    done
    if [[ $toolchain == sdcc ]]; then
        # One module for each unit, as the library's build makes it for
        # SDCC (convert/CMakeLists.txt). (No library from before the units
        # compiles with SDCC.)
        local last unit pids=() pid
        last=$(sed -n 's/^#define EPOCHA_CORE_LAST_UNIT //p' "$include/epocha/core/c_interface.h" 2> /dev/null)
        [[ $last =~ ^[0-9]+$ ]] || broken "the library has no units for SDCC"
        for ((unit = 0; unit <= last; ++unit)); do
            # shellcheck disable=SC2086
            $cc "${c_flags[@]}" -I"$include" "${forced_path[@]}" -DEPOCHA_UNIT="$unit" -c "$library/convert/src/unix_time.c" \
                -o "$out/unix_time_$unit.$object" &
            pids+=($!)
        done
        for pid in "${pids[@]}"; do wait "$pid" || broken "the library does not compile for $target"; done
        sdar -rc "$out/epocha.lib" "$out"/unix_time_*."$object"
    else
        # shellcheck disable=SC2086
        $cc "${c_flags[@]}" -I"$include" "${forced_path[@]}" -c "$library/convert/src/unix_time.c" \
            -o "$out/unix_time.$object"
    fi
}

# Compiles and links firmware $1 from the probe or measuring sources with
# the defines that follow.
build_firmware() {  # name main defines...
    local name=$1 main=$2
    shift 2
    local out=$work/$target/$name objects=() source common o=$object
    mkdir -p "$out"
    common=$(common_objects)
    for source in $platform; do objects+=("$common/${source%.c}.$o"); done
    # shellcheck disable=SC2086
    $cc "${c_flags[@]}" "${warnings[@]}" -I"$include" -I"$platform_dir" -I"$operations_dir" "${no_wide[@]}" "${no_by_address[@]}" "${no_libc[@]}" \
        "${forced_path[@]}" "$@" -c "$main" -o "$out/main.$o"
    # shellcheck disable=SC2086
    $cc "${c_flags[@]}" "${warnings[@]}" -I"$include" -I"$platform_dir" -I"$operations_dir" "${no_wide[@]}" "${no_by_address[@]}" "${no_libc[@]}" \
        "${forced_path[@]}" "$@" \
        -c "$operations_dir/operations.c" -o "$out/operations.$o"
    objects+=("$out/main.$o" "$out/operations.$o")
    # SDCC links whole modules: the library is an archive (build_common),
    # as a user links it, so that a firmware takes its one module only where
    # it calls it.
    if [[ $toolchain == sdcc ]]; then
        objects+=("$common/epocha.lib")
    else
        objects+=("$common/unix_time.$o")
    fi
    if [[ -n $cxx ]]; then
        # shellcheck disable=SC2086
        $cxx "${cxx_flags[@]}" "${warnings[@]}" -I"$include" -I"$platform_dir" -I"$operations_dir" "${no_wide[@]}" "${no_by_address[@]}" "${no_libc[@]}" \
            "${forced_path[@]}" \
            "$@" -c "$operations_dir/operations_cxx.cpp" -o "$out/operations_cxx.o"
        objects+=("$out/operations_cxx.o")
    fi
    # Linked by the C driver: libstdc++ is never on the line, so a C++
    # firmware that needs it does not link. The target's link options come
    # after the objects, where a library they name (OpenRISC's libgcc) is
    # searched for what the objects need.
    if [[ -n $ld ]]; then
        # shellcheck disable=SC2086
        $ld $link "${objects[@]}" $libs -o "$out.$image"
    elif [[ $toolchain == sdcc ]]; then
        # sdld reports an undefined symbol, or code past the chip's flash,
        # and may write the firmware all the same.
        # shellcheck disable=SC2086
        $cc "${c_flags[@]}" "${objects[@]}" $link $libs -o "$out.$image" > "$out.link" 2>&1 || true
        if [[ ! -s $out.$image ]] || grep -q -E 'Undefined Global|Insufficient' "$out.link"; then
            cat "$out.link" >&2
            rm -f "$out.$image"
            return 1
        fi
    else
        # shellcheck disable=SC2086
        $cc "${c_flags[@]}" "${objects[@]}" $link $libs -o "$out.$image"
    fi
}

# "flash ram" of an ELF file: every allocated section with contents is in
# flash (.data as its load image), every writable one in RAM. Of SDCC's
# firmware, from its map: the areas of code and constants in flash (their
# initial values of variables included), those of variables in RAM, and on
# the 8051 the internal RAM below the stack, which takes what they leave.
sizes() {
    if [[ $toolchain == sdcc ]]; then
        awk 'function hex(s,  i, v) { for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1; return v }
            $3 ~ /^[0-9A-F]+$/ && $4 == "=" && $6 == "bytes" && !($1 in seen) {
                seen[$1] = 1
                if ($1 ~ /^(HOME|GSINIT[0-9]*|GSFINAL|CONST|CODE|CSEG|INITIALIZER|XINIT|CABS)$/) flash += $5
                if ($1 ~ /^(DATA|INITIALIZED|XSEG|XISEG|PSEG)$/) ram += $5
                if ($1 == "SSEG") stack = hex($2)
            }
            END { printf "%d %d\n", flash, ram + ("REG_BANK_0" in seen ? stack : 0) }' "${1%.*}.map"
        return
    fi
    "${tools}readelf" -S -W "$1" | sed -n 's/^ *\[ *[0-9]*\] *//p' |
        while read -r _ type _ _ size _ section_flags _; do
            [[ $section_flags == *A* ]] || continue
            if [[ $type != NOBITS ]]; then echo "flash $((16#$size))"; fi
            if [[ $section_flags == *W* ]]; then echo "ram $((16#$size))"; fi
        done | awk '{ sum[$1] += $2 } END { printf "%d %d\n", sum["flash"], sum["ram"] }'
}

# The size probes of this target: name and the wrappers it has.
measure_sizes() {
    declare -gA probe_flash=() probe_ram=()
    local -A probe=([empty]="")
    local side operation
    for operation in "${operations[@]}" "${c_only[@]}" "${wide[@]}" "${wide_c_only[@]}"; do
        probe[c_$operation]=c_$operation
    done
    for operation in "${!wide_counterpart[@]}"; do
        probe[libc_${wide_counterpart[$operation]}]=libc_${wide_counterpart[$operation]}
    done
    probe[c_four]=$(printf 'c_%s ' "${four[@]}")
    # The same four with the records by address, where the library has them.
    ((${#no_by_address[@]} > 0)) || probe[c_four_by_address]="c_unpack_time_to c_pack_time_from c_format_time c_text_to_long"
    probe[c_seven]=$(printf 'c_%s ' "${operations[@]}")
    if [[ -n $libc ]]; then
        for operation in "${operations[@]}"; do probe[libc_$operation]=libc_$operation; done
        probe[libc_four]=$(printf 'libc_%s ' "${four[@]}")
    fi
    if [[ -n $cxx ]]; then
        for operation in "${operations[@]}" "${wide[@]}"; do probe[cxx_$operation]=cxx_$operation; done
        probe[cxx_four]=$(printf 'cxx_%s ' "${four[@]}")
        probe[cxx_seven]=$(printf 'cxx_%s ' "${operations[@]}")
    fi
    # Four builds at a time; every one must succeed, whichever order they
    # end in.
    build_common
    local name defines pids=() pid
    for name in "${!probe[@]}"; do
        defines=()
        for side in ${probe[$name]}; do defines+=(-DOPERATION_"$side"); done
        # SDCC has no weak symbols: every_operation.c takes the wrappers' names.
        if [[ $toolchain == sdcc ]]; then
            defines+=("-DOPERATION_PROBES=$(for side in ${probe[$name]}; do printf 'operation_%s, ' "$side"; done)")
        fi
        build_firmware "probe_$name" "$operations_dir/every_operation.c" "${defines[@]}" &
        pids+=("$!")
        if ((${#pids[@]} == 4)); then
            for pid in "${pids[@]}"; do wait "$pid" || broken "a size probe did not build"; done
            pids=()
        fi
    done
    for pid in "${pids[@]}"; do wait "$pid" || broken "a size probe did not build"; done
    local empty_flash empty_ram flash ram
    read -r empty_flash empty_ram <<< "$(sizes "$work/$target/probe_empty.$image")"
    ((empty_flash > 0)) || broken "the empty firmware has no flash"
    for name in "${!probe[@]}"; do
        [[ -s $work/$target/probe_$name.$image ]] || broken "no firmware probe_$name.$image"
        read -r flash ram <<< "$(sizes "$work/$target/probe_$name.$image")"
        probe_flash[$name]=$((flash - empty_flash))
        probe_ram[$name]=$((ram - empty_ram))
    done
    empty_size="$empty_flash bytes of flash, $empty_ram of RAM"
}

# Runs the measuring firmware $1 (built by build_firmware) and writes one
# line "side_operation n" for each call into $work/$target/$1.counts, from
# the emulator's log or the firmware's cycle lines; operation_none is
# "none".
run_measuring() {  # name
    local name=$1
    local firmware=$work/$target/$name.$image
    local command=${run//FIRMWARE/$firmware} output=$work/$target/$name.out
    local counts=$work/$target/$name.counts
    if [[ $toolchain == sdcc ]]; then
        ucsim_cycles "$firmware" > "$output" 2>&1 || true
        awk '$1 == "cycles" { print $2, $4 }' "$output" > "$counts"
    elif [[ $counting == cycles ]]; then
        # simavr prints the UART on stderr, in colour, each line feed as a
        # dot at the end of a line.
        # shellcheck disable=SC2086
        timeout 120 $command > "$output" 2>&1 || true
        sed 's/\x1b\[[0-9;]*m//g; s/\.$//' "$output" | awk '$1 == "cycles" { print $2, $4 }' > "$counts"
    else
        "${tools}nm" -S "$firmware" | awk 'NF == 4 && $4 ~ /^(operation_.*|run_measurements)$/ { print $4, $1, $2 }' \
            > "$work/$target/$name.symbols"
        # shellcheck disable=SC2046,SC2086
        if ! timeout 120 $command $(one_per_block "${command%% *}") -d nochain,exec -D "$work/$target/$name.trace" \
            > "$output" 2>&1; then
            cat "$output" >&2
            echo "$target: the measuring firmware $name failed" >&2
            return 1
        fi
        count_instructions "$work/$target/$name.symbols" "$work/$target/$name.trace" | sed 's/^operation_//' > "$counts"
        rm -f "$work/$target/$name.trace"
    fi
    grep -q 'measurements: done' <(sed 's/\x1b\[[0-9;]*m//g' "$output") || {
        cat "$output" >&2
        echo "$target: the measuring firmware $name did not finish, or its results disagree" >&2
        return 1
    }
}

# The measuring firmware of an SDCC target under ucsim, stopped at each
# call of operation_mark and operation_keep_mark: from the mark before a
# call to the mark after it, the ticks of every run but those between the
# two marks of operation_keep, written as AVR's firmware writes its lines,
# "cycles <side>_<operation> <count index> <n>" (on the 8051 machine
# cycles, 12 ticks each), after the firmware's own text.
ucsim_cycles() {  # firmware
    # Files of this firmware's own: the paths' firmware run side by side.
    local map=${1%.*}.map text=${1%.*}.text console=${1%.*}.console simulator divisor=1 name
    local -A at=()
    case $port in
        stm8) simulator=(sstm8 -t STM8S208 -I "if=rom[0x7fff],out=$text") ;;
        mcs51)
            simulator=(s51 -t 8052 -I "if=xram[0xffff],out=$text")
            divisor=12
            ;;
    esac
    for name in _operation_mark _operation_keep_mark; do
        at[$name]=$(awk -v s="$name" '($1 == "C:" ? $3 : $2) == s { print $1 == "C:" ? $2 : $1 }' "$map")
        [[ -n ${at[$name]} ]] || broken "no $name in $map"
    done
    # A run a stop, and a resumed run stops again at once once the firmware
    # has ended: more than enough runs.
    local runs
    runs=$((16 * 8 * $(grep -c 'MEASURE' "$measuring_dir/measure.c") + 16))
    : > "$text"
    { echo "break 0x${at[_operation_mark]}"; echo "break 0x${at[_operation_keep_mark]}"
        for ((k = 0; k < runs; ++k)); do echo run; done; echo quit; } |
        timeout 600 "${simulator[@]}" -q "$1" > "$console" 2>&1 || true
    cat "$text"
    awk -v mark="${at[_operation_mark]}" -v keep="${at[_operation_keep_mark]}" -v divisor="$divisor" '
        function hex(s,  i, v) { s = tolower(s); sub(/^0x/, "", s)
            for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1; return v }
        NR == FNR {
            if ($1 == "Stop" && $2 == "at") { where = $3; sub(/:$/, "", where) }
            if ($1 == "Simulated") {
                stop = hex(where) == hex(mark) ? "mark" : hex(where) == hex(keep) ? "keep" : "other"
                if (stop == "mark") {
                    if (open) { cost[++calls] = sum + $2 } else { sum = 0 }
                    open = !open
                } else if (stop == "keep") {
                    if (!in_keep && open) sum += $2
                    in_keep = !in_keep
                }
            }
            next
        }
        $1 == "call" { ++k; print "cycles", $2, $3, int(cost[k] / divisor) }' \
        "$console" "$text"
}

# Per-call counts of the measuring firmware, into calls[...]: "sum n min
# max" for each wrapper, side_operation; operation_none is "none".
measure_calls() {
    declare -gA calls=()
    local defines=(-DOPERATIONS_ALL)
    [[ -n $cxx ]] && defines+=(-DOPERATIONS_CXX)
    build_common
    build_firmware measure "$measuring_dir/measure.c" "${defines[@]}"
    run_measuring measure || exit 1
    local name n
    while read -r name n; do
        if [[ -z ${calls[$name]:-} ]]; then
            calls[$name]="$n 1 $n $n"
        else
            read -r sum k low high <<< "${calls[$name]}"
            calls[$name]="$((sum + n)) $((k + 1)) $((n < low ? n : low)) $((n > high ? n : high))"
        fi
        if [[ $counting == cycles ]]; then per_count[$name]+=" $n"; fi
    done < "$work/$target/measure.counts"
}

# The mean cost of each of unpack_time and pack_time of the C interface in
# the counts file $1, less the empty wrapper's: "unpack pack".
path_costs() {
    awk '{ sum[$1] += $2; n[$1]++ }
        END { printf "%.1f %.1f\n", sum["c_unpack_time"] / n["c_unpack_time"] - sum["none"] / n["none"],
              sum["c_pack_time"] / n["c_pack_time"] - sum["none"] / n["none"] }' "$1"
}

# unpack_time and pack_time on this target by each arithmetic path forced,
# into path_cost[path] ("unpack pack"), and the path the core takes here
# by default, from its own choice in the preprocessor, into default_path.
# The tables stay as a microcontroller has them by default, none, so that
# the paths alone are compared.
measure_paths() {
    declare -gA path_cost=()
    local path pids=() pid number
    for path in "${paths[@]}"; do
        (
            local forced_path=(-DEPOCHA_TABLES=0 -DEPOCHA_PATH="${path_values[$path]}")
            build_common && build_firmware "path_$path" "$measuring_dir/measure.c" -DMEASURE_PATHS -DOPERATION_c_unpack_time \
                -DOPERATION_c_pack_time && run_measuring "path_$path"
        ) &
        pids+=("$!")
    done
    for pid in "${pids[@]}"; do wait "$pid" || broken "a firmware of the path comparison failed"; done
    for path in "${paths[@]}"; do
        path_cost[$path]=$(path_costs "$work/$target/path_$path.counts")
    done
    # SDCC preprocesses a file, and no standard input.
    printf '#include <epocha/core/arithmetic.h>\nEPOCHA_PATH\n' > "$work/$target/path.c"
    if [[ $toolchain == sdcc ]]; then
        number=$($cc "${c_flags[@]}" -I"$include" -E "$work/$target/path.c" | grep -v '^#' | sed '/^ *$/d' |
            tail -n 1 | tr -d ' ')
    else
        number=$($cc "${c_flags[@]}" -I"$include" -E -P -x c "$work/$target/path.c" | tail -n 1 | tr -d ' ')
    fi
    default_path=""
    for path in "${paths[@]}"; do
        [[ ${path_values[$path]} != "$number" ]] || default_path=$path
    done
    [[ -n $default_path ]] || broken "no arithmetic path is chosen by default ($number)"
}

# One line "wrapper instructions" for each call in the log $2, with the
# symbols of $1 (name, address, size): a call is counted from the line at
# the entry of an operation_* function up to, not including, the first line back
# inside run_measurements, so that the wrapper and all that it calls are
# in it, but for operation_keep.
count_instructions() {
    awk '
    function hex(s,    i, v) {
        s = tolower(s); v = 0
        for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
        return v
    }
    # Addresses are compared as numbers, but looked up as text: awk turns
    # a number above 2^31 into an inexact text when it is a key.
    function key(s) { s = tolower(s); sub(/^0+/, "", s); return s }
    FNR == NR {
        if ($1 == "run_measurements") { driver_start = hex($2); driver_end = driver_start + hex($3) }
        else if ($1 == "operation_keep") { keep_start = hex($2); keep_end = keep_start + hex($3) }
        else entry_at[key($2)] = $1
        next
    }
    {
        split($0, field, "/")
        pc = hex(field[2])
        if (hex(substr(field[4], 6, 3)) % 512 != 1) { print "a logged block holds more than one instruction" > "/dev/stderr"; exit 1 }
    }
    counting {
        if (pc >= keep_start && pc < keep_end) next
        if (pc < driver_start || pc >= driver_end) { ++n; next }
        counting = 0
        print entry, n
    }
    !counting && (key(field[2]) in entry_at) { counting = 1; entry = entry_at[key(field[2])]; n = 1 }
    ' "$1" "$2"
}

declare -A per_count=()

# The mean of calls[$1] less that of the empty wrapper, one decimal.
net() {
    local sum k _ none_sum none_k
    read -r sum k _ _ <<< "${calls[$1]}"
    read -r none_sum none_k _ _ <<< "${calls[none]}"
    awk -v s="$sum" -v k="$k" -v ns="$none_sum" -v nk="$none_k" 'BEGIN { printf "%.1f", s / k - ns / nk }'
}

less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# The head of a table of ours, in one or both interfaces, beside the C
# library's counterpart where the target has a C library.
table_header() {
    local header="| operation | ours, C |" rule="|---|---:|"
    [[ -n $cxx ]] && header+=" ours, C++ |" && rule+="---:|"
    if [[ -n $libc ]]; then
        header+=" $libc | counterpart |"
        rule+="---:|---|"
    fi
    echo "$header"
    echo "$rule"
}

report_target() {
    local unit=${unit:-$counting} side operation theirs
    echo "### $description"
    echo
    # The C library's version, from the macro its header defines.
    local version library_name="no C library" compiler levels="-Os"
    if ((${#libc_version[@]} > 0)); then
        version=$(echo "#include <${libc_version[0]}>" | $cc -E -dM -x c - |
            awk -v m="${libc_version[1]}" '$2 == m { gsub(/"/, "", $3); print $3 }')
        library_name="$libc ${version:-(version unknown)}"
    elif [[ -n $libc ]]; then
        library_name="$libc's library"
    fi
    # SDCC names every port it has before its version.
    compiler=$(${cc%% *} --version | head -n 1 | sed 's/^SDCC : [^ ]* /SDCC /')
    [[ $toolchain != sdcc ]] || levels="--opt-code-size"
    echo "$compiler, $levels$path_note, $library_name; the empty firmware itself: $empty_size."
    echo
    local none_sum none_k
    read -r none_sum none_k _ _ <<< "${calls[none]}"
    echo "$unit per call, mean over 8 counts, less the $((none_sum / none_k)) of an empty wrapper:"
    echo
    table_header
    local -A names=([unpack_time]="gmtime_r" [pack_time]="$pack_name" [format_time]="gmtime_r + asctime_r"
        [text_to_long]="strtol" [decimal_text]='snprintf "%ld"' [number_text]='snprintf "%10ld"'
        [two_digit_text]='snprintf "%02ld"')
    if [[ $toolchain == sdcc ]]; then
        names+=([unpack_time]="gmtime" [format_time]="gmtime + asctime" [decimal_text]='sprintf "%ld"'
            [number_text]='sprintf "%10ld"' [two_digit_text]='sprintf "%02ld"')
    fi
    for operation in "${operations[@]}" "${c_only[@]}"; do
        local c_cost cxx_cost="" their_cost=""
        c_cost=$(net "c_$operation")
        theirs=${counterpart[$operation]}
        local row="| \`$operation\` | $c_cost |"
        if [[ -n $cxx ]]; then
            if [[ -n ${calls[cxx_$operation]:-} ]]; then cxx_cost=$(net "cxx_$operation"); fi
            row+=" ${cxx_cost:-} |"
        fi
        if [[ -n $libc ]]; then
            their_cost=$(net "libc_$theirs")
            row+=" $their_cost | ${names[$theirs]} |"
        fi
        echo "$row"
        for side in c cxx; do
            local cost=$c_cost
            [[ $side == cxx ]] && cost=$cxx_cost
            [[ -n $cost ]] || continue
            if [[ -n $libc ]]; then
                less_than "$cost" "$their_cost" ||
                    fail "$target: $side $operation takes $cost $unit, $libc's $their_cost"
            fi
            local limit=${budget[${target}_$operation]:-}
            if [[ $side == c && -n ${c_budget[${target}_$operation]:-} ]]; then
                limit=${c_budget[${target}_$operation]}
            fi
            if [[ -n $limit ]] && ! awk -v a="$cost" -v b="$limit" 'BEGIN { exit !(a <= b) }'; then
                fail "$target: $side $operation takes $cost $unit, past its budget of $limit"
            fi
            if [[ $counting == cycles && -n $libc ]]; then
                local ours_each theirs_each k
                read -ra ours_each <<< "${per_count[${side}_$operation]}"
                read -ra theirs_each <<< "${per_count[libc_$theirs]}"
                for k in "${!ours_each[@]}"; do
                    ((ours_each[k] < theirs_each[k])) ||
                        fail "$target: $side $operation takes ${ours_each[k]} $unit at count $k, $libc's ${theirs_each[k]}"
                done
            fi
        done
    done
    if [[ $counting == cycles ]]; then
        # Where the chip counts cycles exactly, each count's, ours and
        # theirs where there is a C library.
        echo
        if [[ -n $libc ]]; then echo "Per count, ours / $libc's:"; else echo "Per count:"; fi
        echo
        local header="| count |" rule="|---:|"
        for operation in "${four[@]}"; do
            header+=" \`$operation\` |"
            rule+="---:|"
        done
        echo "$header"
        echo "$rule"
        local k
        for k in "${!measured_counts[@]}"; do
            row="| ${measured_counts[k]} |"
            for operation in "${four[@]}"; do
                local ours_each theirs_each
                read -ra ours_each <<< "${per_count[c_$operation]}"
                if [[ -n $libc ]]; then
                    read -ra theirs_each <<< "${per_count[libc_${counterpart[$operation]}]}"
                    row+=" $((ours_each[k] - none_sum / none_k)) / $((theirs_each[k] - none_sum / none_k)) |"
                else
                    row+=" $((ours_each[k] - none_sum / none_k)) |"
                fi
            done
            echo "$row"
        done
    fi
    echo
    echo "Bytes added to the empty firmware, flash (RAM where there is any):"
    echo
    table_header
    size_of() { if ((probe_ram[$1] > 0)); then echo "${probe_flash[$1]} (${probe_ram[$1]})"; else echo "${probe_flash[$1]}"; fi; }
    for operation in "${operations[@]}" "${c_only[@]}" four four_by_address seven; do
        [[ -n ${probe_flash[c_$operation]:-} ]] || continue
        local label="\`$operation\`" their=""
        [[ $operation == four ]] && label="the four with a counterpart"
        [[ $operation == four_by_address ]] && label="the four, the records by address"
        [[ $operation == seven ]] && label="all seven"
        row="| $label | $(size_of "c_$operation") |"
        if [[ -n $cxx ]]; then
            if [[ -n ${probe_flash[cxx_$operation]:-} ]]; then row+=" $(size_of "cxx_$operation") |"; else row+=" |"; fi
        fi
        if [[ -z $libc ]]; then
            :
        elif [[ $operation == four || $operation == four_by_address ]]; then
            their=libc_four
            row+=" $(size_of libc_four) | those four |"
        elif [[ $operation != seven ]]; then
            their=libc_${counterpart[$operation]}
            row+=" $(size_of "$their") | ${names[${counterpart[$operation]}]} |"
        else
            row+=" | |"
        fi
        echo "$row"
    done
    echo
    # The compiler's helpers that the four bring into the firmware, ours
    # and theirs (those the empty firmware has already are left out): what
    # a division or a wide product costs there.
    helpers_in() {
        if [[ $toolchain == sdcc ]]; then
            awk '{ name = $1 == "C:" ? $3 : $2 }
                name ~ /^__+[a-z0-9_]*(mul|div|mod|rl|rr)[a-z0-9_]*$/ { print name }' "$work/$target/probe_$1.map" |
                sort -u
            return
        fi
        "${tools}nm" "$work/$target/probe_$1.elf" |
            awk '$3 ~ /^__(aeabi_[a-z0-9]*|[a-z0-9_]*(mul|div|mod|save|restore)[a-z0-9_]*)$/ { print $3 }' | sort -u
    }
    helpers_of() { comm -23 <(helpers_in "$1") <(helpers_in empty) | paste -sd' ' -; }
    local ours_helpers theirs_helpers
    ours_helpers=$(helpers_of c_four)
    if [[ -n $libc ]]; then
        theirs_helpers=$(helpers_of libc_four)
        echo "The compiler's helpers in our four together: ${ours_helpers:-none};" \
            "in $libc's four: ${theirs_helpers:-none}."
    else
        echo "The compiler's helpers in our four together: ${ours_helpers:-none}."
    fi
    echo
    for side in c cxx; do
        [[ -n ${probe_flash[${side}_four]:-} ]] || continue
        local name
        for name in "${!probe_ram[@]}"; do
            [[ $name == ${side}_* ]] && ((probe_ram[$name] > 0)) && fail "$target: $name adds ${probe_ram[$name]} bytes of RAM"
        done
        if [[ -n $libc ]]; then
            local probe_name
            for probe_name in "${side}_four" "${side}_four_by_address"; do
                [[ -n ${probe_flash[$probe_name]:-} ]] || continue
                ((probe_flash[$probe_name] < probe_flash[libc_four])) || fail "$target: $probe_name takes" \
                    "${probe_flash[$probe_name]} bytes of flash, $libc's four ${probe_flash[libc_four]}"
            done
        fi
        local limit=${flash_budget[$target]:-}
        if [[ -n $limit ]] && ((probe_flash[${side}_seven] > limit)); then
            fail "$target: $side's seven take ${probe_flash[${side}_seven]} bytes of flash, past the budget of $limit"
        fi
    done
}

# The table of the operations past 2038, after report_target's.
report_wide() {
    local unit=${unit:-$counting} operation theirs
    local -A names=([unpack_time]="gmtime_r" [pack_time]="$pack_name" [iso_text]="gmtime_r + strftime"
        [read_iso_time]="strptime + $pack_name")
    [[ $libc == avr-libc ]] && names[iso_text]="gmtime_r + isotime_r"
    [[ $toolchain == sdcc ]] && names[unpack_time]="gmtime"
    echo "Past 2038, $unit per call on the same counts, and bytes of flash added to the empty firmware:"
    echo
    table_header
    local -A cost=()
    for operation in "${wide[@]}" "${wide_c_only[@]}"; do
        theirs=${wide_counterpart[$operation]:-}
        cost[c]=$(net "c_$operation")
        cost[cxx]=""
        [[ -n $cxx && -n ${calls[cxx_$operation]:-} ]] && cost[cxx]=$(net "cxx_$operation")
        local their_cost="" their_name=""
        if [[ -n $theirs ]]; then
            their_cost=$(net "libc_$theirs")
            their_name=${names[$theirs]}
        fi
        local row="| \`$operation\` | ${cost[c]} |"
        [[ -n $cxx ]] && row+=" ${cost[cxx]} |"
        [[ -n $libc ]] && row+=" $their_cost | $their_name |"
        echo "$row"
        local side
        for side in c cxx; do
            [[ -n ${cost[$side]} ]] || continue
            if [[ -n $theirs ]]; then
                less_than "${cost[$side]}" "$their_cost" ||
                    fail "$target: $side $operation takes ${cost[$side]} $unit, $libc's $their_cost"
            fi
            local signed=${signed_of[$operation]:-}
            if [[ -n $signed ]]; then
                local signed_cost
                signed_cost=$(net "${side}_$signed")
                local allowance=$unsigned_instructions
                [[ $unit == cycles ]] && allowance=$unsigned_cycles
                awk -v a="${cost[$side]}" -v b="$signed_cost" -v e="$allowance" \
                    'BEGIN { exit !(a <= 1.1 * b || a <= b + e) }' ||
                    fail "$target: $side $operation takes ${cost[$side]} $unit, more than 10% or $allowance over $signed's $signed_cost"
            fi
        done
    done
    echo
    table_header
    for operation in "${wide[@]}" "${wide_c_only[@]}"; do
        theirs=${wide_counterpart[$operation]:-}
        local row="| \`$operation\` | ${probe_flash[c_$operation]} |"
        [[ -n $cxx ]] && row+=" ${probe_flash[cxx_$operation]:-} |"
        if [[ -n $theirs ]]; then
            row+=" ${probe_flash[libc_$theirs]} | ${names[$theirs]} |"
        elif [[ -n $libc ]]; then
            row+=" | |"
        fi
        echo "$row"
        local side
        for side in c cxx; do
            [[ -n ${probe_ram[${side}_$operation]:-} ]] && ((probe_ram[${side}_$operation] > 0)) &&
                fail "$target: ${side}_$operation adds ${probe_ram[${side}_$operation]} bytes of RAM"
        done
    done
    echo
}

# The default path must be the fastest for each of unpack_time and
# pack_time, within 2%, on every target; one row of the table of paths
# for each.
path_rows=()
compare_paths() {
    local path row="| $description |" unpack pack best_unpack="" best_pack="" default_unpack default_pack
    read -r default_unpack default_pack <<< "${path_cost[$default_path]}"
    for path in "${paths[@]}"; do
        read -r unpack pack <<< "${path_cost[$path]}"
        if [[ $path == "$default_path" ]]; then row+=" **$unpack / $pack** |"; else row+=" $unpack / $pack |"; fi
        if [[ -z $best_unpack ]] || less_than "$unpack" "$best_unpack"; then best_unpack=$unpack; fi
        if [[ -z $best_pack ]] || less_than "$pack" "$best_pack"; then best_pack=$pack; fi
    done
    path_rows+=("$row")
    awk -v a="$default_unpack" -v b="$best_unpack" 'BEGIN { exit !(a <= 1.02 * b) }' ||
        fail "$target: unpack_time takes $default_unpack by the $default_path path, another path $best_unpack"
    awk -v a="$default_pack" -v b="$best_pack" 'BEGIN { exit !(a <= 1.02 * b) }' ||
        fail "$target: pack_time takes $default_pack by the $default_path path, another path $best_pack"
}

targets=("$@")
((${#targets[@]} > 0)) || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
    declare -F "target_$target" > /dev/null || { echo "no target $target: ${all_targets[*]}" >&2; exit 2; }
    ld="" toolchain=gnu unit=""
    "target_$target"
    if [[ $toolchain == sdcc ]]; then
        c_flags=("${sdcc_c_flags[@]}") warnings=("${sdcc_warnings[@]}") object=rel image=ihx
    else
        c_flags=("${gnu_c_flags[@]}") warnings=("${gnu_warnings[@]}") object=o image=elf
    fi
    no_libc=()
    [[ -n $libc ]] || no_libc=(-DOPERATIONS_NO_LIBC)
    measured_counts=("${whole_range_counts[@]}")
    # SDCC's time_t, like avr-libc's, holds no count before 1970.
    [[ $target != avr && $toolchain != sdcc ]] || measured_counts=("${avr_counts[@]}")
    case $libc in
        newlib-nano | SDCC) pack_name="mktime" ;;
        avr-libc) pack_name="mk_gmtime" ;;
        *) pack_name="timegm" ;;
    esac
    declare -A wide_counterpart=()
    if [[ -n $libc ]]; then
        wide_counterpart=([unpack_time_unsigned]=unpack_time [pack_time_unsigned]=pack_time)
        # avr-libc's time_t has 32 bits, and it has no strptime; the LX106's
        # picolibc has a strftime and a strptime that do not link
        # (operations.h); SDCC's time_t has 32 bits, and it has neither.
        [[ $target == lx106 || $toolchain == sdcc ]] || wide_counterpart+=([iso_text]=iso_text)
        if [[ $libc != avr-libc && $toolchain != sdcc ]]; then
            wide_counterpart+=([unpack_time64]=unpack_time [pack_time64]=pack_time)
            [[ $target == lx106 ]] || wide_counterpart+=([read_iso_time]=read_iso_time)
        fi
        # The forms by address have the counterparts of those by value.
        wide_counterpart+=([unpack_time_unsigned_to]=unpack_time [pack_time_unsigned_from]=pack_time)
        [[ -z ${wide_counterpart[pack_time64]:-} ]] || wide_counterpart+=([pack_time64_from]=pack_time)
    fi
    per_count=()
    measure_sizes
    measure_calls
    report_target
    ((${#wide[@]} == 0)) || report_wide
    # The paths are compared on the library's own tree, each path forced in
    # turn.
    if [[ -z $path_note && $library == "$root" ]]; then
        measure_paths
        compare_paths
    fi
done

if ((${#path_rows[@]} > 0)); then
    echo "### The arithmetic paths"
    echo
    echo "unpack_time / pack_time of the C interface by each path forced, per call as in the tables above" \
        "(cycles on the ATmega328P, the MSP430 and the STM8, machine cycles on the 8051, instructions" \
        "elsewhere); in bold the path each core takes:"
    echo
    header="| core |" rule="|---|"
    for path in "${paths[@]}"; do
        header+=" $path |"
        rule+="---:|"
    done
    echo "$header"
    echo "$rule"
    printf '%s\n' "${path_rows[@]}"
    echo
fi

if $check && $failed; then exit 1; fi
