#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The C library on the ATmega328P (avr-gcc, -Os, --gc-sections) against
# avr-libc, in two tables:
#
# - Bytes of flash and RAM that each operation adds to an empty firmware
#   (bench/avr/size_probe.c), one firmware per operation or set of them,
#   each called behind a wrapper that is never inlined, on inputs read from
#   volatile objects. Flash is .text and the load image of .data; RAM is
#   .data, .bss and .noinit. Our unpack_time, pack_time, format_time and
#   text_to_long together are set against avr-libc's gmtime_r, mk_gmtime,
#   asctime_r and strtol together.
# - Cycles per call under simavr (bench/avr/cycles.c, Timer1 at the CPU
#   clock), ours against avr-libc's counterpart on the same 8 counts:
#     unpack_time       gmtime_r
#     pack_time         mk_gmtime
#     format_time       gmtime_r + asctime_r (a count in, as ours)
#     text_to_long      strtol, base 10, the count's decimal text
#     epocha_gmtime_r   gmtime_r
#     epocha_timegm     mk_gmtime
#   avr-libc's time_t counts unsigned seconds from 2000-01-01, so the counts
#   lie from 2000-01-01 to 2038-01-19: ours at t, avr-libc's at
#   t - 946684800. The firmware checks that both sides give the same
#   results (avr-libc's asctime_r writes a one-digit day with a leading
#   zero, ours with a space), and the run fails when they do not.
#
#   bench/avr.sh [--check]
#
# With --check, fails unless each of ours takes fewer cycles than its
# counterpart at every count, our four together add less flash than
# avr-libc's four, and no firmware of ours adds RAM.
# The tables are Markdown: the backticks in single quotes are meant.
# shellcheck disable=SC2016
set -euo pipefail

check=false
if [[ ${1:-} == --check ]]; then
    check=true
fi
root=$(cd "$(dirname "$0")/.." && pwd)
include=$root/convert/include
platform=$root/convert/tests/firmware
probes=$root/bench/avr
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mcu=atmega328p
flags=("-mmcu=$mcu" -Os -std=c99 -ffunction-sections -fdata-sections
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror)

avr-gcc "${flags[@]}" -I"$include" -c "$root/convert/src/unix_time.c" -o "$work/unix_time.o"
avr-ar rcs "$work/libepocha.a" "$work/unix_time.o"

# ---- Flash and RAM

# Each firmware: its name and the operations it calls (PROBE_* in
# size_probe.c). asctime_r needs a struct tm, so its firmware unpacks the
# count with gmtime_r first, as format_time does.
ours=(unpack_time pack_time format_time text_to_long decimal_text number_text two_digit_text gmtime_r timegm)
declare -A calls=(
    [empty]=""
    [ours_four]="unpack_time pack_time format_time text_to_long"
    [ours_nine]="${ours[*]}"
    [libc_gmtime_r]="libc_gmtime_r"
    [libc_mk_gmtime]="libc_mk_gmtime"
    [libc_asctime_r]="libc_asctime_r"
    [libc_strtol]="libc_strtol"
    [libc_four]="libc_gmtime_r libc_mk_gmtime libc_asctime_r libc_strtol"
)
for operation in "${ours[@]}"; do calls[$operation]=$operation; done

# "flash ram" of an ELF file.
sizes() {
    avr-size -A "$1" | awk '
        $1 == ".text" || $1 == ".data" { flash += $2 }
        $1 == ".data" || $1 == ".bss" || $1 == ".noinit" { ram += $2 }
        END { print flash + 0, ram + 0 }'
}

for firmware in "${!calls[@]}"; do
    defines=()
    for call in ${calls[$firmware]}; do defines+=(-DPROBE_"$call"); done
    avr-gcc "${flags[@]}" -Wl,--gc-sections -I"$include" "${defines[@]}" "$probes/size_probe.c" \
        "$work/libepocha.a" -o "$work/$firmware.elf" &
done
wait
for firmware in "${!calls[@]}"; do sizes "$work/$firmware.elf" > "$work/$firmware.size"; done

read -r empty_flash empty_ram < "$work/empty.size"
# Flash and RAM that firmware $1 adds over the empty one.
added() {
    local flash ram
    read -r flash ram < "$work/$1.size"
    echo "$((flash - empty_flash)) $((ram - empty_ram))"
}

failed=false
libc_version=$(printf '#include <avr/version.h>\n__AVR_LIBC_VERSION_STRING__\n' | avr-gcc -mmcu=$mcu -E -P - | tr -d '"')
echo "Bytes each firmware adds over the empty one (avr-gcc $(avr-gcc -dumpversion), avr-libc $libc_version, -Os," \
    "--gc-sections, $mcu;" \
    "the empty firmware itself: $empty_flash bytes of flash, $empty_ram of RAM)"
