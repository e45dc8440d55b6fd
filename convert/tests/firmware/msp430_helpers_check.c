/* SPDX-License-Identifier: MIT */
/*
 * The MSP430 helpers of msp430_helpers.c against results worked out apart
 * from them: products that wrap, operands in either order (the multiplier
 * is the smaller), quotients whose rest carries out at the top (divisors
 * above half the range), both 32-bit quotients' ways (16-bit operands or
 * not), every sign of the signed quotients and the most negative value,
 * and shifts of 0, 1 and 31 places. The tables are volatile, so that
 * every operation is a helper's call. Prints one FAIL line for each wrong
 * result and a totals line.
 */
#include <stddef.h>
#include <stdint.h>

#include "firmware.h"

static struct {
    uint16_t a, b, product;
} const volatile products16[] = {
    {0x0000U, 0x0000U, 0x0000U}, {0x0000U, 0x04D2U, 0x0000U}, {0x0001U, 0xFFFFU, 0xFFFFU},
    {0xFFFFU, 0xFFFFU, 0x0001U}, {0x012CU, 0x00C8U, 0xEA60U}, {0x8000U, 0x0002U, 0x0000U},
    {0x3039U, 0xD431U, 0x6EE9U}, {0xD431U, 0x3039U, 0x6EE9U},
};

static struct {
    uint32_t a, b, product;
} const volatile products32[] = {
    {UINT32_C(0x00000000), UINT32_C(0xFFFFFFFF), UINT32_C(0x00000000)},
    {UINT32_C(0xFFFFFFFF), UINT32_C(0xFFFFFFFF), UINT32_C(0x00000001)},
    {UINT32_C(0x00015180), UINT32_C(0x00006117), UINT32_C(0x7FFFD280)},
    {UINT32_C(0x00006117), UINT32_C(0x00015180), UINT32_C(0x7FFFD280)},
    {UINT32_C(0x51EB851F), UINT32_C(0x075BCD15), UINT32_C(0x7CF0BE8B)},
    {UINT32_C(0x075BCD15), UINT32_C(0x51EB851F), UINT32_C(0x7CF0BE8B)},
    {UINT32_C(0x0001FFFF), UINT32_C(0x00010003), UINT32_C(0x0004FFFD)},
    {UINT32_C(0x00010000), UINT32_C(0x00010000), UINT32_C(0x00000000)},
    {UINT32_C(0x0000FFFF), UINT32_C(0x0000FFFF), UINT32_C(0xFFFE0001)},
};

static struct {
    uint64_t a, b, product;
} const volatile products64[] = {
    {UINT64_C(0xFFFFFFFFFFFFFFFF), UINT64_C(0xFFFFFFFFFFFFFFFF), UINT64_C(0x0000000000000001)},
    {UINT64_C(0x0000000000015180), UINT64_C(0x00000000002CC0A0), UINT64_C(0x0000003AFFF2F000)},
    {UINT64_C(0x00000000002CC0A0), UINT64_C(0x0000000000015180), UINT64_C(0x0000003AFFF2F000)},
    {UINT64_C(0x123456789ABCDEF0), UINT64_C(0x0FEDCBA987654321), UINT64_C(0x2236D88FE5618CF0)},
    {UINT64_C(0x8000000000000000), UINT64_C(0x0000000000000002), UINT64_C(0x0000000000000000)},
    {UINT64_C(0x0000000100000002), UINT64_C(0x0000000100000001), UINT64_C(0x0000000300000002)},
    {UINT64_C(0x00000000FFFFFFFF), UINT64_C(0x00000000FFFFFFFF), UINT64_C(0xFFFFFFFE00000001)},
};

static struct {
    uint16_t n, d, quotient, remainder;
} const volatile unsigned16[] = {
    {0x0000U, 0x0007U, 0x0000U, 0x0000U}, {0xFFFFU, 0x0001U, 0xFFFFU, 0x0000U},
    {0xFFFFU, 0xFFFFU, 0x0001U, 0x0000U}, {0xFFFEU, 0xFFFFU, 0x0000U, 0xFFFEU},
    {0xFFFFU, 0x8001U, 0x0001U, 0x7FFEU}, {0xFFFFU, 0xC000U, 0x0001U, 0x3FFFU},
    {0x03E8U, 0x0007U, 0x008EU, 0x0006U}, {0x0007U, 0x03E8U, 0x0000U, 0x0007U},
};

static struct {
    int16_t n, d, quotient, remainder;
} const volatile signed16[] = {
    {-7, 2, -3, -1},
    {7, -2, -3, 1},
    {-7, -2, 3, -1},
    {7, 2, 3, 1},
    {INT16_MIN, 1, INT16_MIN, 0},
    {INT16_MIN, 32767, -1, -1},
    {32767, INT16_MIN, 0, 32767},
    {INT16_MIN, INT16_MIN, 1, 0},
    {-1, INT16_MIN, 0, -1},
};

