#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No compiler makes a division of the library, at any level a firmware may
# be built with: builds the C interface (convert/src/unix_time.c) and, where
# the target has a C++20 library's headers (Cortex-M), the C++ interface
# (every operation out of line, through cxx_interface.cpp) for each
# microcontroller target below, with GCC at -Os, -O2 and -O3 and with
# clang 14 at -Os, -O2, -O3 and -Oz, and reads each object
# (read_firmware.sh object) for a divide or remainder instruction and for a
# reference to a division or remainder helper. Only the toolchains are
# needed: nothing is linked or run.
#
#   no_division.sh [--path 8bit|32bit|32bit-wide|64bit] [--library DIR] [TARGET...]
#
# TARGET is one or more of the targets below (all when none is given).
# --path forces an arithmetic path on every target (EPOCHA_PATH); without
# it each target takes its own. --library reads the library of another
# tree (DIR/convert/include, DIR/convert/src/unix_time.c and
# DIR/convert/tests/firmware/cxx_interface.cpp).
#
# Prints a Markdown table, one row for each function of each build that
# holds a division (target, compiler, level, source, function, the
# instruction or helper and how many times), for each warning, and for each
# build that fails; then the count of builds and of findings, and each
# target with what is left out of it. The exit status is 1 when there is
# any row: a build that fails is a failure of the check, never a skip; a
# combination that cannot be built is left out below, with the reason.
#
# A target is one function, target_<name>, that sets:
#   description  what the target is, for the notes under the table
#   gcc          GCC with the target's flags (empty where GCC is not read)
#   gxx          g++ with the target's flags (empty where there is no C++
#                library for the target)
#   clang        clang with the target's flags (empty where clang is not
#                read)
#   clang_cxx    what clang needs besides for C++ (the C++ library's
#                headers; empty where there is no C++ library)
#   objdump      the objdump that reads the target's objects
#   not_built    what is left out, and why (empty where nothing is)
# shellcheck disable=SC2034  # the target functions set what the script reads
set -euo pipefail

root=$(cd "$(dirname "$0")/../../.." && pwd)
library=$root
reader=$root/convert/tests/firmware/read_firmware.sh
freestanding=$root/convert/firmware/platform/freestanding
# EPOCHA_NO_DIVISION_KEEP=1 keeps the objects and the compilers' messages,
# and names the folder.
work=$(mktemp -d)
trap '[[ -n ${EPOCHA_NO_DIVISION_KEEP:-} ]] && echo "objects and messages kept in $work" || rm -rf "$work"' EXIT

path_define=()
while (($# > 0)); do
    case $1 in
        --path)
            case ${2:-} in
                8bit) path_define=(-DEPOCHA_PATH=1) ;;
                32bit) path_define=(-DEPOCHA_PATH=2) ;;
                32bit-wide) path_define=(-DEPOCHA_PATH=3) ;;
                64bit) path_define=(-DEPOCHA_PATH=4) ;;
                *)
                    echo "no_division.sh: --path takes 8bit, 32bit, 32bit-wide or 64bit" >&2
                    exit 2
                    ;;
            esac
            shift 2
            ;;
        --library)
            library=$(cd "$2" && pwd)
            shift 2
            ;;
        *) break ;;
    esac
done

gcc_levels=(-Os -O2 -O3)
clang_levels=(-Os -O2 -O3 -Oz)
warnings=(-Wall -Wextra -Wpedantic -Wconversion)
# As firmware is built (the toolchain files in cmake/toolchains): each
# function in a section of its own, which also names it in the findings.
common=(-ffunction-sections -fdata-sections -I"$library/convert/include" "${path_define[@]}")
c_flags=(-std=c99)
cxx_flags=(-std=c++20 -fno-exceptions -fno-rtti)

