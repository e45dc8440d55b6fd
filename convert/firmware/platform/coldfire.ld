/* SPDX-License-Identifier: MIT */
/* The ColdFire MCF5208 as qemu-system-m68k -M mcf5208evb has it: the
   firmware runs from SDRAM at 0x40000000, where -kernel loads it. Code and
   constants take the first 8 MB, the exceptions' vectors first (VBR takes
   a 1 MB boundary), as flash would; data and the stack the next 8 MB.
   Nothing is copied at start-up: .data is loaded where it runs, and .bss
   is cleared. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x40000000, LENGTH = 8M
    RAM (rw) : ORIGIN = 0x40800000, LENGTH = 8M
}

ENTRY(_start)

SECTIONS
{
    .vectors : { KEEP(*(.vectors)) } > CODE
    .text : {
        KEEP(*(.text.entry))
        *(.text .text.*)
    } > CODE
    .rodata : { *(.rodata .rodata.*) . = ALIGN(4); } > CODE
    /* The linker's build ID, which would otherwise come first. */
    .note.gnu.build-id : { *(.note.gnu.build-id) } > CODE

    /* The start-up code runs no constructors, so there must be none. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) } > CODE
    ASSERT(SIZEOF(.init_array) == 0, "the firmware must have no static constructors")

    .data : { *(.data .data.*) . = ALIGN(4); } > RAM
    .bss (NOLOAD) : {
        firmware_bss_start = .;
        *(.bss .bss.* COMMON)
        . = ALIGN(4);
        firmware_bss_end = .;
    } > RAM

    firmware_stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
