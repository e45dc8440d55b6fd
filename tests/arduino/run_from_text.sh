#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The FromText example on a simulated Uno, against epo2cal: each firmware
# given is run by serial_terminal, which types the lines below into it one
# after another, as a person at the Serial Monitor would. Fails unless what
# the sketch sends is, byte for byte, its start-up line and then, for each
# line, the report of epo2cal for the count written beside it.
#   tests/arduino/run_from_text.sh TERMINAL EPO2CAL WORK_DIR FIRMWARE...
set -euo pipefail
terminal=$1 epo2cal=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work"

spaces() { printf '%*s' "$1" ''; }

# The bytes typed, the line end included, and the count they read as,
# written out: the sketch reads the whole line as epo2cal reads its one
# argument, so its answer is epo2cal's report of that count.
cases=(
    $'1234567890\n' 1234567890
    $'0\r\n' 0
    $'-1\r' -1                         # CR alone ends a line ...
    $'$7FFFFFFF\n' 2147483647          # ... and the next byte begins one
    $'-2147483648\r\n' -2147483648
    $'$80000000\n' -2147483648
    $'-$10\n' -16
    $' +42\n' 42                       # leading spaces are skipped
    $'2147483648\n' 0                  # out of range: 0
    $'12x\r\n' 0                       # no number: 0
    $'\xc3\xa9\n' 0                    # bytes above 127: 0
    $'42 \n' 0                         # a trailing space makes it no number
    $'\n' 0                            # the empty line reads as 0
    "$(spaces 245)1234567890"$'\n' 1234567890  # 255 characters
    "$(spaces 250)1234567890"$'\r\n' 12345     # 260: the first 255 count
)
typed=()
expected=$work/expected
printf 'Type a Unix time, such as 1234567890, and press Enter.\r\n' > "$expected"
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    typed+=("${cases[i]}")
    "$epo2cal" "${cases[i + 1]}" >> "$expected"
done

status=0
for firmware in "$@"; do
    name=$(basename "$(dirname "$firmware")")
    output=$work/$name.output
    if ! "$terminal" "$firmware" 60 "${typed[@]}" > "$output"; then
        echo "FAIL ($name): the sketch did not take and answer every line"
        status=1
    fi
    if cmp "$expected" "$output"; then
        echo "$name: $((${#cases[@]} / 2)) lines, each answered with epo2cal's report"
    else
        diff -u <(cat -A "$expected") <(cat -A "$output") | head -60
        echo "FAIL ($name): the answers are not epo2cal's reports"
        status=1
    fi
done
exit $status
