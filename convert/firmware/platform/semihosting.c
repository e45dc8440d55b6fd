/* SPDX-License-Identifier: MIT */
/* The platform layer of firmware.h on Cortex-M: Arm semihosting, which the
   debugger or the emulator (qemu-system-arm -semihosting-config
   enable=on) serves on the host. */
#include <stdint.h>

#include "firmware.h"

#define SYS_WRITE0 UINT32_C(0x04)
#define SYS_EXIT_EXTENDED UINT32_C(0x20)
#define ADP_STOPPED_APPLICATION_EXIT UINT32_C(0x20026)

/* A semihosting call: the operation in r0, its parameter in r1, and the
   breakpoint 0xAB that the host traps; the result comes back in r0. */
static uint32_t semihosting_call(uint32_t operation, void const* parameter) {
    uint32_t result = 0;
    __asm__ volatile(
        "mov r0, %1\n\t"
        "mov r1, %2\n\t"
        "bkpt 0xAB\n\t"
        "mov %0, r0"
        : "=r"(result)
        : "r"(operation), "r"(parameter)
        : "r0", "r1", "memory");
    return result;
}

void firmware_write_text(char const* text) {
    (void)semihosting_call(SYS_WRITE0, text);
}

void firmware_exit(int status) {
    /* The plain SYS_EXIT of 32-bit Arm carries no status, only a reason. */
    uint32_t const block[2] = {ADP_STOPPED_APPLICATION_EXIT, (uint32_t)status};
    (void)semihosting_call(SYS_EXIT_EXTENDED, block);
    for (;;) {
    }
}
