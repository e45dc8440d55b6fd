/* SPDX-License-Identifier: MIT */
/* OpenRISC 1000 as qemu-system-or1k -M virt has it: RAM from address 0,
   where -kernel loads the firmware. Code and constants take the first
   8 MB, the exceptions' vectors first (the core takes them at 0x100 to
   0xE00), as flash would; data and the stack the next 8 MB. Nothing is
   copied at start-up: .data is loaded where it runs, and .bss is
   cleared. QEMU puts its device tree just past the end of .bss. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x00000000, LENGTH = 8M
    RAM (rw) : ORIGIN = 0x00800000, LENGTH = 8M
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

    /* The start-up code runs no constructors, so there must be none. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) } > CODE
    ASSERT(SIZEOF(.init_array) == 0, "the firmware must have no static constructors")

    .data : { *(.data .data.* .sdata .sdata.*) . = ALIGN(4); } > RAM
    .bss (NOLOAD) : {
        firmware_bss_start = .;
        *(.bss .bss.* .sbss .sbss.* COMMON)
        . = ALIGN(4);
        firmware_bss_end = .;
    } > RAM

    firmware_stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
