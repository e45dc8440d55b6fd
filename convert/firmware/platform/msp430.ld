/* SPDX-License-Identifier: MIT */
/* The MSP430G2955 (no hardware multiplier) as mspdebug's simulator runs
   it: 4 KB of RAM from 0x1100, 56 KB of flash from 0x2100 up to the
   interrupt vectors at 0xFFC0, the reset vector in the last word. The
   peripherals' registers are below 0x0200. */
MEMORY
{
    RAM (rw) : ORIGIN = 0x1100, LENGTH = 4K
    FLASH (rx) : ORIGIN = 0x2100, LENGTH = 0xFFC0 - 0x2100
    RESET_VECTOR (r) : ORIGIN = 0xFFFE, LENGTH = 2
}

/* The entry is the root from which --gc-sections keeps what is used. */
ENTRY(firmware_reset)

SECTIONS
{
    .text : { *(.text.firmware_reset) *(.text .text.*) } > FLASH
    .rodata : { *(.rodata .rodata.*) . = ALIGN(2); } > FLASH

    /* The start-up code runs no constructors, so there must be none. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) } > FLASH
    ASSERT(SIZEOF(.init_array) == 0, "the firmware must have no static constructors")

    /* Objects by their alignment, widest first, so that no order of them
       leaves a gap: a firmware's RAM is the sum of its objects, whichever
       it refers to first. */
    .data : {
        firmware_data_start = .;
        *(SORT_BY_ALIGNMENT(.data .data.*))
        . = ALIGN(2);
        firmware_data_end = .;
    } > RAM AT > FLASH
    firmware_data_load = LOADADDR(.data);

    .bss (NOLOAD) : {
        firmware_bss_start = .;
        *(SORT_BY_ALIGNMENT(.bss .bss.*) COMMON)
        . = ALIGN(2);
        firmware_bss_end = .;
    } > RAM

    .reset_vector : { KEEP(*(.reset_vector)) } > RESET_VECTOR

    /* The stack grows down from the top of RAM. */
    firmware_stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
