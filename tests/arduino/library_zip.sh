#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Arduino library's ZIP, as cmake/arduino_library.cmake makes it.
#   tests/arduino/library_zip.sh layout ZIP SOURCE_DIR VERSION WORK_DIR
# fails unless the ZIP holds exactly the entries written out below, the
# folder epocha/ at its top, every folder rwxr-xr-x and every file
# rw-r--r--, all with one time and nothing else of the machine that made
# them, each file the repository's own byte for byte and
# library.properties its template with VERSION filled in.
#   tests/arduino/library_zip.sh reproducible ZIP SOURCE_DIR VERSION WORK_DIR
# assembles the ZIP twice more and fails unless the bytes hold: once from
# SOURCE_DIR without SOURCE_DATE_EPOCH, whose entries take the time of the
# last commit; once from a copy of the sources in another folder, under
# another umask, time zone, locale and (with faketime) a clock 397 days
# ahead, with SOURCE_DATE_EPOCH at that time, which must give the same
# bytes; and once from that copy with neither SOURCE_DATE_EPOCH nor a
# repository of its own, whose entries take 1980-01-01 00:00:00.
set -euo pipefail
mode=$1 zip=$2 source_dir=$3 version=$4 work=$5
rm -rf "$work"
mkdir -p "$work"

# unpack ZIP FOLDER: the ZIP's entries into FOLDER, their times as stored
# (in UTC, as they were written).
unpack() {
    mkdir -p "$2"
    (cd "$2" && TZ=UTC cmake -E tar xf "$1")
}

# times FOLDER: the distinct modification times of everything under FOLDER.
times() {
    find "$1" -mindepth 1 -printf '%T@\n' | sed 's/\..*//' | sort -u
}

