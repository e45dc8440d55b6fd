/* SPDX-License-Identifier: MIT */
/* The platform layer of firmware.h on RISC-V: semihosting, which
   qemu-system-riscv32 (-semihosting-config enable=on) serves on the host.
   picolibc's start-up code (--crt0=semihost) sets up RAM and calls main. */
#include <stdint.h>

#include "firmware.h"

#define SYS_WRITE0 UINT32_C(0x04)
#define SYS_EXIT_EXTENDED UINT32_C(0x20)
#define ADP_STOPPED_APPLICATION_EXIT UINT32_C(0x20026)

/* A semihosting call: the operation in a0, its parameter in a1, and the
   three uncompressed instructions around ebreak that the host recognises
   as one, on one page; the result comes back in a0. The alignment comes
   before norvc, where the padding may still be a compressed nop: clang 14
   stops at a 2-byte gap that it must fill without one. */
static uint32_t semihosting_call(uint32_t operation, void const* parameter) {
    register uint32_t a0 __asm__("a0") = operation;
    register void const* a1 __asm__("a1") = parameter;
    __asm__ volatile(
        ".option push\n\t"
        ".balign 16\n\t"
        ".option norvc\n\t"
        "slli zero, zero, 0x1f\n\t"
        "ebreak\n\t"
        "srai zero, zero, 7\n\t"
        ".option pop"
        : "+r"(a0)
        : "r"(a1)
        : "memory");
    return a0;
}

void firmware_write_text(char const* text) {
    (void)semihosting_call(SYS_WRITE0, text);
}

void firmware_exit(int status) {
    uint32_t const block[2] = {ADP_STOPPED_APPLICATION_EXIT, (uint32_t)status};
    (void)semihosting_call(SYS_EXIT_EXTENDED, block);
    for (;;) {
    }
}

int main(void) {
    firmware_exit(firmware_main());
}
