#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads a firmware that SDCC built for the STM8 or the 8051 for what the
# library must not bring into it, as read_firmware.sh reads an ELF file.
# SDCC's linker writes no ELF file: it writes the firmware as Intel hex
# with a map beside it (FIRMWARE.map: the areas, their sizes and symbols,
# and the modules taken from each library), and the compiler the assembly
# of each module it compiled (MODULE.asm beside MODULE.rel).
#
#   read_sdcc_firmware.sh ram FIRMWARE BASELINE
#       FIRMWARE has as much of every area in RAM (STM8: DATA and
#       INITIALIZED; 8051: BSEG, the bits, and XSEG, XISEG and PSEG,
#       external RAM) as BASELINE, the same firmware without the calls,
#       and on the 8051 its stack starts at the same address, the first
#       byte of internal RAM that no register bank, bit, variable or
#       overlay takes (the STM8's stack starts at the top of RAM), or just
#       above SDCC's bit register bank (BIT_BANK, where the compiler keeps
#       the results of comparisons as it keeps values in R0 to R7: a
#       register bank overlaid by every function, holding nothing between
#       calls) where the library brings that in: the library adds no RAM.
#       And the library's tables are in code space.
#   read_sdcc_firmware.sh division FIRMWARE OBJECT...
#       No division helper of SDCC's libraries (__divuint, __modulong,
#       __divslonglong, ...) and no divide instruction (STM8: div, divw,
#       but for a shift: a division by a power of two loaded just before;
#       8051: div ab) is reachable from an operation, a function named
#       operation_* or epocha_* in the modules given (each OBJECT.rel
#       read as the assembly beside it, OBJECT.asm), through the calls,
#       jumps and addresses taken in those modules and what the modules
#       that the map took from libraries refer to.
#
# The archiver is SDAR, sdar unless given; it takes each library module
# that the map names out of its library. A finding is reported with the
# calls that lead to it, and the exit status is 1.
set -euo pipefail

sdar=${SDAR:-sdar}

# The map beside a firmware.
map_of() {  # firmware
    local map=${1%.*}.map
    [[ -f $map ]] || { echo "no map $map beside $1" >&2; exit 2; }
    echo "$map"
}

# "area size attributes" for each area of the map, the size in decimal.
areas() {  # map
    awk '$3 ~ /^[0-9A-F]+$/ && $4 == "=" && $6 == "bytes" { print $1, $5 + 0, $7 }' "$1" | sort -u
}

# The global symbols of an area, one a line, from the map's listing of it.
area_symbols() {  # map area
    awk -v area="$2" '
        $1 == area && $4 == "=" { inside = 1; next }
        /^Area / { if (inside) exit }
        inside && NF >= 2 && $NF !~ /^-+$/ && $(NF - 1) ~ /^_/ { print $(NF - 1) }' "$1" | sort -u
}

