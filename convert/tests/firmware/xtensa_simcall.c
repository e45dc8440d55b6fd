/* SPDX-License-Identifier: MIT */
/* Start-up and the platform layer of firmware.h on the Xtensa LX106 under
   qemu-system-xtensa -M sim -semihosting: the simcall instruction, with
   the call's number in a2 and its arguments in a3 to a5 (4 writes, 1
   exits), and a start that sets the stack pointer, sets up RAM and calls
   firmware_main. The linker script is lx106.ld. */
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

/* What the ESP8266 keeps in its ROM, and so Debian's libgcc for the LX106
   leaves out: the 64-bit multiplication, which the library's timegm for
   fields of any value needs, and the divisions, which the checker, the
   benchmarks and picolibc's own time and number functions use. Division
   by shifting and subtracting, from the divisor's highest bit (nsau finds
   it in one instruction), one quotient bit a step, as the ROM's does. The
   checks that read the firmware prove that no operation of the library
   reaches any of these but the multiplication. */
uint64_t __muldi3(uint64_t a, uint64_t b);
uint64_t __muldi3(uint64_t a, uint64_t b) {
    uint32_t const a_low = (uint32_t)a;
    uint32_t const b_low = (uint32_t)b;
    /* The low words' product in full, from 16-bit halves; the cross
       products only to 32 bits. */
    uint32_t const al = a_low & 0xFFFFU, ah = a_low >> 16, bl = b_low & 0xFFFFU, bh = b_low >> 16;
    uint32_t const low = al * bl;
    uint32_t const middle_one = al * bh;
    uint32_t const middle_two = ah * bl;
    uint32_t const middle = (low >> 16) + (middle_one & 0xFFFFU) + (middle_two & 0xFFFFU);
    uint32_t const high = ah * bh + (middle_one >> 16) + (middle_two >> 16) + (middle >> 16);
    uint64_t const low_product = (uint64_t)high << 32 | (middle << 16 | (low & 0xFFFFU));
    uint32_t const cross = (uint32_t)(a >> 32) * b_low + a_low * (uint32_t)(b >> 32);
    return low_product + ((uint64_t)cross << 32);
}

static uint64_t divide64(uint64_t n, uint64_t d, uint64_t* remainder) {
    uint64_t quotient = 0;
    if (d != 0 && n >= d) {
        int const d_bits =
            (d >> 32) != 0 ? 64 - __builtin_clz((uint32_t)(d >> 32)) : 32 - __builtin_clz((uint32_t)d);
        int const n_bits =
            (n >> 32) != 0 ? 64 - __builtin_clz((uint32_t)(n >> 32)) : 32 - __builtin_clz((uint32_t)n);
        for (int shift = n_bits - d_bits; shift >= 0; --shift) {
            uint64_t const part = d << shift;
            if (n >= part) {
                n -= part;
                quotient |= (uint64_t)1 << shift;
            }
        }
    }
    *remainder = n;
    return quotient;
}

static uint32_t divide32(uint32_t n, uint32_t d, uint32_t* remainder) {
    uint32_t quotient = 0;
    if (d != 0 && n >= d) {
        for (int shift = __builtin_clz(d) - __builtin_clz(n); shift >= 0; --shift) {
            uint32_t const part = d << shift;
            if (n >= part) {
                n -= part;
                quotient |= UINT32_C(1) << shift;
            }
        }
    }
    *remainder = n;
    return quotient;
}

uint32_t __udivsi3(uint32_t n, uint32_t d);
uint32_t __udivsi3(uint32_t n, uint32_t d) {
    uint32_t remainder;
    return divide32(n, d, &remainder);
}

uint32_t __umodsi3(uint32_t n, uint32_t d);
uint32_t __umodsi3(uint32_t n, uint32_t d) {
    uint32_t remainder;
    (void)divide32(n, d, &remainder);
    return remainder;
}

/* Signed forms truncate toward zero; the remainder takes the dividend's sign. */
static uint32_t magnitude32(int32_t v) {
    return v < 0 ? 0U - (uint32_t)v : (uint32_t)v;
}

int32_t __divsi3(int32_t n, int32_t d);
int32_t __divsi3(int32_t n, int32_t d) {
    uint32_t remainder;
    uint32_t const q = divide32(magnitude32(n), magnitude32(d), &remainder);
    return (int32_t)((n < 0) != (d < 0) ? 0U - q : q);
}

int32_t __modsi3(int32_t n, int32_t d);
int32_t __modsi3(int32_t n, int32_t d) {
    uint32_t remainder;
    (void)divide32(magnitude32(n), magnitude32(d), &remainder);
    return (int32_t)(n < 0 ? 0U - remainder : remainder);
}

uint64_t __udivdi3(uint64_t n, uint64_t d);
uint64_t __udivdi3(uint64_t n, uint64_t d) {
    uint64_t remainder;
    return divide64(n, d, &remainder);
}

uint64_t __umoddi3(uint64_t n, uint64_t d);
uint64_t __umoddi3(uint64_t n, uint64_t d) {
    uint64_t remainder;
    (void)divide64(n, d, &remainder);
    return remainder;
}

static uint64_t magnitude64(int64_t v) {
    return v < 0 ? 0U - (uint64_t)v : (uint64_t)v;
}

int64_t __divdi3(int64_t n, int64_t d);
int64_t __divdi3(int64_t n, int64_t d) {
    uint64_t remainder;
    uint64_t const q = divide64(magnitude64(n), magnitude64(d), &remainder);
    return (int64_t)((n < 0) != (d < 0) ? 0U - q : q);
}

int64_t __moddi3(int64_t n, int64_t d);
int64_t __moddi3(int64_t n, int64_t d) {
    uint64_t remainder;
    (void)divide64(magnitude64(n), magnitude64(d), &remainder);
    return (int64_t)(n < 0 ? 0U - remainder : remainder);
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
