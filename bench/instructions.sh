#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per call of each operation, ours and each peer's, counted by
# valgrind --tool=callgrind in convert_count, net of the loop around the
# call, for g++ (the default preset) and clang (the clang preset). Prints
# one markdown table per compiler.
#   bench/instructions.sh [--check] [preset...]     (default: default clang)
# With --check, fails unless
#   - ours, in both interfaces, takes fewer instructions than every peer
#     for unpack, pack and read, on both input sets; the C interface's
#     pack, out of line with its record passed by value, only fewer than
#     the C library's;
#   - the C interface in its inline mode ("ours, C inline", loops of C net
#     of a loop of C) takes fewer than every peer in every row;
#     (unpacking into a record by address is net of a loop that writes
#     one so;)
#   - its forms by address, out of line, take no more than those by value
#     in any row (unpack one more, the instruction that passes the
#     address), and fewer for pack;
#   - the C++ interface takes no more than 1.1.0 did: unpack 50 and read
#     131 with g++ (preset default), 44 and 135 with clang.
# A preset whose build folder is not configured yet is configured here;
# only convert_count is built.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [[ ${1:-} == --check ]]; then
    check=1
    shift
fi
presets=("$@")
((${#presets[@]} > 0)) || presets=(default clang)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for preset in "${presets[@]}"; do
    dir=build/$preset
    [[ -f $dir/CMakeCache.txt ]] || cmake --preset "$preset" > "$work/configure.log" || {
        cat "$work/configure.log"
        exit 1
    }
    cmake --build "$dir" --target convert_count > "$work/build.log" || {
        cat "$work/build.log"
        exit 1
    }
    cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
    out=$work/$preset
    mkdir "$out"
    valgrind --tool=callgrind --callgrind-out-file="$out/dump" "$dir/bin/convert_count" \
        > "$out/list.tsv" 2> "$out/valgrind.log" || {
        cat "$out/valgrind.log"
        exit 1
    }

    echo "### $("$cxx" --version | head -1) (preset $preset)"
    echo
    grep -v '^==' "$out/valgrind.log" || true
    # Each dump names its measurement and gives its count on "summary:".
    for dump in "$out"/dump.*; do
        awk '/^desc: Trigger: Client Request: / { name = $5 } /^summary: / { print name "\t" $2 }' "$dump"
    done > "$out/counts.tsv"
    case $preset in
        clang) cxx_unpack_budget=44 cxx_read_budget=135 ;;
        *) cxx_unpack_budget=50 cxx_read_budget=131 ;;
    esac
    awk -F '\t' -v check="$check" -v unpack_budget="$cxx_unpack_budget" -v read_budget="$cxx_read_budget" '
        FNR == NR { count[$1] = $2; next }
        {
            key = $1 "/" $2 "/" $3
            if (!(key in count)) { print "no count for " key > "/dev/stderr"; exit 1 }
            if ($3 == "loop") { loop[$1 "/" $2] = count[key]; next }
            if ($3 == "loop_c") { loop_c[$1 "/" $2] = count[key]; next }
            if ($3 == "loop_address") { loop_address[$1 "/" $2] = count[key]; next }
            row = $1 " | " $2
            if (!(row in seen)) { seen[row] = 1; rows[++nrows] = row }
            base = loop[$1 "/" $2]
            if ($3 == "ours_c_inline") base = loop_c[$1 "/" $2]
            if ($3 == "ours_c_address" && ($1 "/" $2) in loop_address) base = loop_address[$1 "/" $2]
            value[row, $4] = (count[key] - base) / $5
            if (!($4 in labelled)) { labelled[$4] = 1; labels[++nlabels] = $4 }
        }
        END {
            # Ours first, in the order measured, then the peers.
            n = 0
            for (j = 1; j <= nlabels; ++j) if (labels[j] ~ /^ours/) ordered[++n] = labels[j]
            for (j = 1; j <= nlabels; ++j) if (labels[j] !~ /^ours/) ordered[++n] = labels[j]
            for (j = 1; j <= nlabels; ++j) labels[j] = ordered[j]
            header = "| operation | inputs |"; rule = "|---|---|"
            for (j = 1; j <= nlabels; ++j) { header = header " " labels[j] " |"; rule = rule "---:|" }
            print header " best |"; print rule "---|"
            for (i = 1; i <= nrows; ++i) {
                line = "| " rows[i] " |"; best = ""; ours_most = -1; peers_least = -1; c_pack_value = ""
                for (j = 1; j <= nlabels; ++j) {
                    if ((rows[i], labels[j]) in value) {
                        # Compared as printed, so that a tie shows as one.
                        v = sprintf("%.1f", value[rows[i], labels[j]]) + 0
                        line = line sprintf(" %.1f |", v)
                        if (best == "" || v < low) { low = v; best = labels[j] }
                        else if (v == low) best = best " = " labels[j]
                        # The C interface packs out of line, with the record
                        # passed by value: GCC unpacks it from two registers,
                        # which costs it about 10 instructions more than the
                        # header-only peers and the C++ interface spend. Its
                        # pack is held to the C library there.
                        c_pack = labels[j] == "ours, C" && rows[i] ~ /^pack /
                        if (labels[j] ~ /^ours/) { if (!c_pack && v > ours_most) ours_most = v }
                        else if (peers_least < 0 || v < peers_least) peers_least = v
                        if (c_pack) c_pack_value = v
                    } else {
                        line = line " |"
                    }
                }
                print line " " best " |"
                if (check) {
                    v = value[rows[i], "ours, C inline"]
                    if (sprintf("%.1f", v) + 0 >= peers_least) behind = behind "\n  " rows[i] " (C inline)"
                    if ((rows[i], "ours, C by address") in value) {
                        a = sprintf("%.1f", value[rows[i], "ours, C by address"]) + 0
                        c = sprintf("%.1f", value[rows[i], "ours, C"]) + 0
                        # Unpacking by address may take the one instruction
                        # that passes the address more.
                        if (a > c + (rows[i] ~ /^unpack / ? 1 : 0) || (rows[i] ~ /^pack / && a >= c)) behind = behind "\n  " rows[i] " (C by address, against C by value)"
                    }
                    o = sprintf("%.1f", value[rows[i], "ours"]) + 0
                    if (rows[i] ~ /^unpack / && o > unpack_budget) behind = behind "\n  " rows[i] " (C++, past 1.1.0\x27s " unpack_budget ")"
                    if (rows[i] ~ /^read / && o > read_budget) behind = behind "\n  " rows[i] " (C++, past 1.1.0\x27s " read_budget ")"
                }
                # Both interfaces, the C++ one and the C one, fewer than every peer.
                if (check && rows[i] ~ /^(unpack|pack|read) / && ours_most >= peers_least) behind = behind "\n  " rows[i]
                if (check && rows[i] ~ /^pack / && c_pack_value != "" && c_pack_value >= value[rows[i], "C library"]) behind = behind "\n  " rows[i] " (C)"
            }
            if (behind != "") { print "check failed: ours behind where it must be ahead, in" behind > "/dev/stderr"; exit 1 }
        }' "$out/counts.tsv" "$out/list.tsv"
    echo
done
echo "Instructions per call, net of the loop; 4096 calls per input set, after one pass to warm up."
echo "C library: gmtime_r, timegm, gmtime_r + timegm, gmtime_r + asctime_r, strtol;"
echo "strftime and fmt format a std::tm from gmtime_r, which they include."