# The include folders of g++'s C++ library for the flags given, for clang to
# read the same headers: newlib's libstdc++, with the multilib's bits.
gxx_headers() {  # g++ flags...
    "$@" -xc++ -E -v /dev/null -o /dev/null 2>&1 |
        sed -n '/^#include <...> search starts here:$/,/^End of search list\.$/p' |
        awk '/\/c\+\+\// { printf "-isystem %s ", $1 }' || true
}

# Cortex-M: Armv6-M (M0) has no divide instruction and calls
# __aeabi_uidiv and the like; the others divide in one instruction, and
# call __aeabi_uldivmod for 64 bits. clang reads newlib's headers through
# the sysroot, and libstdc++'s as g++ does.
arm_target() {  # description gcc_flags clang_target clang_flags
    description=$1
    gcc="arm-none-eabi-gcc $2"
    gxx="arm-none-eabi-g++ $2"
    clang="clang-14 --target=$3 $4 --sysroot=/usr/lib/arm-none-eabi"
    # shellcheck disable=SC2086  # the flags are words
    clang_cxx=$(gxx_headers $gxx)
    objdump=arm-none-eabi-objdump
    not_built=
}
target_cortex-m0() {
    arm_target "Cortex-M0, Armv6-M" "-mcpu=cortex-m0 -mthumb" thumbv6m-none-eabi "-mcpu=cortex-m0"
}
target_cortex-m3() {
    arm_target "Cortex-M3, Armv7-M" "-mcpu=cortex-m3 -mthumb" thumbv7m-none-eabi "-mcpu=cortex-m3"
}
target_cortex-m4() {
    arm_target "Cortex-M4F, Armv7E-M" "-mcpu=cortex-m4 -mthumb -mfloat-abi=hard -mfpu=fpv4-sp-d16" \
        thumbv7em-none-eabihf "-mcpu=cortex-m4 -mfloat-abi=hard -mfpu=fpv4-sp-d16"
}
target_cortex-m7() {
    arm_target "Cortex-M7 with double precision, Armv7E-M" "-mcpu=cortex-m7 -mthumb -mfloat-abi=hard -mfpu=fpv5-d16" \
        thumbv7em-none-eabihf "-mcpu=cortex-m7 -mfloat-abi=hard -mfpu=fpv5-d16"
}
target_cortex-m33() {
    arm_target "Cortex-M33, Armv8-M Mainline" "-mcpu=cortex-m33 -mthumb -mfloat-abi=hard -mfpu=fpv5-sp-d16" \
        thumbv8m.main-none-eabihf "-mcpu=cortex-m33 -mfloat-abi=hard -mfpu=fpv5-sp-d16"
}
target_cortex-m55() {
    arm_target "Cortex-M55, Armv8.1-M with MVE and low-overhead loops" "-mcpu=cortex-m55 -mthumb -mfloat-abi=hard" \
        thumbv8.1m.main-none-eabihf "-mcpu=cortex-m55 -mfloat-abi=hard"
}
# AVR: no divide instruction; libgcc's __udivmodqi4 to __divmodsi4 and the
# rest. clang 14 finds avr-libc beside avr-gcc, and the sysroot keeps the
# host's /usr/include off its path.
target_atmega328p() {
    description="ATmega328P, AVR"
    gcc="avr-gcc -mmcu=atmega328p"
    gxx=
    clang="clang-14 --target=avr -mmcu=atmega328p --sysroot=/usr/lib/avr"
    clang_cxx=
    objdump=avr-objdump
    not_built="the C++ interface (Debian's avr-gcc 5.4 has no C++20, and there is no C++ library for AVR)"
}
# RISC-V, picolibc's headers.
riscv_target() {  # description march mabi
    description=$1
    gcc="riscv64-unknown-elf-gcc -march=$2 -mabi=$3 --specs=picolibc.specs"
    gxx=
    clang="clang-14 --target=riscv32 -march=$2 -mabi=$3 -isystem /usr/lib/picolibc/riscv64-unknown-elf/include"
    clang_cxx=
    objdump=riscv64-unknown-elf-objdump
    not_built="the C++ interface (Debian has no C++ library for the target)"
}
target_rv32imac() { riscv_target "RISC-V rv32imac, with a divide instruction" rv32imac ilp32; }
target_rv32i() { riscv_target "RISC-V rv32i, no multiply or divide" rv32i ilp32; }
target_rv32ec() {
    riscv_target "RISC-V rv32ec, 16 registers, no multiply or divide" rv32ec ilp32e
    clang=
    not_built+="; clang (clang 14 has no ilp32e ABI, and no code generation for RV32E with any ABI)"
}
# Xtensa LX106: no divide instruction on this core (the ESP8266's ROM holds
# the helpers).
target_lx106() {
    description="Xtensa LX106 (ESP8266)"
    gcc="xtensa-lx106-elf-gcc --specs=/usr/lib/xtensa-lx106-elf/picolibc.specs -mtext-section-literals"
    gxx=
    clang=
    clang_cxx=
    objdump=xtensa-lx106-elf-objdump
    not_built="the C++ interface (Debian has no C++ library for the target); clang (clang 14 has no Xtensa back end)"
}
# ColdFire V2: divide and remainder instructions, and libgcc's helpers for
# 64 bits. Debian's only ColdFire compiler is the Linux one, used bare, with
# the freestanding headers in place of glibc's, as the firmware builds it.
target_mcf5208() {
    description="ColdFire MCF5208, with divide instructions"
    gcc="m68k-linux-gnu-gcc -mcpu=5208 -ffreestanding -nostdinc -isystem $freestanding -isystem $(m68k-linux-gnu-gcc -print-file-name=include)"
    gxx=
    clang=
    clang_cxx=
    objdump=m68k-linux-gnu-objdump
    not_built="the C++ interface (Debian's C++ library for the target is the one for Linux, g++-m68k-linux-gnu)"
    not_built+="; clang (clang 14 knows no ColdFire core)"
}
# OpenRISC 1000: l.div and l.divu (GCC's default, -mhard-div). There is no
# C library for it in Debian: the freestanding headers stand in.
target_or1k() {
    description="OpenRISC 1000, with divide instructions"
    gcc="or1k-elf-gcc -ffreestanding -idirafter $freestanding"
    gxx=
    clang=
    clang_cxx=
    objdump=or1k-elf-objdump
    not_built="the C++ interface (Debian has no C++ library for the target); clang (clang 14 has no OpenRISC back end)"
}
# MSP430: no divide instruction; the MSP430 ABI's __mspabi_divu and the
# rest. There is no C library for it in Debian: the freestanding headers
# stand in. LLVM's objdump reads the objects.
target_msp430() {
    description="MSP430, no divide instruction"
    gcc=
    gxx=
    clang="clang-14 --target=msp430 -ffreestanding -idirafter $freestanding"
    clang_cxx=
    objdump=llvm-objdump-14
    not_built="the C++ interface (Debian has no C++ library for the target); GCC (Debian has none for MSP430)"
}

