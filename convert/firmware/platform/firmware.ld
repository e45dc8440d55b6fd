/* SPDX-License-Identifier: MIT */
/* Sections of the firmware, shared by every machine; the machine's own
   script gives the MEMORY regions FLASH and RAM and includes this one. */
/* The core starts from the vector table at the start of FLASH (where the
   machine's reset VTOR points); as the entry it is also the root from which
   --gc-sections keeps what is used. */
ENTRY(firmware_vectors)

SECTIONS
{
    .vectors : { KEEP(*(.vectors)) } > FLASH
    .text : { *(.text .text.*) } > FLASH
    .rodata : { *(.rodata .rodata.*) . = ALIGN(4); } > FLASH
    .ARM.exidx : { *(.ARM.exidx .ARM.exidx.*) } > FLASH

    /* The start-up code runs no constructors, so there must be none. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) } > FLASH
    ASSERT(SIZEOF(.init_array) == 0, "the firmware must have no static constructors")

    /* RAM's objects sorted by alignment, so that their padding does not
       depend on the order in which the link meets them. */
    .data : {
        firmware_data_start = .;
        *(.data) *(SORT_BY_ALIGNMENT(.data.*))
        . = ALIGN(4);
        firmware_data_end = .;
    } > RAM AT > FLASH
    firmware_data_load = LOADADDR(.data);

    .bss (NOLOAD) : {
        firmware_bss_start = .;
        *(.bss) *(SORT_BY_ALIGNMENT(.bss.*)) *(COMMON)
        . = ALIGN(4);
        firmware_bss_end = .;
    } > RAM

    /* The heap of libnosys's _sbrk, for a firmware that links it, starts
       here; the stack grows down from the top of RAM. */
    end = .;

    firmware_stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
