#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads a firmware built with a library for what the library must not
# bring into it. The firmware holds every operation behind a wrapper named
# operation_* (convert/firmware/operations.c, operations_cxx.cpp) and is linked with
# --emit-relocs, so that even a call to an undefined symbol shows in the
# disassembly. Cortex-M, AVR, RISC-V, Xtensa, ColdFire, OpenRISC and
# MSP430 firmware are read alike; which one it is comes from the file.
#
#   read_firmware.sh ram FIRMWARE BASELINE
#       FIRMWARE has as much .data, .bss and .noinit as BASELINE, the same
#       firmware without the calls: the library adds no RAM. On AVR a
#       constant table outside PROGMEM is in .data, and counts.
#   read_firmware.sh division FIRMWARE
#       No division helper of libgcc (or avr-libc's div and ldiv, or the
#       MSP430 EABI's __mspabi_div* and __mspabi_rem*), and no divide
#       instruction, is reachable from an operation through calls,
#       branches and the addresses that code loads to call through (AVR
#       and MSP430 have no divide instruction).
#   read_firmware.sh runtime FIRMWARE
#       FIRMWARE, linked without libstdc++, has no undefined symbol and no
#       symbol of the C++ runtime.
#   read_firmware.sh registers FIRMWARE
#       No instruction of FIRMWARE, a RISC-V rv32e one, names a register
#       from x16 to x31, which the core does not have (QEMU runs such code
#       all the same).
#
#   read_firmware.sh object OBJECT
#       OBJECT, a relocatable object for any of the targets of
#       no_division.sh (Arm, AVR, RISC-V, Xtensa, ColdFire, OpenRISC,
#       MSP430), holds no divide or remainder instruction and refers to no
#       division or remainder helper. It must be built with
#       -ffunction-sections: a finding is named by its section's function.
#       Each finding is one line: the function, the instruction or the
#       symbol, and how many times it occurs there, separated by tabs. The
#       exit status is 2 where the object cannot be read.
#
# The tools are NM and OBJDUMP, arm-none-eabi-* unless given, and CXXFILT,
# which demangles the names shown (none unless given). A finding is reported
# with the calls that lead to it, and the exit status is 1.
set -euo pipefail

nm=${NM:-arm-none-eabi-nm}
objdump=${OBJDUMP:-arm-none-eabi-objdump}
cxxfilt=${CXXFILT:-cat}

# avr, riscv, xtensa, m68k, or1k, msp430 or arm, from the ELF file's format.
architecture() {  # firmware
    case $("$objdump" -f "$1") in
        *'file format elf32-avr'*) echo avr ;;
        *'file format elf32-msp430'*) echo msp430 ;;
        *'file format elf32-littleriscv'*) echo riscv ;;
        *'file format elf32-xtensa'*) echo xtensa ;;
        *'file format elf32-m68k'*) echo m68k ;;
        *'file format elf32-or1k'*) echo or1k ;;
        *) echo arm ;;
    esac
}