all_targets=(cortex-m0 cortex-m3 cortex-m4 cortex-m7 cortex-m33 cortex-m55 atmega328p rv32imac rv32ec rv32i lx106
    mcf5208 or1k msp430)
targets=("$@")
((${#targets[@]} > 0)) || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
    declare -F "target_$target" > /dev/null || {
        echo "no_division.sh: no target $target; the targets are ${all_targets[*]}" >&2
        exit 2
    }
done

declare -A source_file=([unix_time.c]=convert/src/unix_time.c
    [cxx_interface.cpp]=convert/tests/firmware/cxx_interface.cpp)

# One build, read: its rows, "target compiler level source function
# finding count" separated by tabs, into $work/rows/ID, and the compiler's
# messages into $work/log/ID. It returns 0 whatever it finds.
check_one() {  # id target compiler level source objdump command...
    local id=$1 target=$2 compiler=$3 level=$4 source=$5 objdump=$6
    shift 6
    local object=$work/objects/$id.o log=$work/log/$id row="$target	$compiler	$level	$source"
    if ! "$@" "$level" -c "$library/${source_file[$source]}" -o "$object" > "$log" 2>&1; then
        local message
        message=$(grep -m1 -E 'error' "$log" || head -1 "$log")
        echo "$row	-	build failed: ${message#"$library"/}	1" > "$work/rows/$id"
        return 0
    fi
    # Each warning once, with the places in the library that it is given
    # for.
    { grep -E ': warning: ' "$log" || true; } | sed "s|^$library/||" | sort -u |
        awk -v row="$row" '
            {
                place = $0; sub(/: warning: .*/, "", place); sub(/:[0-9]+$/, "", place)
                message = $0; sub(/.*: warning: /, "", message)
                if (!(message in places)) order[++messages] = message
                places[message] = places[message] (places[message] == "" ? "" : ", ") place
                ++times[message]
            }
            END {
                for (m = 1; m <= messages; ++m)
                    print row "\t-\twarning: " order[m] ", at " places[order[m]] "\t" times[order[m]]
            }' > "$work/rows/$id"
    local cxxfilt=cat found status=0
    [[ $source == *.cpp ]] && cxxfilt=c++filt
    found=$(OBJDUMP=$objdump CXXFILT=$cxxfilt bash "$reader" object "$object" 2>> "$log") || status=$?
    if ((status > 1)); then
        echo "$row	-	reading failed: $(tail -1 "$log")	1" >> "$work/rows/$id"
    elif [[ -n $found ]]; then
        awk -v row="$row" '{ print row "\t" $0 }' <<< "$found" >> "$work/rows/$id"
    fi
}

mkdir -p "$work/objects" "$work/log" "$work/rows"
jobs=$(nproc)
running=0
builds=0
notes=()
for target in "${targets[@]}"; do
    "target_$target"
    notes+=("- $target: $description${not_built:+; not built: $not_built}.")
    for compiler in gcc clang; do
        if [[ $compiler == gcc ]]; then
            c_command=$gcc
            cxx_command=$gxx
            levels=("${gcc_levels[@]}")
        else
            c_command=$clang
            cxx_command=
            [[ -n $clang_cxx ]] && cxx_command="$clang $clang_cxx"
            levels=("${clang_levels[@]}")
        fi
        [[ -n $c_command ]] || continue
        for level in "${levels[@]}"; do
            for source in unix_time.c cxx_interface.cpp; do
                if [[ $source == unix_time.c ]]; then
                    # shellcheck disable=SC2206  # the command is words
                    command=($c_command "${c_flags[@]}")
                else
                    [[ -n $cxx_command ]] || continue
                    # shellcheck disable=SC2206
                    command=($cxx_command "${cxx_flags[@]}")
                fi
                builds=$((builds + 1))
                check_one "$builds" "$target" "$compiler" "$level" "$source" "$objdump" \
                    "${command[@]}" "${common[@]}" "${warnings[@]}" &
                if ((++running >= jobs)); then
                    wait -n
                    running=$((running - 1))
                fi
            done
        done
    done
done
wait

# The rows in the order of the builds.
rows=$(for ((id = 1; id <= builds; ++id)); do cat "$work/rows/$id"; done)
echo "| target | compiler | level | source | function | division | times |"
echo "|---|---|---|---|---|---|---:|"
[[ -z $rows ]] || awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7 }' <<< "$rows"
found=0
[[ -z $rows ]] || found=$(cut -f1-4 <<< "$rows" | sort -u | wc -l)
echo
echo "$builds builds read, $found with a finding${path_define:+ (${path_define[*]})}."
echo
printf '%s\n' "${notes[@]}"
for ((id = 1; id <= builds; ++id)); do
    if grep -q '	build failed: ' "$work/rows/$id"; then
        echo
        echo "$(cut -f1-4 "$work/rows/$id" | head -1 | tr '\t' ' '): the compiler's messages:"
        sed 's/^/    /' "$work/log/$id"
    fi
done
((found == 0))
