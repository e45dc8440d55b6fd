#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# libepocha built once for each unit, as for SDCC's linker
# (convert/include/epocha/core/c_interface.h): each unit's object defines
# something, no two define the same symbol, and together they define what
# the library built whole defines. Prints what differs and fails if
# anything does.
#   library_units.sh CC NM INCLUDE_DIR SOURCE [DEFINE...]
set -euo pipefail
cc=$1 nm=$2 include=$3 source=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-std=c99 -O1 -I"$include")
for define in "$@"; do flags+=(-D"$define"); done

# The global symbols an object defines, less the compiler's own: names
# reserved to it (__, as i686's __x86.get_pc_thunk.*) and sections
# (MinGW's .refptr. references, one in each object that refers to a table).
defined() {  # object
    "$nm" "$1" | awk 'NF == 3 && $2 ~ /^[A-Z]$/ && $2 != "U" && $3 !~ /^(\.|__)/ { print $3 }' | sort
}
"$cc" "${flags[@]}" -c "$source" -o "$work/whole.o"
defined "$work/whole.o" > "$work/whole"
last=$(sed -n 's/^#define EPOCHA_CORE_LAST_UNIT //p' "$include/epocha/core/c_interface.h")
[[ $last =~ ^[0-9]+$ ]] || { echo "FAIL: no EPOCHA_CORE_LAST_UNIT"; exit 1; }
status=0
: > "$work/units"
for ((unit = 0; unit <= last; ++unit)); do
    "$cc" "${flags[@]}" -DEPOCHA_UNIT="$unit" -c "$source" -o "$work/unit.o"
    defined "$work/unit.o" > "$work/unit"
    # A unit whose function the build leaves out (the forms by value, where
    # records are passed by address alone) may be empty; the others not.
    if [[ ! -s $work/unit ]]; then
        echo "unit $unit: empty"
    else
        echo "unit $unit: $(paste -sd' ' "$work/unit")"
    fi
    cat "$work/unit" >> "$work/units"
done
sort "$work/units" -o "$work/units"
duplicated=$(uniq -d "$work/units")
if [[ -n $duplicated ]]; then
    echo "FAIL: defined in more than one unit: $duplicated"
    status=1
fi
missing=$(comm -23 "$work/whole" <(uniq "$work/units"))
extra=$(comm -13 "$work/whole" <(uniq "$work/units"))
if [[ -n $missing ]]; then
    echo "FAIL: in the whole library, in no unit: $missing"
    status=1
fi
if [[ -n $extra ]]; then
    echo "FAIL: in a unit, not in the whole library: $extra"
    status=1
fi
((status != 0)) || echo "the $((last + 1)) units define what the whole library does, each symbol once"
exit "$status"
