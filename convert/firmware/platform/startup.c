/* SPDX-License-Identifier: MIT */
/* Start-up of a Cortex-M firmware without the C library's crt0: the vector
   table, and a reset handler that sets up RAM, calls firmware_main and
   hands its result to the host as the exit status. */
#include <stddef.h>
#include <stdint.h>

#include "firmware.h"

/* Placed by the linker script (firmware.ld). */
extern uint32_t firmware_stack_top[];
extern uint32_t firmware_data_load[];
extern uint32_t firmware_data_start[];
extern uint32_t firmware_data_end[];
extern uint32_t firmware_bss_start[];
extern uint32_t firmware_bss_end[];

static void reset(void) __attribute__((noreturn));
static void reset(void) {
#if defined(__ARM_FP)
    /* Full access to coprocessors 10 and 11, the FPU (and on Armv8.1-M its
       vector extension, MVE), before any code may touch its registers
       (CPACR, bits 20 to 23; the Secure state's own on Armv8-M, where the
       firmware runs). */
    *(uint32_t volatile*)0xE000ED88U |= UINT32_C(0xF) << 20;
    __asm__ volatile("dsb\n\tisb" ::: "memory");
#endif
    uint32_t const* from = firmware_data_load;
    for (uint32_t* to = firmware_data_start; to != firmware_data_end; ++to) *to = *from++;
    for (uint32_t* to = firmware_bss_start; to != firmware_bss_end; ++to) *to = 0;
    firmware_exit(firmware_main());
}

/* A fault ends the run as a failure instead of hanging until a timeout. */
static void fault(void) __attribute__((noreturn));
static void fault(void) {
    firmware_write_text("firmware: fault\n");
    firmware_exit(3);
}

typedef struct vector_table {
    uint32_t const* stack_top;
    /* reset, then the exceptions up to SysTick; the seventh, reserved on
       Armv6-M and Armv7-M, is the SecureFault of Armv8-M */
    void (*handlers[15])(void);
} vector_table;

/* The core reads its first stack pointer and the reset handler from here,
   at the start of FLASH: address 0, or 0x10000000 on the AN505, where the
   Cortex-M33 starts in the Secure state. */
__attribute__((section(".vectors"), used)) vector_table const firmware_vectors = {
    firmware_stack_top,
    {reset, fault, fault, fault, fault, fault, fault, NULL, NULL, NULL, fault, fault, NULL, fault, fault},
};