static struct {
    uint32_t n, d, quotient, remainder;
} const volatile unsigned32[] = {
    {UINT32_C(0x0000FFFF), UINT32_C(0x0000000A), UINT32_C(0x00001999), UINT32_C(0x00000005)},
    {UINT32_C(0xFFFFFFFF), UINT32_C(0x000186A0), UINT32_C(0x0000A7C5), UINT32_C(0x000106DF)},
    {UINT32_C(0xFFFFFFFF), UINT32_C(0x80000001), UINT32_C(0x00000001), UINT32_C(0x7FFFFFFE)},
    {UINT32_C(0xFFFFFFFE), UINT32_C(0xFFFFFFFF), UINT32_C(0x00000000), UINT32_C(0xFFFFFFFE)},
    {UINT32_C(0x12345678), UINT32_C(0x00010000), UINT32_C(0x00001234), UINT32_C(0x00005678)},
    {UINT32_C(0x00010000), UINT32_C(0x12345678), UINT32_C(0x00000000), UINT32_C(0x00010000)},
    {UINT32_C(0x0000FFFF), UINT32_C(0x00010000), UINT32_C(0x00000000), UINT32_C(0x0000FFFF)},
    {UINT32_C(0x7FFFFFFF), UINT32_C(0x00000003), UINT32_C(0x2AAAAAAA), UINT32_C(0x00000001)},
    {UINT32_C(0xFFFFFFFF), UINT32_C(0x00000001), UINT32_C(0xFFFFFFFF), UINT32_C(0x00000000)},
};

static struct {
    uint32_t value;
    uint16_t count;
    uint32_t shifted;
} const volatile shifts[] = {
    {UINT32_C(0x80000000), 31, UINT32_C(0x00000001)}, {UINT32_C(0x12345678), 0, UINT32_C(0x12345678)},
    {UINT32_C(0x12345678), 4, UINT32_C(0x01234567)},  {UINT32_C(0xFFFFFFFF), 16, UINT32_C(0x0000FFFF)},
    {UINT32_C(0x89ABCDEF), 1, UINT32_C(0x44D5E6F7)},
};

#define COUNT(table) (sizeof table / sizeof table[0])

static uint16_t cases, failures;

/* n in 16 hexadecimal digits, from the top. */
static void write_hex(uint64_t n) {
    char digits[19] = "0x";
    for (size_t i = 2; i < 18; ++i, n <<= 4) digits[i] = "0123456789ABCDEF"[n >> 60];
    digits[18] = '\0';
    firmware_write_text(digits);
}

/* n in decimal, by subtracting powers of ten. */
static void write_decimal(uint16_t n) {
    static uint16_t const powers[] = {10000, 1000, 100, 10, 1};
    char digits[6];
    size_t length = 0;
    for (size_t i = 0; i < 5; ++i) {
        char digit = '0';
        while (n >= powers[i]) {
            n = (uint16_t)(n - powers[i]);
            ++digit;
        }
        if (length > 0 || digit != '0' || i == 4) digits[length++] = digit;
    }
    digits[length] = '\0';
    firmware_write_text(digits);
}

/* Counts a case, and shows it where `got` is not `expected`. */
static void check(char const* helper, uint64_t a, uint64_t b, uint64_t expected, uint64_t got) {
    ++cases;
    if (got == expected) return;
    ++failures;
    firmware_write_text("FAIL ");
    firmware_write_text(helper);
    firmware_write_text("(");
    write_hex(a);
    firmware_write_text(", ");
    write_hex(b);
    firmware_write_text("): expected ");
    write_hex(expected);
    firmware_write_text(", got ");
    write_hex(got);
    firmware_write_text("\n");
}

int firmware_main(void) {
    for (size_t i = 0; i < COUNT(products16); ++i) {
        uint16_t const a = products16[i].a, b = products16[i].b;
        check("__mspabi_mpyi", a, b, products16[i].product, (uint16_t)(a * b));
    }
    for (size_t i = 0; i < COUNT(products32); ++i) {
        uint32_t const a = products32[i].a, b = products32[i].b;
        check("__mspabi_mpyl", a, b, products32[i].product, a * b);
    }
    for (size_t i = 0; i < COUNT(products64); ++i) {
        uint64_t const a = products64[i].a, b = products64[i].b;
        check("__mspabi_mpyll", a, b, products64[i].product, a * b);
    }
    for (size_t i = 0; i < COUNT(unsigned16); ++i) {
        uint16_t const n = unsigned16[i].n, d = unsigned16[i].d;
        check("__mspabi_divu", n, d, unsigned16[i].quotient, (uint16_t)(n / d));
        check("__mspabi_remu", n, d, unsigned16[i].remainder, (uint16_t)(n % d));
    }
    /* The signed ones shown as their 16-bit patterns. */
    for (size_t i = 0; i < COUNT(signed16); ++i) {
        int16_t const n = signed16[i].n, d = signed16[i].d;
        check("__mspabi_divi", (uint16_t)n, (uint16_t)d, (uint16_t)signed16[i].quotient,
              (uint16_t)(int16_t)(n / d));
        check("__mspabi_remi", (uint16_t)n, (uint16_t)d, (uint16_t)signed16[i].remainder,
              (uint16_t)(int16_t)(n % d));
    }
    for (size_t i = 0; i < COUNT(unsigned32); ++i) {
        uint32_t const n = unsigned32[i].n, d = unsigned32[i].d;
        check("__mspabi_divul", n, d, unsigned32[i].quotient, n / d);
        check("__mspabi_remul", n, d, unsigned32[i].remainder, n % d);
    }
    for (size_t i = 0; i < COUNT(shifts); ++i) {
        uint32_t const value = shifts[i].value;
        uint16_t const count = shifts[i].count;
        check("__mspabi_srll", value, count, shifts[i].shifted, value >> count);
    }

    firmware_write_text("msp430 helpers: ");
    write_decimal(cases);
    firmware_write_text(" cases, ");
    write_decimal(failures);
    firmware_write_text(" failures\n");
    return failures == 0 ? 0 : 1;
}
