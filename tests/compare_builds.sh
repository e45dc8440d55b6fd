#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the programs of several builds with the same arguments and standard
# outputs, and fails unless every build writes the same bytes, CR LF
# included, and ends with the same exit status as the first one. A cross
# build's programs run through the emulator its configuration names (the
# wasm32 build's through cmake/toolchains/wasi-run, under Node).
#   tests/compare_builds.sh BUILD_DIR BUILD_DIR...
set -euo pipefail

if (($# < 2)); then
    echo "usage: $0 BUILD_DIR BUILD_DIR..." >&2
    exit 2
fi

# One run a line: where standard output goes (pipe, full, closed, or
# readonly: open for reading only), the program, then its arguments, all
# separated by "|" (an empty field is an empty argument). An argument's
# \t and \xHH stand for the byte, as printf's %b reads them: tabs and
# control characters separate arguments, bytes from 127 up do not. The
# bytes above 127 here are no UTF-8, which Wine hands to a Windows program
# unchanged; a character of UTF-8 reaches it as the byte of the Windows
# code page (é, C3 A9, as E9), so no run has one.
runs=$(cat <<'RUNS'
pipe|epo2cal
pipe|epo2cal|
pipe|epo2cal|0
pipe|epo2cal|86400
pipe|epo2cal|1234567890|999
pipe|epo2cal|2147483647
pipe|epo2cal|$7FFFFFFF
pipe|epo2cal|$FFFFFFFF
pipe|epo2cal|-1
pipe|epo2cal|-2147483648
pipe|epo2cal|2147483648
pipe|epo2cal|12x
pipe|epo2cal| 42
pipe|epo2cal|12 34
pipe|epo2cal|*
pipe|epo2cal|\t86400
pipe|epo2cal|86400\x01999
pipe|epo2cal|\x7f
pipe|epo2cal|\xa086400
pipe|epo2cal|\x80\x81\xfe\xff
pipe|cal2epo
pipe|cal2epo|01/01/1970
pipe|cal2epo|01/01/70
pipe|cal2epo|12/31/99
pipe|cal2epo|01/01/49
pipe|cal2epo|12-31-1970
pipe|cal2epo|12/31
pipe|cal2epo|12/31/1970|23:59:59
pipe|cal2epo|12/31/1970|25:00:00
pipe|cal2epo|1/2/1970
pipe|cal2epo|01/01/65535
pipe|cal2epo|00/15/1971|00:00:123
pipe|cal2epo|02/13/2009 23:31:30
pipe|cal2epo|\xe9\xe9/13/2009
pipe|cal2epo|12/\xe9\xe9/1970|23:59:\xff9
pipe|cal2epo|01/02/1970\x0b10:20:30
pipe|epotry
pipe|epotry|0
pipe|epotry|94651200
pipe|epotry|-2147483648
pipe|epotry|$499602D2
pipe|epotry|abc
pipe|epotry|\x1f\x1b$499602D2
full|epo2cal|0
full|cal2epo
full|epotry|0
closed|epo2cal|0
closed|cal2epo|01/01/1970
closed|epotry
readonly|epo2cal|0
readonly|cal2epo
RUNS
)

# Prints one line a run: its exit status and the SHA-256 of its output.
results() {
    local build=$1 launcher=() suffix=""
    local emulator
    emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$build/CMakeCache.txt")
    [[ -n $emulator ]] && IFS=';' read -ra launcher <<< "$emulator"
    [[ -e $build/bin/epo2cal.exe ]] && suffix=.exe
    [[ -e $build/bin/epo2cal.wasm ]] && suffix=.wasm
    if [[ -d $build/wine ]]; then
        WINEPREFIX=$(cd "$build/wine" && pwd)
        export WINEPREFIX WINEDEBUG=-all
    fi
    local output
    output=$(mktemp)
    while IFS='|' read -ra run; do
        local target=${run[0]} program=$build/bin/${run[1]}$suffix
        local args=() field
        for field in "${run[@]:2}"; do
            printf -v field '%b' "$field"
            args+=("$field")
        done
        local status=0
        case $target in
            pipe) "${launcher[@]}" "$program" "${args[@]}" > "$output" 2> /dev/null || status=$? ;;
            full) "${launcher[@]}" "$program" "${args[@]}" > /dev/full 2> /dev/null || status=$? ;;
            closed) "${launcher[@]}" "$program" "${args[@]}" >&- 2> /dev/null || status=$? ;;
            readonly) "${launcher[@]}" "$program" "${args[@]}" 1< /dev/null 2> /dev/null || status=$? ;;
        esac
        [[ $target == pipe ]] || : > "$output"
        echo "$status $(sha256sum < "$output" | cut -c1-16) ${run[*]}"
    done <<< "$runs"
    rm -f "$output"
}

reference=$(results "$1")
failed=0
for build in "${@:2}"; do
    if diff <(echo "$reference") <(results "$build") > /dev/null; then
        echo "$build: the same bytes and exit status as $1 in $(wc -l <<< "$runs") runs"
    else
        echo "$build differs from $1 (status, output hash, run):"
        diff <(echo "$reference") <(results "$build") || true
        failed=1
    fi
done
exit $failed
