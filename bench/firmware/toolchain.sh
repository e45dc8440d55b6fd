# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034  # the sourcing scripts read what this sets
# What bench/firmware_size.sh and bench/firmware_instructions.sh share,
# sourced by both: their command line ([--check] [include-directory]),
# the two cores and the machines they run on, the flags every firmware is
# built with, and the start-up and semihosting code of the library's own
# firmware tests (convert/tests/firmware), so that the benchmarks measure
# on the platform layer that the tests prove.
check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
bench=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
include=$(cd "${1:-$bench/../convert/include}" && pwd)
firmware=$bench/firmware
platform=$(cd "$bench/../convert/tests/firmware" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cores=(m0 m4)
declare -A machine=([m0]=microbit [m4]=mps2-an386)
# Each core as the cortex-m0 and cortex-m4 presets build for it.
declare -A cpu_flags=([m0]="-mcpu=cortex-m0" [m4]="-mcpu=cortex-m4 -mfloat-abi=hard -mfpu=fpv4-sp-d16")
flags=(-mthumb -Os -ffunction-sections -fdata-sections -Wall -Wextra -Wpedantic -Wconversion --specs=nano.specs)
declare -A language_flags=([arm-none-eabi-g++]="-std=c++20 -fno-exceptions -fno-rtti" [arm-none-eabi-gcc]="-std=c99")

# Runs compiler driver $1 (arm-none-eabi-g++ or -gcc) for core $2 with the
# flags above and the arguments that follow.
for_core() {
    local driver=$1 core=$2 own language
    shift 2
    read -ra own <<< "${cpu_flags[$core]}"
    read -ra language <<< "${language_flags[$driver]}"
    "$driver" "${flags[@]}" "${language[@]}" "${own[@]}" "$@"
}

# Compiles the start-up and semihosting code (C) for core $1 into $work/$1.
# Their loops stay loops, so that memcpy and memset are in a firmware only
# where what it measures calls them.
build_startup() {
    mkdir -p "$work/$1"
    local part
    for part in startup semihosting; do
        for_core arm-none-eabi-gcc "$1" -fno-tree-loop-distribute-patterns \
            -c "$platform/$part.c" -o "$work/$1/$part.o"
    done
}

# Sets the array named $2 to what a firmware for core $1 links besides its
# own object: the machine's linker script and the start-up objects, with
# unused sections dropped.
startup_link() {
    local -n into=$2
    into=(-nostartfiles -L"$platform" -T "${machine[$1]}.ld" "-Wl,--gc-sections"
        "$work/$1/startup.o" "$work/$1/semihosting.o")
}