# bare ZIP: fails unless every entry of ZIP, in the central directory and
# in its local header, holds no extra field and no comment (where zip
# keeps the owner's uid and gid and the access time), and unless every
# entry has one and the same time.
bare() {
    local -a b
    mapfile -t b < <(od -An -v -tu1 -w1 "$1")
    u16() { echo $((b[$1] | b[$1 + 1] << 8)); }
    u32() { echo $((b[$1] | b[$1 + 1] << 8 | b[$1 + 2] << 16 | b[$1 + 3] << 24)); }
    # The end record, the last 22 bytes of a ZIP without a comment.
    local end=$((${#b[@]} - 22))
    if ((end < 0 || $(u32 $end) != 0x06054b50)); then
        echo "FAIL: $1 does not end in a ZIP's end record"
        return 1
    fi
    local count at stamp="" status=0
    count=$(u16 $((end + 10)))
    at=$(u32 $((end + 16)))
    for ((k = 0; k < count; ++k)); do
        if (($(u32 "$at") != 0x02014b50)); then
            echo "FAIL: entry $k of $1 is no central directory entry"
            return 1
        fi
        local dos name_length extra comment header
        dos="$(u16 $((at + 14))) $(u16 $((at + 12)))"
        name_length=$(u16 $((at + 28)))
        extra=$(u16 $((at + 30)))
        comment=$(u16 $((at + 32)))
        header=$(u32 $((at + 42)))
        if ((extra != 0 || comment != 0 || $(u16 $((header + 28))) != 0)); then
            echo "FAIL: entry $k of $1 has an extra field or a comment"
            status=1
        fi
        if [[ "$(u16 $((header + 12))) $(u16 $((header + 10)))" != "$dos" || ${stamp:-$dos} != "$dos" ]]; then
            echo "FAIL: entry $k of $1 has another time (DOS date and time $dos, the first $stamp)"
            status=1
        fi
        stamp=${stamp:-$dos}
        at=$((at + 46 + name_length + extra + comment))
    done
    return $status
}

layout() {
    local expected=$work/expected listing=$work/listing
    bare "$zip" || return 1
    cat > "$expected" << 'EOF'
drwxr-xr-x epocha/
-rw-r--r-- epocha/LICENSE
drwxr-xr-x epocha/examples/
drwxr-xr-x epocha/examples/FromText/
-rw-r--r-- epocha/examples/FromText/FromText.ino
drwxr-xr-x epocha/examples/SerialClock/
-rw-r--r-- epocha/examples/SerialClock/SerialClock.ino
-rw-r--r-- epocha/library.properties
drwxr-xr-x epocha/src/
-rw-r--r-- epocha/src/epocha.h
drwxr-xr-x epocha/src/epocha/
drwxr-xr-x epocha/src/epocha/core/
-rw-r--r-- epocha/src/epocha/core/arithmetic.h
-rw-r--r-- epocha/src/epocha/core/c_interface.h
-rw-r--r-- epocha/src/epocha/core/calendar.h
-rw-r--r-- epocha/src/epocha/core/definitions.h
-rw-r--r-- epocha/src/epocha/core/names.h
-rw-r--r-- epocha/src/epocha/core/text.h
-rw-r--r-- epocha/src/epocha/unix_time.h
-rw-r--r-- epocha/src/unix_time.c
EOF
    # cmake -E tar tv: mode, owner, group, size, date, name.
    cmake -E tar tvf "$zip" | awk '{ print $1, $NF }' > "$listing"
    if ! diff -u "$expected" "$listing"; then
        echo "FAIL: the entries of $zip are not the ones expected"
        return 1
    fi

    local unpacked=$work/unpacked status=0
    unpack "$zip" "$unpacked"
    local -A sources=(
        [LICENSE]=LICENSE
        [examples/FromText/FromText.ino]=convert/arduino/examples/FromText/FromText.ino
        [examples/SerialClock/SerialClock.ino]=convert/arduino/examples/SerialClock/SerialClock.ino
        [src/epocha.h]=convert/arduino/src/epocha.h
        [src/epocha/core/arithmetic.h]=convert/include/epocha/core/arithmetic.h
        [src/epocha/core/c_interface.h]=convert/include/epocha/core/c_interface.h
        [src/epocha/core/calendar.h]=convert/include/epocha/core/calendar.h
        [src/epocha/core/definitions.h]=convert/include/epocha/core/definitions.h
        [src/epocha/core/names.h]=convert/include/epocha/core/names.h
        [src/epocha/core/text.h]=convert/include/epocha/core/text.h
        [src/epocha/unix_time.h]=convert/include/epocha/unix_time.h
        [src/unix_time.c]=convert/src/unix_time.c
    )
    local file
    for file in "${!sources[@]}"; do
        if ! cmp "$source_dir/${sources[$file]}" "$unpacked/epocha/$file"; then
            echo "FAIL: epocha/$file is not ${sources[$file]}"
            status=1
        fi
    done

    local properties=$unpacked/epocha/library.properties
    if ! sed "s/@VERSION@/$version/" "$source_dir/convert/arduino/library.properties.in" | cmp - "$properties"; then
        echo "FAIL: library.properties is not its template with version $version"
        status=1
    fi
    local line
    for line in name=epocha "version=$version" category=Timing 'architectures=\*' includes=epocha.h \
        'author=.+' 'maintainer=.+' 'sentence=.+' 'paragraph=.+' 'url=https?://.+'; do
        if ! grep -Eqx "$line" "$properties"; then
            echo "FAIL: library.properties has no line $line"
            status=1
        fi
    done
    if grep -nE '@[A-Za-z_]+@' "$properties"; then
        echo "FAIL: library.properties keeps a placeholder"
        status=1
    fi
    return $status
}

# assemble SOURCE OUTPUT [ENV...]: the ZIP of SOURCE into OUTPUT, the
# script run under ENV (env(1) arguments); prints the ZIP's path.
assemble() {
    local from=$1 into=$2
    shift 2
    env "$@" cmake -DSOURCE_DIR="$from" -DOUTPUT_DIR="$into" -DVERSION="$version" \
        -P "$from/cmake/arduino_library.cmake" > "$into.log" 2>&1 || {
        cat "$into.log"
        return 1
    }
    echo "$into/epocha-$version.zip"
}

reproducible() {
    local status=0
    # From SOURCE_DIR, in the test's environment but for SOURCE_DATE_EPOCH.
    local first
    first=$(assemble "$source_dir" "$work/first" -u SOURCE_DATE_EPOCH)
    unpack "$first" "$work/first-unpacked"
    local stamp
    stamp=$(times "$work/first-unpacked")
    if [[ $stamp == *$'\n'* ]]; then
        echo "FAIL: the entries of $first have more than one time: $stamp"
        return 1
    fi
    local commit=315532800
    if top=$(git -C "$source_dir" rev-parse --show-toplevel 2> /dev/null) &&
        [[ $(realpath "$top") == $(realpath "$source_dir") ]]; then
        commit=$(git -C "$source_dir" log -1 --format=%ct)
    fi
    # A ZIP keeps even seconds; zip rounds an odd one up.
    if ((stamp != commit && stamp != commit + 1)); then
        echo "FAIL: the entries of $first are from $stamp, the last commit from $commit"
        status=1
    fi

    # From a copy in another, longer path, under everything else that must
    # not matter.
    local copy=$work/b/a/longer/path/to/epocha
    mkdir -p "$copy/convert" "$copy/cmake"
    cp -R "$source_dir/LICENSE" "$copy/"
    cp -R "$source_dir/convert/arduino" "$source_dir/convert/include" "$source_dir/convert/src" "$copy/convert/"
    cp "$source_dir/cmake/arduino_library.cmake" "$copy/cmake/"
    local clock=()
    if command -v faketime > /dev/null; then
        clock=(faketime -f +397d)
    else
        echo "faketime not found: the second ZIP is made at the same time of day"
    fi
    local second
    second=$(umask 0077 && assemble "$copy" "$work/second" SOURCE_DATE_EPOCH="$stamp" TZ=Pacific/Kiritimati \
        LC_ALL=C.UTF-8 "${clock[@]}")
    if cmp "$first" "$second"; then
        echo "same bytes: $first and $second"
    else
        echo "FAIL: $second differs from $first"
        diff <(cmake -E tar tvf "$first") <(cmake -E tar tvf "$second") || true
        status=1
    fi

    # The copy is no repository of its own.
    local third
    third=$(assemble "$copy" "$work/third" -u SOURCE_DATE_EPOCH)
    unpack "$third" "$work/third-unpacked"
    stamp=$(times "$work/third-unpacked")
    if [[ $stamp != 315532800 ]]; then
        echo "FAIL: with no time given, the entries of $third are from $stamp, not 315532800 (1980-01-01)"
        status=1
    fi
    return $status
}

case $mode in
layout) layout ;;
reproducible) reproducible ;;
*)
    echo "no mode $mode: layout or reproducible"
    exit 2
    ;;
esac
echo "$mode: passed"
