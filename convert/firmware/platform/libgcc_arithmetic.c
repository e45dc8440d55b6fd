/* SPDX-License-Identifier: MIT */
/*
 * The arithmetic that a target's libgcc leaves out, as plain C, in the
 * functions that GCC calls for it:
 *
 * - on the Xtensa LX106, what the ESP8266 keeps in its ROM, and so
 *   Debian's libgcc for it lacks: the 64-bit multiplication, which the
 *   library's timegm for fields of any value needs, and the divisions,
 *   which the checker, the benchmarks and picolibc's own time and number
 *   functions use;
 * - on the ColdFire, whose firmware links no libgcc (Debian's m68k one is
 *   68020 code, which a ColdFire cannot run): the 64-bit multiplication,
 *   which the library's 32-bit path with a wide multiply calls for every
 *   wide product, as the core has no 32 x 32 -> 64 multiply (mulu.l keeps
 *   the low 32 bits). The MCF5208 divides 32-bit numbers in an
 *   instruction, and nothing of the firmware divides wider ones: the
 *   64-bit divisions here are not for it, as their shifts by a count
 *   call libgcc's __ashldi3 there.
 *
 * Division by shifting and subtracting, from the divisor's highest bit
 * (one instruction on both: nsau, ff1), one quotient bit a step, as the
 * ESP8266's ROM does. The checks that read the firmware prove that no
 * operation of the library reaches any of these but the multiplication.
 */
#include <stdint.h>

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
