#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs an MSP430 firmware under mspdebug's simulator and hands on what it
# reports (msp430_report.c): the firmware stops at firmware_stop whenever
# its text fills firmware_report and once at its end; at each stop the
# report is read with md and the run goes on. Prints the firmware's text,
# then the instructions and cycles the simulator counted from reset (its
# tracer), and exits with the firmware's exit status.
#
#   mspdebug_run.sh [--timer] FIRMWARE
#
# --timer adds Timer_A at its usual addresses (mspdebug's simio timer),
# which the benchmarks' firmware reads to count the cycles of each call;
# the simulator runs some 15% slower with it. MSPDEBUG is the mspdebug to
# run (mspdebug unless given). mspdebug takes its commands as arguments,
# run one after another; its own exit status says nothing of the
# firmware's. A firmware that does not stop within 250 s (the tests allow
# 300) fails the run.
set -euo pipefail

mspdebug=${MSPDEBUG:-mspdebug}
devices=("simio add tracer clock")
if [[ ${1:-} == --timer ]]; then
    devices+=("simio add timer timer_a")
    shift
fi
firmware=$1
[[ $firmware != *[[:space:]]* ]] || { echo "mspdebug_run.sh: no spaces in the firmware's path: $firmware" >&2; exit 2; }

# The report: three 16-bit words (ended, status, length) and 256 bytes of
# text; at most `stops` of them, 16 KB of text.
report_size=262
stops=64

commands=("prog $firmware" "${devices[@]}" "setbreak firmware_stop")
for ((k = 0; k < stops; ++k)); do commands+=("run" "md firmware_report $report_size" "simio info clock"); done

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ran=0
timeout 250 "$mspdebug" -n sim "${commands[@]}" > "$log" 2>&1 || ran=$?
if ((ran != 0)); then
    tail -n 40 "$log" >&2
    if ((ran == 124)); then
        echo "mspdebug_run.sh: the firmware did not stop within 250 s" >&2
    else
        echo "mspdebug_run.sh: mspdebug failed" >&2
    fi
    exit 2
fi

# md prints 16 bytes a line, "    ADDRESS: hh hh ... |text|"; the lines of a
# disassembly, which each stop shows too, have a mnemonic after their
# bytes. Each report's text is printed up to the one that ended, whose
# status is awk's exit status (125 where the log holds no such report).
status=0
LC_ALL=C awk -v size="$report_size" '
    function hex(s,    i, v) {
        for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
        return v
    }
    $1 ~ /^[0-9a-f]+:$/ {
        n = 0
        for (f = 2; f <= NF && $f ~ /^[0-9a-f][0-9a-f]$/; ++f) line[++n] = hex($f)
        if (f > NF || substr($f, 1, 1) != "|") next
        for (i = 1; i <= n; ++i) byte[total++] = line[i]
        next
    }
    # The tracer, after each report.
    /^Instruction count:/ { instructions[int(total / size) - 1] = $3 }
    /^MCLK:/ { cycles[int(total / size) - 1] = $2 }
    END {
        for (r = 0; (r + 1) * size <= total; ++r) {
            start = r * size
            ended = byte[start] + 256 * byte[start + 1]
            status = byte[start + 2] + 256 * byte[start + 3]
            length_ = byte[start + 4] + 256 * byte[start + 5]
            if (length_ > size - 6) { print "mspdebug_run.sh: a report of " length_ " bytes" > "/dev/stderr"; exit 125 }
            for (i = 0; i < length_; ++i) printf "%c", byte[start + 6 + i]
            if (ended == 1) {
                printf "mspdebug: %s instructions, %s cycles from reset\n", instructions[r], cycles[r]
                if (status != 0) print "exit status " status
                exit status
            }
        }
        print "mspdebug_run.sh: the firmware did not end within " r " stops" > "/dev/stderr"
        exit 125
    }' "$log" || status=$?
if ((status == 125)); then
    tail -n 40 "$log" >&2
    exit 2
fi
exit "$status"
