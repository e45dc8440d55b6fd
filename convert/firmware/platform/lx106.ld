/* SPDX-License-Identifier: MIT */
/* The ESP8266's Xtensa LX106 as qemu-system-xtensa -M sim -cpu lx106 has
   it: code and constants where the chip maps its flash, data and the
   stack in its 80 KB of data RAM. Each function's literals come before its
   code, so that every l32r reads a literal placed before it. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x40200000, LENGTH = 1M
    RAM (rw) : ORIGIN = 0x3FFE8000, LENGTH = 80K
}

ENTRY(_start)

SECTIONS
{
    .text : {
        KEEP(*(.text.entry))
        *(.literal .text .literal.* .text.*)
    } > FLASH
    .rodata : { *(.rodata .rodata.*) . = ALIGN(4); } > FLASH

    .data : {
        firmware_data_start = .;
        *(.data .data.*)
        . = ALIGN(4);
        firmware_data_end = .;
    } > RAM AT > FLASH
    firmware_data_load = LOADADDR(.data);

    .bss (NOLOAD) : {
        firmware_bss_start = .;
        *(.bss .bss.* COMMON)
        . = ALIGN(4);
        firmware_bss_end = .;
    } > RAM

    firmware_stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
