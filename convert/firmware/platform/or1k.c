/* SPDX-License-Identifier: MIT */
/*
 * Start-up and the platform layer of firmware.h on OpenRISC 1000 under
 * qemu-system-or1k -M virt: text goes out on the machine's 16550 UART,
 * and the run ends at its test device, whose value hands QEMU the exit
 * status: 0x5555 exits with 0, 0x3333 with the status in the upper 16
 * bits. The linker script is or1k.ld; -kernel loads the firmware into RAM
 * at address 0, where the exceptions' vectors are, and starts it at _start.
 */
#include <stdint.h>

#include "firmware.h"

/* The UART's transmit register and line status (THRE: the transmit
   register is free), one byte each, and the test device's one word. */
#define UART_THR (*(uint8_t volatile*)0x90000000U)
#define UART_LSR (*(uint8_t volatile*)0x90000005U)
#define LSR_THRE 0x20U
#define TEST_DEVICE (*(uint32_t volatile*)0x96000000U)
#define TEST_PASS 0x5555U
#define TEST_FAIL 0x3333U

/* Placed by the linker script. */
extern uint32_t firmware_bss_start[];
extern uint32_t firmware_bss_end[];

static void put_byte(char c) {
    while ((UART_LSR & LSR_THRE) == 0) {
    }
    UART_THR = (uint8_t)c;
}

void firmware_write_text(char const* text) {
    while (*text != '\0') put_byte(*text++);
}

void firmware_exit(int status) {
    TEST_DEVICE = status == 0 ? TEST_PASS : ((uint32_t)status & 0xFFFFU) << 16 | TEST_FAIL;
    for (;;) {
    }
}

/* Called from _start with the stack set up. */
void firmware_start(void) __attribute__((noreturn, used));
void firmware_start(void) {
    for (uint32_t* to = firmware_bss_start; to != firmware_bss_end; ++to) *to = 0;
    firmware_exit(firmware_main());
}

/* Every exception's vector but the reset's: a fault ends the run as a
   failure instead of hanging until a timeout. */
void firmware_fault(void) __attribute__((noreturn, used));
void firmware_fault(void) {
    firmware_write_text("firmware: fault\n");
    firmware_exit(3);
}

/* The vectors, 0x100 bytes apart from 0x100: the reset, then the bus
   error, the two page faults, the tick timer, alignment, an illegal
   instruction, an external interrupt, the two TLB misses, range, a system
   call, floating point and a trap, up to 0xE00. Each jump has a delay slot.
   The entry sets r0, which the ABI takes as zero, and the stack pointer
   r1 at the top of RAM. */
__asm__(
    ".section .vectors, \"ax\"\n"
    ".org 0x100\n"
    "    l.j _start\n"
    "    l.nop\n"
    ".irp vector, 0x200, 0x300, 0x400, 0x500, 0x600, 0x700, 0x800, 0x900, 0xa00, 0xb00, 0xc00, 0xd00, 0xe00\n"
    ".org \\vector\n"
    "    l.movhi r1, hi(firmware_stack_top)\n"
    "    l.j firmware_fault\n"
    "    l.ori r1, r1, lo(firmware_stack_top)\n"
    ".endr\n"
    ".section .text.entry, \"ax\"\n"
    ".global _start\n"
    "_start:\n"
    "    l.movhi r0, 0\n"
    "    l.movhi r1, hi(firmware_stack_top)\n"
    "    l.j firmware_start\n"
    "    l.ori r1, r1, lo(firmware_stack_top)\n");
