/* SPDX-License-Identifier: MIT */
/*
 * Start-up and the platform layer of firmware.h on the ColdFire MCF5208
 * under qemu-system-m68k -M mcf5208evb -semihosting: text goes out on
 * UART0, and the run ends with QEMU's m68k semihosting. The linker script
 * is coldfire.ld; the firmware runs from SDRAM, where -kernel loads it.
 *
 * QEMU's m68k semihosting call is a nop, a halt and the long word
 * 0x4E7BF000, the halt ending on a 4-byte boundary, in supervisor mode;
 * the call's number is in d0 and its argument in d1. The exit call (0)
 * passes the status in d1, where QEMU after 7.2 takes it; QEMU 7.2 exits
 * with d0, the call's number, whatever the status. So a status other than
 * 0 is written out first as "exit status N", as on AVR, and the tests read
 * the totals line.
 */
#include <stddef.h>
#include <stdint.h>

#include "firmware.h"

/* UART0: its status register (TxRDY: the transmit buffer is free), its
   command register and its transmit buffer. */
#define UART0_USR (*(uint8_t volatile*)0xFC060004U)
#define UART0_UCR (*(uint8_t volatile*)0xFC060008U)
#define UART0_UTB (*(uint8_t volatile*)0xFC06000CU)
#define USR_TXRDY 0x04U
#define UCR_RESET_TRANSMITTER 0x30U
#define UCR_TRANSMITTER_ON 0x04U

#define SEMIHOSTING_EXIT 0

/* Placed by the linker script. */
extern uint32_t firmware_stack_top[];
extern uint32_t firmware_bss_start[];
extern uint32_t firmware_bss_end[];

static void put_byte(char c) {
    while ((UART0_USR & USR_TXRDY) == 0) {
    }
    UART0_UTB = (uint8_t)c;
}

void firmware_write_text(char const* text) {
    while (*text != '\0') put_byte(*text++);
}

static void write_status(int status) {
    /* status: [0, 255] */
    char digits[4];
    size_t n = 0;
    unsigned rest = (unsigned)status & 0xFFU;
    do {
        digits[n++] = (char)('0' + rest % 10U);
        rest /= 10U;
    } while (rest != 0);
    firmware_write_text("exit status ");
    while (n > 0) put_byte(digits[--n]);
    put_byte('\n');
}

void firmware_exit(int status) {
    if (status != 0) write_status(status);
    register int32_t d0 __asm__("d0") = SEMIHOSTING_EXIT;
    register int32_t d1 __asm__("d1") = status;
    __asm__ volatile(
        ".balignw 4, 0x4e71\n\t"
        "nop\n\t"
        "halt\n\t"
        ".long 0x4e7bf000"
        :
        : "d"(d0), "d"(d1)
        : "memory");
    for (;;) {
    }
}

/* An exception ends the run as a failure instead of hanging until a
   timeout. */
static void fault(void) __attribute__((noreturn));
static void fault(void) {
    firmware_write_text("firmware: fault\n");
    firmware_exit(3);
}

/* Called from _start with the stack set up. */
void firmware_start(void) __attribute__((noreturn, used));
void firmware_start(void) {
    for (uint32_t* to = firmware_bss_start; to != firmware_bss_end; ++to) *to = 0;
    UART0_UCR = UCR_RESET_TRANSMITTER;
    UART0_UCR = UCR_TRANSMITTER_ON;
    firmware_exit(firmware_main());
}

/* The exceptions' vectors, at the start of SDRAM, which VBR points to
   (VBR takes a 1 MB boundary): the reset's stack pointer and entry, then
   vectors 2 to 63, the faults, traps and autovectors, each a fault here;
   the interrupt controller's vectors from 64 on are never taken, as the
   status register masks every level from reset. */
typedef struct vector_table {
    uint32_t const* stack_top;
    void (*handlers[63])(void); /* the reset, then vectors 2 to 63 */
} vector_table;

#define FAULT_2 fault, fault
#define FAULT_8 FAULT_2, FAULT_2, FAULT_2, FAULT_2
#define FAULT_62 FAULT_8, FAULT_8, FAULT_8, FAULT_8, FAULT_8, FAULT_8, FAULT_8, FAULT_2, FAULT_2, FAULT_2

void _start(void);
__attribute__((section(".vectors"), used)) vector_table const firmware_vectors = {
    firmware_stack_top,
    {_start, FAULT_62},
};

/* The entry: the stack pointer at the top of SDRAM, VBR at the vectors. */
__asm__(
    ".section .text.entry, \"ax\"\n"
    ".global _start\n"
    "_start:\n"
    "    move.l #firmware_stack_top, %sp\n"
    "    move.l #firmware_vectors, %d0\n"
    "    movec %d0, %vbr\n"
    "    jsr firmware_start\n");