check_ram() {  # firmware baseline
    local map baseline status=0 area ram with without
    map=$(map_of "$1")
    baseline=$(map_of "$2")
    ram='^(DATA|INITIALIZED|BSEG|XSEG|XISEG|PSEG)$'
    for area in $({ areas "$map"; areas "$baseline"; } | awk '{ print $1 }' | grep -E "$ram" | sort -u); do
        with=$(areas "$map" | awk -v a="$area" '$1 == a { print $2 }')
        without=$(areas "$baseline" | awk -v a="$area" '$1 == a { print $2 }')
        with=${with:-0} without=${without:-0}
        if ((with == without)); then
            echo "$area: $with bytes, as without the library"
        else
            echo "FAIL: the library adds $((with - without)) bytes of $area; symbols there that the firmware" \
                "without the library lacks:"
            comm -23 <(area_symbols "$map" "$area") <(area_symbols "$baseline" "$area") | sed 's/^/    /'
            status=1
        fi
    done
    # On the 8051, whose maps have register banks, the stack takes what
    # the areas below it in internal RAM leave.
    stack_start() { awk '$1 == "SSEG" && $4 == "=" { print $2; exit }' "$1"; }
    # The first byte past the bit register bank, where a map has one.
    past_bits() {
        local at size
        read -r at size < <(awk '$1 == "BIT_BANK" && $4 == "=" && $5 + 0 > 0 { print $2, $5 + 0; exit }' "$1") || return 0
        printf '%08X\n' $((16#$at + size))
    }
    with=$(stack_start "$map")
    without=$(stack_start "$baseline")
    local bits
    bits=$(past_bits "$map")
    if ! areas "$map" | grep -q '^REG_BANK_0 '; then
        :
    elif [[ -z $with || -z $without ]]; then
        echo "FAIL: no stack area (SSEG) in the maps"
        status=1
    elif ((16#$with == 16#$without)); then
        echo "the stack starts at 0x$with, as without the library"
    elif [[ -n $bits && -z $(past_bits "$baseline") ]] && ((16#$with == 16#$bits && 16#$without < 16#$bits)); then
        echo "the stack starts at 0x$with, just above the bit register bank that the library's code uses," \
            "and at 0x$without without the library"
    else
        echo "FAIL: the stack starts at 0x$with, and at 0x$without without the library:" \
            "the library takes $((16#$with - 16#$without)) bytes below it"
        status=1
    fi
    # The tables, and the area each is in: CONST, which both ports keep in
    # code space, and never an area in RAM.
    local table where
    for table in _epocha_month_days _epocha_month_names _epocha_day_names; do
        where=$(awk -v t="$table" '
            $4 == "=" && $6 == "bytes" { area = $1 }
            ($2 == t || $3 == t) && $1 != t { print area; exit }' "$map")
        if [[ -z $where ]]; then
            echo "$table: not in the firmware"
        elif [[ $where =~ $ram ]]; then
            echo "FAIL: $table is in $where, in RAM"
            status=1
        else
            echo "$table: in $where, in code space"
        fi
    done
    return $status
}

# The edges of the call graph, "from to" a line: in each assembly file,
# from each function (a label at the start of a line, in a code area) to
# each symbol that an instruction in it names, and to the pseudo symbol
# "divide-instruction" where it divides; a symbol that the module defines
# and does not make global stands for that module's one ("module:name"),
# so that static functions of two modules stay apart. Then, for each module that the map
# took from a library, from each symbol it defines to each it refers to.
edges() {  # map asm...
    local map=$1 asm
    shift
    for asm in "$@"; do
        awk -v module="$(basename "${asm%.asm}")" '
            function node(name) { return (name in defined) && !(name in global) ? module ":" name : name }
            # Whether `line` loads a power of two of 2 or more into a.
            function power_of_two_loaded(line,    n, digits, i) {
                if (!match(line, /ld[ \t]+a, #(0x[0-9a-fA-F]+|[0-9]+)/)) return 0
                digits = substr(line, RSTART, RLENGTH); sub(/.*#/, "", digits)
                n = 0
                if (digits ~ /^0x/) {
                    for (i = 3; i <= length(digits); i++) n = n * 16 + index("0123456789abcdef", tolower(substr(digits, i, 1))) - 1
                } else {
                    n = digits + 0
                }
                if (n < 2) return 0
                while (n > 1 && n % 2 == 0) n /= 2
                return n == 1
            }
            FNR == 1 { pass++ }
            /^[ \t]*\.area[ \t]/ { code = $2 ~ /^(CODE|CSEG|HOME|GSINIT|GSFINAL)$/ }
            pass == 1 {
                if ($1 == ".globl") global[$2] = 1
                if (code && $0 ~ /^[A-Za-z_][A-Za-z0-9_$]*::?/) { l = $0; sub(/:.*/, "", l); defined[l] = 1 }
                next
            }
            code && /^[A-Za-z_][A-Za-z0-9_]*::?/ { name = $0; sub(/:.*/, "", name); next }
            code && name != "" && /^[ \t]+[a-z]/ {
                line = $0
                sub(/;.*/, "", line)
                split(line, word, /[ \t]+/)
                mnemonic = word[2]
                if (mnemonic ~ /^\./) next
                if (mnemonic ~ /^divw?$/) {
                    # SDCC shifts a 16-bit number right on the STM8 by
                    # dividing it by the power of two that an immediate
                    # load just before gives: that is a shift, not a
                    # division. Any other divisor is one.
                    if (power_of_two_loaded(previous)) next
                    print node(name), "divide-instruction", (previous ~ /ld[ \t]+a, #/ ? previous : "")
                }
                rest = line
                while (match(rest, /_[A-Za-z0-9_]+/)) {
                    print node(name), node(substr(rest, RSTART, RLENGTH))
                    rest = substr(rest, RSTART + RLENGTH)
                }
                previous = line
            }' "$asm" "$asm"
    done
    # Each module taken from a library, but those whose assembly is given:
    # its .rel, text in an ar archive, names its module (M name) and the
    # symbols it defines (S name Def...) and refers to (S name Ref...). The
    # map gives a library and its module on one line, or a long library
    # name on a line of its own and the module on the next.
    local given
    given=" $(sed -n 's/^[ \t]*\.module[ \t]*\([^ \t]*\).*/\1/p' "$@" | tr '\n' ' ') "
    awk '/^Libraries Linked/ { inside = 1; next }
         inside && /^[A-Z]/ { exit }
         inside && /^[^ \t]/ { library = $1 }
         inside && match($0, /\[ [^ ]+\.rel \]/) { print library, substr($0, RSTART + 2, RLENGTH - 4) }' "$map" |
        sort -u |
        while read -r library member; do
            "$sdar" p "$library" "$member" | awk -v given="$given" '
                $1 == "M" && index(given, " " $2 " ") { skip = 1 }
                skip { next }
                $1 == "S" && $3 ~ /^Def/ { defines[++d] = $2 }
                $1 == "S" && $3 ~ /^Ref/ { refers[++r] = $2 }
                END { for (i = 1; i <= d; ++i) for (j = 1; j <= r; ++j) print defines[i], refers[j] }'
        done
}

check_division() {  # firmware asm...
    local map
    map=$(map_of "$1")
    shift
    local helpers='^__+[a-z0-9_]*(div|mod)[a-z0-9_]*$|^divide-instruction$'
    local chains
    chains=$(edges "$map" "$@" | awk -v culprits="$helpers" '
        {
            key = $1 SUBSEP $2
            if (!(key in seen)) { seen[key] = 1; out[$1, ++degree[$1]] = $2 }
            if ($2 == "divide-instruction" && NF > 2) {
                how = $0; sub(/^[^ ]+ [^ ]+ /, "", how); divisor[$1] = how
            }
            for (k = 1; k <= 2; ++k) {
                bare = $k; sub(/^.*:/, "", bare)
                if (bare ~ /^_(operation|epocha)_/ && !($k in rooted)) { rooted[$k] = 1; roots[++root_count] = $k }
            }
        }
        END {
            if (root_count == 0) { print "no operation_* or epocha_* function in the modules given"; exit 2 }
            for (r = 1; r <= root_count; ++r) {
                delete parent
                queue[1] = roots[r]; head = 1; tail = 1; parent[roots[r]] = ""
                while (head <= tail) {
                    node = queue[head++]
                    bare = node; sub(/^.*:/, "", bare)
                    if (bare ~ culprits) {
                        chain = node
                        for (up = parent[node]; up != ""; up = parent[up]) chain = up " -> " chain
                        if (bare == "divide-instruction" && parent[node] in divisor)
                            chain = chain " (after \"" divisor[parent[node]] "\")"
                        print chain
                        continue
                    }
                    for (e = 1; e <= degree[node]; ++e) {
                        next_node = out[node, e]
                        if (!(next_node in parent)) { parent[next_node] = node; queue[++tail] = next_node }
                    }
                }
            }
        }' | sort -u)
    if [[ -z $chains ]]; then
        echo "no division helper and no divide instruction reachable from any operation"
        return 0
    fi
    echo "FAIL: division reachable from an operation:"
    while read -r chain; do echo "    $chain"; done <<<"$chains"
    return 1
}

case ${1:-} in
    ram) check_ram "$2" "$3" ;;
    division)
        firmware=$2
        shift 2
        assembly=()
        for object in "$@"; do assembly+=("${object%.rel}.asm"); done
        check_division "$firmware" "${assembly[@]}"
        ;;
    *)
        echo "usage: read_sdcc_firmware.sh ram FIRMWARE BASELINE | division FIRMWARE OBJECT..." >&2
        exit 2
        ;;
esac
