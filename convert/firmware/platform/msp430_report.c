/* SPDX-License-Identifier: MIT */
/*
 * Start-up and the platform layer of firmware.h on the MSP430, for a
 * debugger that stops the core at a breakpoint and reads its RAM
 * (mspdebug_run.sh, with mspdebug's simulator): the firmware writes its
 * text into firmware_report, and stops at firmware_stop whenever the text
 * fills it and once at the end, with the exit status. The start-up holds
 * the watchdog, sets up RAM and fills the words above the data with a
 * pattern, so that the end can tell whether the stack ran into them. The
 * linker script is msp430.ld.
 */
#include <stddef.h>
#include <stdint.h>

#include "firmware.h"

/* WDTCTL, and the password and hold bit that stop the watchdog, which
   would otherwise reset the chip some 32768 cycles after start. */
#define WDTCTL (*(uint16_t volatile*)0x0120U)
#define WDTPW 0x5A00U
#define WDTHOLD 0x0080U

/* Placed by the linker script. */
extern uint16_t firmware_data_load[];
extern uint16_t firmware_data_start[];
extern uint16_t firmware_data_end[];
extern uint16_t firmware_bss_start[];
extern uint16_t firmware_bss_end[];

/* What the host reads at each stop: 16-bit little-endian words, then the
   text. mspdebug_run.sh knows this layout and its size, 6 + 256 bytes. */
#define REPORT_ROOM 256U
struct report {
    uint16_t ended;  /* 0 at a stop with more to come, 1 at the end */
    uint16_t status; /* the exit status, once ended */
    uint16_t length; /* bytes of text, [0, REPORT_ROOM] */
    char text[REPORT_ROOM];
};
struct report volatile firmware_report;

/* Where the host's breakpoint is: the text is read, then the run goes on. */
__attribute__((noinline, used)) void firmware_stop(void) {
    __asm__ volatile("nop" ::: "memory");
}

void firmware_write_text(char const* text) {
    for (; *text != '\0'; ++text) {
        if (firmware_report.length == REPORT_ROOM) {
            firmware_stop();
            firmware_report.length = 0;
        }
        firmware_report.text[firmware_report.length] = *text;
        firmware_report.length = (uint16_t)(firmware_report.length + 1U);
    }
}

/* The words just above the data, which only a stack that has grown into
   them changes. */
#define PATTERN 0xA55AU
#define GUARD_WORDS 16U

void firmware_exit(int status) {
    for (size_t i = 0; i < GUARD_WORDS; ++i) {
        if (firmware_bss_end[i] != PATTERN) {
            firmware_write_text("FAIL: the stack ran into the data\n");
            status = status == 0 ? 1 : status;
            break;
        }
    }
    firmware_report.status = (uint16_t)status;
    firmware_report.ended = 1;
    for (;;) firmware_stop();
}

/* Called from firmware_reset with the stack set up. */
__attribute__((noreturn, used)) void firmware_start(void);
void firmware_start(void) {
    WDTCTL = WDTPW | WDTHOLD;
    uint16_t const* from = firmware_data_load;
    for (uint16_t* to = firmware_data_start; to != firmware_data_end; ++to) *to = *from++;
    for (uint16_t* to = firmware_bss_start; to != firmware_bss_end; ++to) *to = 0;
    for (size_t i = 0; i < GUARD_WORDS; ++i) firmware_bss_end[i] = PATTERN;
    firmware_exit(firmware_main());
}

/* The entry: the stack pointer at the top of RAM. */
__asm__(
    ".section .text.firmware_reset, \"ax\", @progbits\n"
    ".global firmware_reset\n"
    ".p2align 1\n"
    "firmware_reset:\n"
    "    mov #firmware_stack_top, r1\n"
    "    br #firmware_start\n");

/* The reset vector, the last word of the vector table at 0xFFFE. */
extern char firmware_reset[];
__attribute__((section(".reset_vector"), used)) void* const firmware_reset_vector = firmware_reset;
