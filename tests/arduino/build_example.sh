#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds an example of the Arduino library for the Uno (arduino:avr:uno)
# from the library's ZIP, unpacked as the IDE unpacks it, with Debian's
# Arduino tools and every warning on, and fails when the build fails or
# when the compiler warns about a file of the library or of the example
# (the core's own warnings are left to the core). The firmware lands in
# WORK_DIR/EXAMPLE.elf.
#   tests/arduino/build_example.sh builder|mk EXAMPLE ZIP WORK_DIR [ARDUINO_DIR]
# builder: arduino-builder with -warnings=all (-Wall -Wextra);
# mk: arduino-mk (ARDUINO_DIR/Arduino.mk), its -Wall and -Wextra.
# ARDUINO_DIR is /usr/share/arduino unless given. Debian's avr-gcc 5.4
# defines DECIMAL_DIG, which the core's WString.cpp needs, only for C99,
# never in C++: both builds define it for C++.
set -euo pipefail
tool=$1 example=$2 zip=$3 work=$4 arduino=${5:-/usr/share/arduino}
rm -rf "$work"
mkdir -p "$work/libraries" "$work/build"
(cd "$work/libraries" && cmake -E tar xf "$zip")
library=$work/libraries/epocha
sketch_dir=$library/examples/$example
if [[ ! -f $sketch_dir/$example.ino ]]; then
    echo "FAIL: no example $example in $zip"
    exit 1
fi
log=$work/build.log

case $tool in
builder)
    # -verbose shows each command, so that the test sees the warnings on.
    if ! arduino-builder -compile -verbose -warnings=all -hardware "$arduino/hardware" \
        -tools "$arduino/hardware/tools" -libraries "$work/libraries" -fqbn arduino:avr:uno \
        -build-path "$work/build" -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__ \
        "$sketch_dir/$example.ino" > "$log" 2>&1; then
        cat "$log"
        echo "FAIL: arduino-builder cannot build $example"
        exit 1
    fi
    elf=$work/build/$example.ino.elf
    ;;
mk)
    mkdir -p "$work/sketchbook"
    cat > "$work/Makefile" << EOF
ARDUINO_DIR = $arduino
ARDUINO_SKETCHBOOK = $work/sketchbook
BOARD_TAG = uno
ARDUINO_LIBS = epocha
USER_LIB_PATH = $work/libraries
OBJDIR = $work/build
TARGET = $example
CPPFLAGS += -Wextra
CXXFLAGS += -DDECIMAL_DIG=__DECIMAL_DIG__
include $arduino/Arduino.mk
EOF
    # Arduino.mk builds the sketch of the folder it runs in. make takes
    # the environment's compiler flags as its variables, and Arduino.mk
    # adds to them: those of a host build (dpkg-buildpackage sets them for
    # the host's compiler) would reach avr-gcc, so none is passed on.
    if ! env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS -u ASFLAGS -u MAKEFLAGS -u MFLAGS \
        make -C "$sketch_dir" -f "$work/Makefile" > "$log" 2>&1; then
        cat "$log"
        echo "FAIL: arduino-mk cannot build $example"
        exit 1
    fi
    elf=$work/build/$example.elf
    ;;
*)
    echo "no tool $tool: builder or mk"
    exit 2
    ;;
esac

status=0
# The library's C file and the sketch, each compiled with the warnings on.
for source in "$library/src/unix_time.c" "$example.ino"; do
    if ! grep -F -- "$source" "$log" | grep -v -e ' -E ' -e ' -w ' | grep -q -e '-Wall.*-Wextra' -e '-Wextra.*-Wall'; then
        echo "FAIL: no command compiles $source with -Wall -Wextra (and without -w)"
        status=1
    fi
done
# A warning names the file at fault, and the file that included it; a
# sketch's warnings name the .ino, through the builder's #line.
if grep -i 'warning:' "$log" | grep -F -e "$library/" -e "/sketch/" -e "$example.ino"; then
    echo "FAIL: the compiler warns about the library or the example (above)"
    status=1
fi
if [[ ! -f $elf ]]; then
    echo "FAIL: no firmware $elf"
    exit 1
fi
cp "$elf" "$work/$example.elf"
grep -E '^(Sketch uses|Global variables use|Program:|Data:) ' "$log" || true
exit $status
