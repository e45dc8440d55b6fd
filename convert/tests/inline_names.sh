#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The names that <epocha/unix_time.h> leaves in a C program that takes it
# inline (EPOCHA_INLINE) all begin with epocha_ or EPOCHA_, so that none
# can clash with the program's own: every function and table it defines
# (the compiler told to keep each static one), every type and tag it
# declares, every macro it leaves defined. Prints each other name and
# fails if there is one.
#   inline_names.sh CC NM INCLUDE_DIR [DEFINE...]
set -euo pipefail
cc=$1 nm=$2 include=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#define EPOCHA_INLINE\n#include <epocha/unix_time.h>\n' > "$work/inline.c"
# What the header includes, alone: the macros of the C library.
printf '#include <limits.h>\n#include <stddef.h>\n#include <stdint.h>\n#include <string.h>\n#include <time.h>\n' \
    > "$work/system.c"
flags=(-std=c99 -I"$include")
for define in "$@"; do flags+=(-D"$define"); done

# Every function and table, static ones included, less what the C
# library's headers define inline themselves (MinGW's <time.h> does), and
# the compiler's own names: sections, and names reserved to it (__).
defined_names() {  # source
    "$cc" "${flags[@]}" -O0 -fkeep-static-functions -fkeep-inline-functions -c "$1" -o "$work/names.o"
    "$nm" "$work/names.o" | awk 'NF == 3 && $3 !~ /^(\.|__)/ { print $3 }' | sort -u
}
defined_names "$work/system.c" > "$work/system_symbols"
defined_names "$work/inline.c" | comm -23 - "$work/system_symbols" > "$work/symbols"
[[ -s $work/symbols ]] || { echo "no symbol defined: the compiler kept nothing to check" >&2; exit 1; }

# Every function, object, typedef name and tag that our headers' own lines
# declare, inline or not, whether or not the compiler keeps it.
"$cc" "${flags[@]}" -E "$work/inline.c" |
    awk '/^# [0-9]+ "/ { ours = index($3, "/epocha/") > 0; next } ours' |
    sed -E 's/([][(){};,*=])/ \1 /g' |
    awk '
    function identifier(t) { return t ~ /^[A-Za-z_][A-Za-z0-9_]*$/ }
    {
        for (i = 1; i <= NF; i++) {
            t = $i
            if (tag) { if (identifier(t)) print t; tag = 0 }
            # A function or an object that a declaration at file scope names.
            if (depth == 0 && inner == 0 && !typedef && (t == "(" || t == "[" || t == "=") && identifier(previous) &&
                previous !~ /^__/) print previous
            previous = t
            if (t == "struct" || t == "union" || t == "enum") tag = 1
            if (t == "{") depth++
            else if (t == "}") depth--
            else if (t == "[" || t == "(") inner++
            else if (t == "]" || t == ")") inner--
            else if (depth == 0 && t == "typedef") { typedef = 1; last = "" }
            else if (typedef && depth == 0 && t == ";") { print last; typedef = 0 }
            else if (typedef && depth == 0 && inner == 0 && identifier(t)) last = t
        }
    }' > "$work/types"
[[ -s $work/types ]] || { echo "no type declared: the headers were not read" >&2; exit 1; }

# Every macro that the header leaves defined, beside the C library's.
"$cc" "${flags[@]}" -E -dM "$work/inline.c" | awk '{ print $2 }' | sed 's/(.*//' | sort -u > "$work/macros"
"$cc" "${flags[@]}" -E -dM "$work/system.c" | awk '{ print $2 }' | sed 's/(.*//' | sort -u > "$work/system_macros"
comm -23 "$work/macros" "$work/system_macros" > "$work/our_macros"

# struct tm is the C library's.
others=$(cat "$work/symbols" "$work/types" "$work/our_macros" | grep -v -E '^(epocha_|EPOCHA_|tm$)' | sort -u || true)
if [[ -n $others ]]; then
    echo "names that do not begin with epocha_ or EPOCHA_: ${others//$'\n'/ }"
    exit 1
fi
echo "$(sort -u "$work/symbols" | wc -l) definitions, $(sort -u "$work/types" | wc -l) declarations," \
    "$(wc -l < "$work/our_macros") macros: each begins with epocha_ or EPOCHA_"
