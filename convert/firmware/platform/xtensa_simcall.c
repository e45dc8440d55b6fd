/* SPDX-License-Identifier: MIT */
/* Start-up and the platform layer of firmware.h on the Xtensa LX106 under
   qemu-system-xtensa -M sim -semihosting: the simcall instruction, with
   the call's number in a2 and its arguments in a3 to a5 (4 writes, 1
   exits), and a start that sets the stack pointer, sets up RAM and calls
   firmware_main. The linker script is lx106.ld; the 64-bit multiplication
   and the divisions that Debian's libgcc for the LX106 lacks are in
   libgcc_arithmetic.c. */
#include <stddef.h>
#include <stdint.h>

#include "firmware.h"

#define SIMCALL_EXIT 1
#define SIMCALL_WRITE 4
#define STANDARD_OUTPUT 1

/* Placed by the linker script. */
extern uint32_t firmware_data_load[];
extern uint32_t firmware_data_start[];
extern uint32_t firmware_data_end[];
extern uint32_t firmware_bss_start[];
extern uint32_t firmware_bss_end[];

static int32_t simcall(int32_t call, int32_t a, void const* b, int32_t c) {
    register int32_t a2 __asm__("a2") = call;
    register int32_t a3 __asm__("a3") = a;
    register void const* a4 __asm__("a4") = b;
    register int32_t a5 __asm__("a5") = c;
    __asm__ volatile("simcall" : "+r"(a2) : "r"(a3), "r"(a4), "r"(a5) : "memory");
    return a2;
}

void firmware_write_text(char const* text) {
    size_t length = 0;
    while (text[length] != '\0') ++length;
    (void)simcall(SIMCALL_WRITE, STANDARD_OUTPUT, text, (int32_t)length);
}

void firmware_exit(int status) {
    (void)simcall(SIMCALL_EXIT, status, NULL, 0);
    for (;;) {
    }
}

/* Called from _start with the stack set up. */
void firmware_start(void) __attribute__((noreturn, used));
void firmware_start(void) {
    uint32_t const* from = firmware_data_load;
    for (uint32_t* to = firmware_data_start; to != firmware_data_end; ++to) *to = *from++;
    for (uint32_t* to = firmware_bss_start; to != firmware_bss_end; ++to) *to = 0;
    firmware_exit(firmware_main());
}

/* The entry: the stack pointer (a1 in the CALL0 ABI) at the top of RAM. */
__asm__(
    ".section .text.entry, \"ax\"\n"
    ".global _start\n"
    ".literal_position\n"
    ".align 4\n"
    "_start:\n"
    "    movi a1, firmware_stack_top\n"
    "    call0 firmware_start\n");