# Size in bytes of a section of the firmware, 0 where it has none.
section_size() {  # firmware section
    local size
    size=$("$objdump" -h "$1" | awk -v section="$2" '$2 == section { print $3 }')
    echo $((16#${size:-0}))
}

# The objects in a section, one "size name" a line, demangled, sorted.
section_objects() {  # firmware section
    "$objdump" -t -C "$1" | awk -F'\t' -v section="$2" '
        function hex(digits, value, i) {
            for (i = 1; i <= length(digits); ++i) value = value * 16 + index("0123456789abcdef", substr(digits, i, 1)) - 1
            return value
        }
        { n = split($1, left, " ") }
        left[n] == section && $2 ~ /^[0-9a-f]+ / {
            size = hex(substr($2, 1, index($2, " ") - 1))
            if (size > 0) print size, substr($2, index($2, " ") + 1)
        }' | sort
}

# Every shortest chain of calls and branches from an operation_* wrapper to
# a symbol matching the extended regular expression `culprits`, one
# "a -> b -> c" a line. A function that holds a divide instruction has an
# edge to the pseudo symbol "udiv-instruction" or "sdiv-instruction".
chains_to() {  # firmware culprits
    awk -v culprits="$2" '
        function hex(digits, value, i) {
            for (i = 1; i <= length(digits); ++i) value = value * 16 + index("0123456789abcdef", substr(digits, i, 1)) - 1
            return value
        }
        function add_edge(from, to) {
            if (from == "" || to == from || to ~ /^\.L/ || (from, to) in seen) return
            seen[from, to] = 1
            edges[from, ++degree[from]] = to
        }
        # First the section headers, for the addresses of targets named as
        # a section and an offset (on MSP430, a static function is).
        FNR == NR {
            if ($1 ~ /^[0-9]+$/) section_start[$2] = hex($4)
            next
        }
        # Local labels (.L, which RISC-V keeps for the linker) are part of
        # the function around them.
        /^[0-9a-f]+ <\.L[^>]*>:$/ { next }
        /^[0-9a-f]+ <[^>]+>:$/ {
            name = $2
            gsub(/^<|>:$/, "", name)
            function_at[sprintf("%.0f", hex($1))] = name
            if (name ~ /^operation_/) roots[++root_count] = name
            next
        }
        # A relocation of a call or jump names its target even where the
        # symbol is undefined; on Xtensa a call may go through a literal,
        # whose relocation names the target, and on ColdFire and OpenRISC
        # through a register that an absolute address was loaded into. On
        # MSP430 a call or a branch to another function (call #f, br #f)
        # carries the same 16-bit relocation as any address in an
        # instruction, so every one counts (llvm-objdump shows no target in
        # the instruction itself).
        /R_ARM_(THM_CALL|THM_JUMP[0-9]+|CALL|JUMP24)|R_AVR_(CALL|13_PCREL|7_PCREL)|R_RISCV_(CALL|CALL_PLT|JAL|BRANCH|RVC_JUMP|RVC_BRANCH)|R_XTENSA_(SLOT0_OP|32|ASM_EXPAND)|R_68K_(32|PC16|PC32|PLT16|PLT32)|R_OR1K_(INSN_REL_26|PLT26|AHI16|HI_16_IN_INSN|LO_16_IN_INSN|SLO16)|R_MSP430_[A-Z0-9_]+/ {
            target = $NF
            if (match(target, /\+0x[0-9a-f]+$/) && substr(target, 1, RSTART - 1) in section_start) {
                target = "@" sprintf("%.0f", section_start[substr(target, 1, RSTART - 1)] + hex(substr(target, RSTART + 3)))
            }
            sub(/\+0x[0-9a-f]+$/, "", target)
            add_edge(name, target)
            next
        }
        /^ *[0-9a-f]+:\t/ {
            n = split($0, part, "\t")
            mnemonic = part[2]
            operands = part[3]
            for (k = 4; k <= n; ++k) operands = operands "\t" part[k]
            # The m68k and OpenRISC disassemblers put a space, not a tab,
            # after the mnemonic.
            if (n == 2 && match(mnemonic, / /)) {
                operands = substr(mnemonic, RSTART + 1)
                mnemonic = substr(mnemonic, 1, RSTART - 1)
            }
            if (mnemonic ~ /^[su]div/) add_edge(name, substr(mnemonic, 1, 4) "-instruction")
            # RISC-V M and Xtensa: divisions and remainders; ColdFire:
            # divu.w, divs.w, and divu.l to rems.l, which objdump shows as
            # divuw, divsw, remul and remsl; OpenRISC: l.div, l.divu.
            if (mnemonic ~ /^(div|divu|rem|remu|quou|quos|remu|rems)$/ || mnemonic ~ /^(div|rem)[su][wl]*$/ ||
                mnemonic ~ /^l\.divu?$/) add_edge(name, "div-instruction")
            # Arm: b, bl, blx and the conditional branches; AVR: call,
            # rcall, jmp, rjmp and the br* branches; RISC-V: j, jal, call,
            # tail and the b* branches; Xtensa: call0, j and the b*
            # branches; ColdFire: jsr, jmp, bsr, bra and the b*
            # branches, and lea and pea, which load the address of a
            # function that jsr then calls through a register; OpenRISC:
            # l.j, l.jal, l.bf and l.bnf. The target is named in angle
            # brackets.
            if (mnemonic ~ /^(b|bl|blx|b(eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)|cbz|cbnz)(\.[nw])?$/ ||
                mnemonic ~ /^(r?call|r?jmp|br[a-z][a-z])$/ ||
                mnemonic ~ /^(c\.)?(j|jal|call|call0|tail|b[a-z]*)(\.n)?$/ ||
                mnemonic ~ /^(jsr|lea|pea)$/ || mnemonic ~ /^l\.(j|jal|bf|bnf)$/) {
                if (match(operands, /<[^>+]+/)) add_edge(name, substr(operands, RSTART + 1, RLENGTH - 1))
            }
        }
        END {
            if (root_count == 0) { print "no operation_* wrapper in the firmware"; exit 2 }
            for (key in edges) {
                to = edges[key]
                if (to ~ /^@/ && substr(to, 2) in function_at) edges[key] = function_at[substr(to, 2)]
            }
            for (r = 1; r <= root_count; ++r) {
                delete parent
                queue[1] = roots[r]; head = 1; tail = 1; parent[roots[r]] = ""
                while (head <= tail) {
                    node = queue[head++]
                    if (node ~ culprits) {
                        chain = node
                        for (up = parent[node]; up != ""; up = parent[up]) chain = up " -> " chain
                        print chain
                        continue
                    }
                    for (e = 1; e <= degree[node]; ++e) {
                        next_node = edges[node, e]
                        if (!(next_node in parent)) { parent[next_node] = node; queue[++tail] = next_node }
                    }
                }
            }
        }' <("$objdump" -h "$1") <("$objdump" -dr --no-show-raw-insn "$1") | "$cxxfilt"
}

check_ram() {  # firmware baseline
    local status=0 section with without
    # RISC-V keeps small objects in .sdata and .sbss, and picolibc's
    # thread-local ones (errno) in .tdata and .tbss.
    for section in .data .bss .noinit .sdata .sbss .tdata .tbss; do
        with=$(section_size "$1" "$section")
        without=$(section_size "$2" "$section")
        if ((with == without)); then
            echo "$section: $with bytes, as without the library"
        else
            echo "FAIL: the library adds $((with - without)) bytes of $section; objects there that the" \
                "firmware without the library lacks (size name):"
            comm -23 <(section_objects "$1" "$section") <(section_objects "$2" "$section") | sed 's/^/    /'
            status=1
        fi
    done
    return $status
}

check_division() {  # firmware
    local helpers='^(__aeabi_(u?idiv(mod)?|u?ldivmod)|__(u?div|u?mod)(si|di)3|__u?divmoddi4|([su])?div-instruction)$'
    if [[ $(architecture "$1") == avr ]]; then
        # libgcc's: __udivmodqi4 to __divmodsi4, __udivmodpsi4, __udivdi3,
        # __umoddi3, __udivmod64 and the rest, the fixed-point and
        # floating-point ones included; avr-libc's div and ldiv.
        helpers='^(__[a-z0-9_]*(div|mod)[a-z0-9_]*|l?div)$'
    elif [[ $(architecture "$1") == msp430 ]]; then
        # The EABI's __mspabi_divi to __mspabi_divull and __mspabi_remi to
        # __mspabi_remull, and libgcc's names for the same.
        helpers='^(__mspabi_(div|rem)[a-z]*|__[a-z0-9_]*(div|mod)[a-z0-9_]*)$'
    fi
    local chains
    chains=$(chains_to "$1" "$helpers")
    if [[ -z $chains ]]; then
        echo "no division helper and no divide instruction reachable from any operation"
        return 0
    fi
    echo "FAIL: division reachable from an operation:"
    while read -r chain; do echo "    $chain"; done <<<"$chains"
    return 1
}

check_runtime() {  # firmware
    # Undefined symbols are what libstdc++ would have supplied; the names
    # below are the C++ runtime (exceptions, RTTI, the heap) and std::
    # functions, which headers do not define.
    local runtime='^(_ZSt|__cxa_|__gxx_|_ZN10__cxxabiv1|_ZTI|_ZTS|_Zn[wa]|_Zd[la]|__aeabi_unwind_cpp|_Unwind_)'
    local undefined found
    # A weak reference (w) is a wrapper that the firmware leaves out.
    undefined=$("$nm" -u "$1" | awk '$1 == "U" { print $NF }')
    found=$( { echo "$undefined"; "$nm" "$1" | awk '{ print $NF }' | grep -E "$runtime" || true; } | sed '/^$/d' | sort -u)
    if [[ -z $found ]]; then
        echo "no undefined symbol and no C++ runtime symbol in the firmware"
        return 0
    fi
    echo "FAIL: the firmware needs the C++ runtime or libstdc++; symbols, undefined where marked U:"
    while read -r symbol; do
        local mark=' '
        grep -qxF "$symbol" <<<"$undefined" && mark=U
        echo "    $mark $("$cxxfilt" "$symbol")"
    done <<<"$found"
    local pattern
    pattern="^($(paste -sd'|' <<<"$found" | sed 's/[.$]/\\&/g'))\$"
    echo "  reached from the operations through:"
    chains_to "$1" "$pattern" | sed 's/^/    /'
    return 1
}

check_registers() {  # firmware
    # Only functions are read: picolibc's linker script puts constant
    # tables in .text, and the disassembler shows them as instructions too.
    # Local labels (.L) are part of the function around them, but the
    # constants of .LC labels.
    local found functions
    functions=$("$objdump" -t "$1" | awk '$3 == "F" || $2 == "F" { printf " %s", $NF }')
    found=$("$objdump" -d --no-show-raw-insn -M numeric "$1" |
        awk -F'\t' -v functions="$functions " '
            /^[0-9a-f]+ <[^>]+>:$/ {
                name = $0
                sub(/^[0-9a-f]+ </, "", name)
                sub(/>:$/, "", name)
                if (name ~ /^\.LC/) code = 0
                else if (name !~ /^\.L/) code = index(functions, " " name " ") > 0
                next
            }
            code && /^ *[0-9a-f]+:\t/ && $3 ~ /(^|[^0-9a-z])x(1[6-9]|2[0-9]|3[01])([^0-9]|$)/ { print "    " $0 }')
    if [[ -z $found ]]; then
        echo "no instruction names a register from x16 to x31"
        return 0
    fi
    echo "FAIL: instructions that name a register rv32e does not have:"
    head -20 <<<"$found"
    return 1
}

# Every divide and remainder instruction of the instruction sets read:
# Arm's udiv and sdiv, conditional in an IT block too, and vdiv; RISC-V's
# div, divu, rem, remu and their w forms; ColdFire's divs, divu, rems and
# remu, which GNU objdump writes divsw, divul, remsl and so on (a remul
# whose two registers are one is a divu.l); OpenRISC's l.div and l.divu;
# Xtensa's quos, quou, rems and remu. AVR and MSP430 have none.
arm_conditions='(eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)'
division_instructions="^([su]div${arm_conditions}?([.]w)?|vdiv${arm_conditions}?[.]f(16|32|64)"
division_instructions+='|(div|rem)[su]?[wl]?l?([.][wl])?|l[.]divu?|quo[su])$'
# Every division and remainder helper: libgcc's (__udivsi3, __umoddi3,
# __udivmodhi4 and __divmodpsi4 on AVR, the floating-point __divsf3 ...),
# compiler-rt's, those of the Arm and MSP430 run-time ABIs (__aeabi_uidiv,
# __aeabi_uldivmod, __aeabi_ddiv, __mspabi_divul, __mspabi_remu ...), and
# the C library's div, ldiv, lldiv and imaxdiv.
division_helpers='^(__[A-Za-z0-9_]*(div|mod|rem)[A-Za-z0-9_]*|(l?l|imax)?div)$'

check_object() {  # object
    local found
    # The disassembly gives the instructions, the relocation records every
    # reference to a symbol, calls and literals alike, whichever
    # instruction or datum holds it.
    found=$( { "$objdump" -d --no-show-raw-insn "$1" && "$objdump" -r "$1"; } |
        awk -v instructions="$division_instructions" -v helpers="$division_helpers" '
            # .text.f, .text.unlikely.f, .literal.f (Xtensa) hold f.
            function function_of(section) {
                sub(/^\.(text|literal)(\.(unlikely|hot|startup|exit))?\./, "", section)
                return section
            }
            /^Disassembly of section .*:$/ {
                section = $4; sub(/:$/, "", section); reading = "code"; next
            }
            /^RELOCATION RECORDS FOR \[.*\]:$/ {
                section = $4; gsub(/^\[|\]:$/, "", section); reading = "relocations"; next
            }
            reading == "code" && /^ *[0-9a-f]+:/ {
                line = $0
                sub(/^ *[0-9a-f]+:[ \t]*/, "", line)
                split(line, word, /[ \t]+/)
                if (word[1] ~ instructions) ++count[function_of(section) "\t" word[1]]
            }
            # OFFSET TYPE VALUE, the value a symbol with an addend or none.
            reading == "relocations" && NF >= 3 && $1 ~ /^[0-9a-f]+$/ {
                symbol = $3
                sub(/[+-]0x[0-9a-f]+$/, "", symbol)
                if (symbol ~ helpers) ++count[function_of(section) "\t" symbol]
            }
            END { for (key in count) print key "\t" count[key] }' | "$cxxfilt" | sort) || {
        echo "cannot read $1 with $objdump" >&2
        return 2
    }
    [[ -z $found ]] && return 0
    echo "$found"
    return 1
}

case ${1:-} in
    ram) check_ram "$2" "$3" ;;
    division) check_division "$2" ;;
    runtime) check_runtime "$2" ;;
    registers) check_registers "$2" ;;
    object) check_object "$2" ;;
    *)
        echo "usage: read_firmware.sh ram FIRMWARE BASELINE | division FIRMWARE | runtime FIRMWARE |" \
            "registers FIRMWARE | object OBJECT" >&2
        exit 2
        ;;
esac
