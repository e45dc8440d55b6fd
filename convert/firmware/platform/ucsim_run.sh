#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a firmware built with SDCC under ucsim, as the other firmware tests
# run theirs under their emulators: the firmware's text on standard output
# and its exit status as this script's. The firmware writes through ucsim's
# simulator interface (ucsim_simif.c) into a file, shown as it comes, and
# then stops it; a status other than 0 comes as the text's last line, "exit
# status N". Any other end of the run fails it with the simulator's words:
# a stop for another reason (an invalid instruction or address, a
# breakpoint), the simulator's own crash, or on the 8051 a stack that
# reached the last byte of internal RAM, past which it would wrap onto the
# registers.
#
#   ucsim_run.sh PORT FIRMWARE
#
# PORT is stm8 (sstm8 -t STM8S208: 6 KB of RAM) or mcs51 (s51 -t 8052: 256
# bytes of internal RAM, 64 KB of external RAM); FIRMWARE is the .ihx
# file. A last line gives the ticks of the run (on the 8051, clock ticks,
# 12 to a machine cycle), the instructions and the stack pointer's highest
# value (the 8051's stack grows upwards; the STM8's is not followed).
# The simulators are $SSTM8 and $S51, sstm8 and s51 unless given.
set -euo pipefail

port=${1:-}
firmware=${2:-}
case $port in
    stm8) simulator=("${SSTM8:-sstm8}" -t STM8S208 -I "if=rom[0x7fff]") ;;
    mcs51) simulator=("${S51:-s51}" -t 8052 -I "if=xram[0xffff]") ;;
    *)
        echo "usage: ucsim_run.sh stm8|mcs51 FIRMWARE" >&2
        exit 2
        ;;
esac
[[ -f $firmware ]] || { echo "ucsim_run.sh: no firmware $firmware" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The interface's output file is named in the same option as its address.
simulator[${#simulator[@]} - 1]+=",out=$work/text"
: > "$work/text"

# `run` returns when the simulation stops; `state` then tells the ticks.
# The text is shown as it comes, so that a run that never ends shows how
# far it came.
printf 'run\nstate\nquit\n' | "${simulator[@]}" -q "$firmware" > "$work/console" 2>&1 &
simulator_pid=$!
tail -f -s 0.1 -n +1 --pid="$simulator_pid" "$work/text" &
tail_pid=$!
status=0
wait "$simulator_pid" || status=$?
wait "$tail_pid" || true

console=$(cat "$work/console")
if ((status != 0)); then
    echo "fault: the simulator ended with status $status:"
    tail -n 5 <<< "$console"
    exit 1
fi
stop=$(grep -m 1 '^Stop at' <<< "$console" || true)
if [[ $stop != *'Program stopped itself'* ]]; then
    echo "fault: the firmware did not stop the simulation itself: ${stop:-no stop}"
    exit 1
fi
ticks=$(sed -n 's/^Simulated \([0-9]*\) ticks.*/\1/p' <<< "$console")
instructions=$(sed -n 's/^Inst= \([0-9]*\) .*/\1/p' <<< "$console")
stack=$(sed -n 's/^Max value of stack pointer= \(0x[0-9a-f]*\),.*/\1/p' <<< "$console")
echo "ucsim: ${ticks:-?} ticks, ${instructions:-?} instructions, stack pointer at most ${stack:-?}"
if [[ $port == mcs51 && -n $stack ]] && ((stack >= 0xff)); then
    echo "fault: the stack reached the end of internal RAM"
    exit 1
fi

last=$(tail -n 1 "$work/text")
if [[ $last =~ ^exit\ status\ ([0-9]+)$ ]]; then
    exit "${BASH_REMATCH[1]}"
fi
exit 0
