#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tries the Debian packages in throwaway, bare Debian 12 systems (debootstrap
# --variant=minbase, from the archive that this machine's apt uses):
#  1. dpkg -i of both packages where nothing but the bare system is there,
#     then the programs' reports byte for byte (debian/tests/programs), the
#     manual page with man, and programs built against the libraries with
#     find_package(epocha) and pkg-config, in C++ (debian/tests/consumer)
#     and in C (debian/tests/c-consumer);
#  2. autopkgtest of the source tree's debian/tests in a fresh system.
#   sudo tests/autopkgtest.sh DEB_DIR
# DEB_DIR holds epocha_*.deb and libepocha-dev_*.deb. Runs as root (chroot).
# The bare system is kept as a tarball in build/autopkgtest/, so a second
# run need not fetch it again.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
deb_dir=$(cd "${1:?usage: tests/autopkgtest.sh DEB_DIR}" && pwd)
work=$source_dir/build/autopkgtest
suite=bookworm
mkdir -p "$work"

debs=("$deb_dir"/epocha_*.deb "$deb_dir"/libepocha-dev_*.deb)
for deb in "${debs[@]}"; do
    [[ -f $deb ]] || { echo "no package $deb"; exit 1; }
done

# The first archive in apt's sources that holds $suite's main component.
mirror() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        # deb [options] uri suite components...
        sed -nE 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//p' "$file" |
            awk -v suite="$suite" '$2 == suite { print $1; exit }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk -v suite="$suite" 'BEGIN { RS = ""; FS = "\n" } {
            types = uris = suites = ""; enabled = "yes"
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^Types:/) types = " " substr($i, 7) " "
                if ($i ~ /^URIs:/) uris = substr($i, 6)
                if ($i ~ /^Suites:/) suites = " " substr($i, 8) " "
                if ($i ~ /^Enabled:/) enabled = substr($i, 9)
            }
            gsub(/[ \t]+/, " ", types); gsub(/[ \t]+/, " ", suites); gsub(/^[ \t]+/, "", uris)
            gsub(/^[ \t]+/, "", enabled)
            if (enabled != "no" && types ~ / deb / && suites ~ " " suite " ") { split(uris, u, " "); print u[1]; exit }
        }' "$file"
    done
}

# A fresh copy of the bare system in $1.
bare_system() {
    local tarball=$work/$suite-minbase.tar.gz
    if [[ ! -f $tarball ]]; then
        local url
        url=$(mirror | head -1)
        [[ -n $url ]] || { echo "apt's sources name no archive for $suite"; exit 1; }
        echo "== debootstrap --variant=minbase $suite from $url"
        rm -rf "$work/debootstrap"
        debootstrap --variant=minbase "$suite" "$work/debootstrap" "$url" > "$work/debootstrap.log" 2>&1 || {
            tail -20 "$work/debootstrap.log"
            exit 1
        }
        tar -C "$work/debootstrap" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
        rm -rf "$work/debootstrap"
    fi
    rm -rf "$1"
    mkdir -p "$1"
    tar -C "$1" -xzf "$tarball"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}

# The packages fetched in the first system serve the second.
archives=$work/archives
rm -rf "$archives"
mkdir -p "$archives"

echo "== 1. dpkg -i in a bare $suite"
system=$work/bare
bare_system "$system"
mkdir -p "$system/tmp/epocha/debian/tests" "$system/tmp/epocha/tests"
cp "${debs[@]}" "$system/tmp/"
cp "$source_dir"/debian/tests/* "$system/tmp/epocha/debian/tests/"
cp -r "$source_dir/tests/consumer" "$system/tmp/epocha/tests/"
in_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 HOME=/root "$@"; }
in_system dpkg -i "${debs[@]/#"$deb_dir"//tmp}"
in_system sh -c 'cd /tmp/epocha && debian/tests/programs'
in_system env DEBIAN_FRONTEND=noninteractive apt-get -qq update
in_system env DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends \
    man-db cmake g++ make pkg-config > "$work/apt-get.log"
in_system env MANWIDTH=80 man epo2cal > "$work/man.txt"
grep -q 'epo2cal.*show the calendar fields and date text of a Unix time' "$work/man.txt" || {
    cat "$work/man.txt"
    echo "man epo2cal: no NAME line"
    exit 1
}
echo "ok: man epo2cal ($(wc -l < "$work/man.txt") lines)"
for consumer in consumer c-consumer; do
    in_system sh -c "cd /tmp/epocha && debian/tests/$consumer" > "$work/$consumer.log" 2>&1 || {
        cat "$work/$consumer.log"
        exit 1
    }
    grep '^ok:' "$work/$consumer.log"
done
cp "$system"/var/cache/apt/archives/*.deb "$archives/"
rm -rf "$system"

echo "== 2. autopkgtest in a fresh bare $suite"
system=$work/autopkgtest
bare_system "$system"
cp "$archives"/*.deb "$system/var/cache/apt/archives/"
# The tests need only debian/ and the consumer's sources; the tree itself
# holds build/, and with it this very system.
rm -rf "$work/source" "$work/autopkgtest-output"
mkdir -p "$work/source/tests"
cp -r "$source_dir/debian" "$work/source/"
cp -r "$source_dir/tests/consumer" "$work/source/tests/"
status=0
autopkgtest --output-dir "$work/autopkgtest-output" "${debs[@]}" "$work/source/" -- chroot "$system" \
    > "$work/autopkgtest.log" 2>&1 || status=$?
rm -rf "$system" "$work/source"
cat "$work/autopkgtest-output/summary" 2>/dev/null || true
if ((status != 0)); then
    tail -40 "$work/autopkgtest.log"
    echo "autopkgtest: exit status $status"
    exit 1
fi