echo
echo "| operation | flash | RAM | avr-libc | flash | RAM |"
echo "|---|---:|---:|---|---:|---:|"
# One line of the table; the labels are Markdown, backticks included.
row() {  # label ours-firmware [theirs-label theirs-firmware]
    local flash ram
    read -r flash ram <<< "$(added "$2")"
    if ((ram > 0)); then failed=true; fi
    if [[ -n ${4:-} ]]; then
        local their_flash their_ram
        read -r their_flash their_ram <<< "$(added "$4")"
        echo "| $1 | $flash | $ram | $3 | $their_flash | $their_ram |"
    else
        echo "| $1 | $flash | $ram | | | |"
    fi
}
row '`unpack_time`' unpack_time '`gmtime_r`' libc_gmtime_r
row '`pack_time`' pack_time '`mk_gmtime`' libc_mk_gmtime
row '`format_time`' format_time '`gmtime_r` + `asctime_r`' libc_asctime_r
row '`text_to_long`' text_to_long '`strtol`' libc_strtol
row 'these four together' ours_four 'these four together' libc_four
row '`epocha_gmtime_r`' gmtime_r '`gmtime_r`' libc_gmtime_r
row '`epocha_timegm`' timegm '`mk_gmtime`' libc_mk_gmtime
row '`decimal_text`' decimal_text
row '`number_text`' number_text
row '`two_digit_text`' two_digit_text
row 'all nine' ours_nine
read -r ours_four_flash _ <<< "$(added ours_four)"
read -r libc_four_flash _ <<< "$(added libc_four)"
if ((ours_four_flash >= libc_four_flash)); then failed=true; fi

echo
echo "libgcc helpers in our four together: $(avr-nm "$work/ours_four.elf" |
    awk '$2 == "T" && $3 ~ /^__(u?mul|u?div|u?mod|ashl|ashr|lshr|prologue|epilogue)/ { printf "%s%s", (n++ ? ", " : ""), $3 }')"
echo "libgcc helpers in avr-libc's four together: $(avr-nm "$work/libc_four.elf" |
    awk '$2 == "T" && $3 ~ /^__(u?mul|u?div|u?mod|ashl|ashr|lshr|prologue|epilogue)/ { printf "%s%s", (n++ ? ", " : ""), $3 }')"

# ---- Cycles

avr-gcc "${flags[@]}" -Wl,--gc-sections -I"$include" -I"$platform" "$probes/cycles.c" "$platform/avr_usart.c" \
    "$work/libepocha.a" -o "$work/cycles.elf"
# simavr prints the chip's USART0 to standard error, a line at a time, in
# colour and with a dot for the line feed.
if ! timeout 120 simavr -m $mcu -f 16000000 "$work/cycles.elf" > "$work/simavr.log" 2> "$work/usart.log"; then
    cat "$work/simavr.log" "$work/usart.log" >&2
    echo "the cycle firmware did not run to its end" >&2
    exit 1
fi
sed 's/\x1b\[[0-9;]*m//g; s/\.$//' "$work/usart.log" | grep -v '^$' > "$work/output"
if ! grep -qx 'done' "$work/output"; then
    cat "$work/output" >&2
    echo "the cycle firmware failed: ours and avr-libc's disagree, or a call overflowed Timer1" >&2
    exit 1
fi

echo
echo "Cycles per call under simavr, 16 MHz $mcu, Timer1 at the CPU clock," \
    "less the $(awk '$1 == "calibration" { print $2 }' "$work/output") cycles of reading it; ours at t," \
    "avr-libc's at t - 946684800"
awk -v check="$check" '
    $1 == "cycles" {
        op = $2; t = $3
        if (!(op in seen)) { seen[op] = 1; ops[++op_count] = op }
        if (!(t in seen_count)) { seen_count[t] = 1; counts[++count_total] = t }
        ours[op, t] = $4; theirs[op, t] = $5
        ours_sum[op] += $4; theirs_sum[op] += $5; n[op]++
        if ($4 >= $5) { missed[op] = missed[op] " " t; failed = 1 }
    }
    END {
        name["unpack_time"] = "`unpack_time`"; their["unpack_time"] = "`gmtime_r`"
        name["pack_time"] = "`pack_time`"; their["pack_time"] = "`mk_gmtime`"
        name["format_time"] = "`format_time`"; their["format_time"] = "`gmtime_r` + `asctime_r`"
        name["text_to_long"] = "`text_to_long`"; their["text_to_long"] = "`strtol`"
        name["gmtime_r"] = "`epocha_gmtime_r`"; their["gmtime_r"] = "`gmtime_r`"
        name["timegm"] = "`epocha_timegm`"; their["timegm"] = "`mk_gmtime`"
        print ""
        print "| operation | ours, mean | avr-libc, mean | avr-libc | ratio |"
        print "|---|---:|---:|---|---:|"
        for (i = 1; i <= op_count; i++) {
            op = ops[i]
            printf "| %s | %.0f | %.0f | %s | %.2f |\n", name[op], ours_sum[op] / n[op], theirs_sum[op] / n[op], their[op], ours_sum[op] / theirs_sum[op]
        }
        print ""
        printf "| count t |"
        for (i = 1; i <= op_count; i++) printf " %s |", name[op = ops[i]]
        print ""
        printf "|---:|"
        for (i = 1; i <= op_count; i++) printf "---:|"
        print ""
        for (c = 1; c <= count_total; c++) {
            t = counts[c]
            printf "| %d |", t
            for (i = 1; i <= op_count; i++) printf " %d / %d |", ours[ops[i], t], theirs[ops[i], t]
            print ""
        }
        print "(each cell: ours / avr-libc'"'"'s)"
        for (i = 1; i <= op_count; i++) {
            op = ops[i]
            if (op in missed) printf "not fewer cycles than avr-libc: %s at%s\n", name[op], missed[op]
        }
        exit failed
    }' "$work/output" || failed=true

if $check && $failed; then
    echo "check failed: an operation of ours is not fewer cycles than avr-libc's at every count, our four" \
        "together add no less flash than avr-libc's, or a firmware of ours adds RAM" >&2
    exit 1
fi
