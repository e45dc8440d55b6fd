#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The SerialClock example on a simulated Uno, against epo2cal: built from
# the library's ZIP with arduino-builder (build_example.sh), run under
# simavr for a few seconds of wall time (it never ends by itself), and its
# serial output read back from simavr's colours and dots. Fails unless the
# sketch printed at least two whole reports, the counts one apart, each an
# empty line and "Unix time : N" followed, byte for byte, by the lines of
# `epo2cal N` from its field report on, every line ending in CR LF; and
# unless the first count is the compile time: for a build under TZ=UTC,
# between the clock's readings before and after it, and, with faketime,
# for a build at 2021-09-03 07:08:09 ("Sep  3 2021", a day below 10),
# exactly 1630652889.
#   tests/arduino/run_serial_clock.sh SIMAVR EPO2CAL ZIP WORK_DIR [ARDUINO_DIR]
set -euo pipefail
simavr=$1 epo2cal=$2 zip=$3 work=$4 arduino=${5:-/usr/share/arduino}
here=$(cd "$(dirname "$0")" && pwd)
# simavr runs the Uno several times faster than real time when it has a
# core to itself; the seconds leave room for a machine busy with other
# tests, where it may get a small share of one.
seconds=8
rm -rf "$work"
mkdir -p "$work"

# build NAME [CLOCK...]: the sketch built under CLOCK into WORK_DIR/NAME.
build() {
    local name=$1
    shift
    "$@" env -u SOURCE_DATE_EPOCH TZ=UTC \
        bash "$here/build_example.sh" builder SerialClock "$zip" "$work/$name" "$arduino" > "$work/$name.log" 2>&1 || {
        cat "$work/$name.log"
        return 1
    }
}

# run NAME: runs WORK_DIR/NAME's firmware, checks its reports and sets
# first_count to the count of the first.
run() {
    local name=$1 raw=$work/$1.simavr text=$work/$1.text
    timeout "$seconds" "$simavr" -m atmega328p -f 16000000 "$work/$name/SerialClock.elf" > "$work/$name.stdout" 2> "$raw" ||
        true
    # simavr prints each line the chip sends in green, every byte below 32
    # as a dot, when the line's LF arrives.
    grep -a $'\e\\[32m' "$raw" | sed -e $'s/^.*\e\\[32m//' > "$work/$name.lines" || true
    if grep -an -v '\.\.$' "$work/$name.lines"; then
        echo "FAIL ($name): lines that do not end in CR LF, above"
        return 1
    fi
    sed -e 's/\.\.$/\r/' "$work/$name.lines" > "$text"
    # The reports hold no dot, so a dot left stands for another byte below 32.
    if grep -an '\.' "$text"; then
        echo "FAIL ($name): a byte below 32 inside a line, above"
        return 1
    fi

    local lines reports
    lines=$(wc -l < "$text")
    reports=$((lines / 10))
    if ((reports < 2)); then
        cat "$raw"
        echo "FAIL ($name): $reports whole reports in $seconds s, not 2 or more"
        return 1
    fi
    local second
    second=$(sed -n 2p "$text")
    if [[ ! $second =~ ^Unix\ time\ :\ (-?[0-9]+)$'\r'$ ]]; then
        echo "FAIL ($name): the second line is '$second', not 'Unix time : N'"
        return 1
    fi
    first_count=${BASH_REMATCH[1]}
    local expected=$work/$name.expected k
    for ((k = 0; k < reports; ++k)); do
        printf '\r\nUnix time : %d\r\n' $((first_count + k))
        "$epo2cal" $((first_count + k)) | tail -n +6
    done > "$expected"
    head -n $((reports * 10)) "$text" > "$work/$name.reports"
    if ! cmp "$expected" "$work/$name.reports"; then
        diff -u <(cat -A "$expected") <(cat -A "$work/$name.reports") | head -40
        echo "FAIL ($name): the reports are not epo2cal's for counts from $first_count on, one a second"
        return 1
    fi
    echo "$name: $reports reports, counts $first_count to $((first_count + reports - 1)), each as epo2cal's"
}

status=0
before=$(date +%s)
build now
after=$(date +%s)
if run now; then
    if ((first_count < before || first_count > after)); then
        echo "FAIL (now): the first count $first_count is not the compile time, from $before to $after"
        status=1
    fi
else
    status=1
fi

if command -v faketime > /dev/null; then
    # -f: the clock stands still at that time for the whole build.
    build fixed faketime -f '2021-09-03 07:08:09'
    if run fixed; then
        if ((first_count != 1630652889)); then
            echo "FAIL (fixed): compiled at 2021-09-03 07:08:09, the first count is $first_count, not 1630652889"
            status=1
        fi
    else
        status=1
    fi
else
    echo "faketime not found: no build at a fixed time"
fi
exit $status
