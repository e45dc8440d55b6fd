/* SPDX-License-Identifier: MIT */
/*
 * The core of the library is written once, in the common subset of C99 and
 * C++20, and both interfaces are thin layers over it: <epocha/unix_time.h>
 * and <epocha/unix_time.hpp>. This file is its language and processor
 * layer:
 *
 * - In C the core's functions are static inline and its tables static
 *   const, seen only by the translation unit that includes the C
 *   interface's definitions, each name with the prefix epocha_core_
 *   (names.h). In C++ they are constexpr, in namespace epocha::core, so
 *   that every C++ operation stays constexpr. Both languages get the same
 *   code from the same lines; nothing in the core depends on which one
 *   compiles it.
 * - Records and texts travel by address, never by value: SDCC, the
 *   compiler of the STM8 and the 8051, passes and returns no aggregate.
 * - Every width is written out: where int has 16 bits (AVR, MSP430, STM8,
 *   8051), uint16_t operands promote to unsigned int and wrap modulo 2^16,
 *   so every sum and product is either cast to its width on purpose or
 *   proven to stay below it (the ranges in the comments).
 * - Every quotient by a constant is a multiplication and a shift whose
 *   exactness over the range that occurs is proven at compile time
 *   (EPOCHA_CORE_EXACT_QUOTIENT), and every other step that stands in for
 *   a division or a table, over its whole domain, by the C++ compiler
 *   (convert/tests/core_proofs.cpp, built for each path). No loop
 *   subtracts a constant until a value falls below it: a compiler's loop
 *   analysis turns such a loop back into a division (GCC's low-overhead
 *   loops on Armv8.1-M, clang's rewriting of a loop's exit value), so the
 *   core takes at most a fixed number of conditional steps instead.
 *   Nothing divides: a processor without a divide instruction calls no
 *   division helper, whichever compiler builds it at whichever level.
 *
 * The arithmetic path is chosen here, once, by what the processor has:
 *
 *   EPOCHA_PATH_8BIT        8- and 16-bit registers (AVR, MSP430, STM8,
 *                           8051), and 32-bit ones with no multiply
 *                           instruction at all (RISC-V without M, such as
 *                           rv32e and rv32i), where every product is a
 *                           helper's loop: 16-bit operands where they
 *                           suffice, products of 16 x 16 -> 32 bits, and a
 *                           few conditional steps in place of a product
 *                           wherever that is cheaper;
 *   EPOCHA_PATH_32BIT       32-bit registers with a 32 x 32 -> 32-bit
 *                           multiply only (Thumb-1: Cortex-M0, M0+ and
 *                           M1; Xtensa LX106; ColdFire; OpenRISC 1000):
 *                           the high half of a 64-bit product comes from
 *                           four 32-bit products of 16-bit halves (only
 *                           timegm's fields of any size take a full 64-bit
 *                           product, a helper call);
 *   EPOCHA_PATH_32BIT_WIDE  32-bit registers with a 32 x 32 -> 64-bit
 *                           multiply (Thumb-2: Cortex-M3, M4, M7, M33,
 *                           M55; RISC-V with M; 32-bit x86, Arm, MIPS);
 *   EPOCHA_PATH_64BIT       64-bit registers (x86-64, AArch64, and the
 *                           other 64-bit processors; WebAssembly, whose
 *                           64-bit operations are single instructions).
 *
 * Each choice is the fastest path on that processor, as measured on each
 * firmware target (bench/firmware.sh). Defining EPOCHA_PATH to one of them
 * before the first include forces it, on any processor: the build option
 * EPOCHA_PATH does, so that the checks over every input run each path on
 * the host.
 */
#ifndef EPOCHA_CORE_ARITHMETIC_H
#define EPOCHA_CORE_ARITHMETIC_H

#include <stddef.h>
#include <stdint.h>

#include "definitions.h"
#include "names.h"

#define EPOCHA_PATH_8BIT 1
#define EPOCHA_PATH_32BIT 2
#define EPOCHA_PATH_32BIT_WIDE 3
#define EPOCHA_PATH_64BIT 4

#if !defined(EPOCHA_PATH)
#if defined(__AVR__) || defined(__MSP430__) || defined(__SDCC) || (defined(__riscv) && !defined(__riscv_mul))
#define EPOCHA_PATH EPOCHA_PATH_8BIT
#elif (defined(__thumb__) && !defined(__thumb2__)) || defined(__XTENSA__) || defined(__mcoldfire__) || \
    defined(__OR1K__)
#define EPOCHA_PATH EPOCHA_PATH_32BIT
#elif UINTPTR_MAX > UINT32_MAX || defined(__wasm__)
#define EPOCHA_PATH EPOCHA_PATH_64BIT
#else
#define EPOCHA_PATH EPOCHA_PATH_32BIT_WIDE
#endif
#endif

/*
 * The steps that the paths take each their own way, and the way each path
 * takes: every way is a function of its own (in this file, calendar.h and
 * text.h) that reads straight for the path it serves, and the core calls
 * each step by the name on the left.
 */
#if EPOCHA_PATH == EPOCHA_PATH_8BIT
#define multiply_high multiply_high_by_halves
#define multiply_high_bounded multiply_high_by_bounded_halves
#define split_signed split_signed_by_bytes
#define split_unsigned split_unsigned_by_bytes
#define march_year_of_day march_year_by_steps
#define time_of_day time_of_day_by_sixteenths
#define days_before_month days_before_month_by_formula
#define days_of_fields days_with_16_bit_year
#define count_of_fields count_of_fields_by_hours
#define write_decimal write_decimal_by_fives
#define read_number read_number_by_digits
#elif EPOCHA_PATH == EPOCHA_PATH_32BIT
#define multiply_high multiply_high_by_halves
#define multiply_high_bounded multiply_high_by_bounded_halves
#define split_signed split_signed_by_product
#define split_unsigned split_unsigned_by_product
#define march_year_of_day march_year_by_two_products
#define time_of_day time_of_day_by_seconds
#define days_before_month days_before_month_from_table
#define days_of_fields days_with_32_bit_year
#define count_of_fields count_of_fields_by_sum
#define write_decimal write_decimal_by_fives
#define read_number read_number_by_digits
#elif EPOCHA_PATH == EPOCHA_PATH_32BIT_WIDE
#define multiply_high multiply_high_in_64_bits
#define multiply_high_bounded multiply_high_in_64_bits
#define split_signed split_signed_by_product
#define split_unsigned split_unsigned_by_product
#define march_year_of_day march_year_by_one_product
#define time_of_day time_of_day_by_seconds
#define days_before_month days_before_month_from_table
#define days_of_fields days_with_32_bit_year
#define count_of_fields count_of_fields_by_sum
#define write_decimal write_decimal_by_fives
#define read_number read_number_by_digits
#elif EPOCHA_PATH == EPOCHA_PATH_64BIT
#define multiply_high multiply_high_in_64_bits
#define multiply_high_bounded multiply_high_in_64_bits
#define split_signed split_signed_by_product
#define split_unsigned split_unsigned_by_product
#define march_year_of_day march_year_by_one_product
#define time_of_day time_of_day_by_seconds
#define days_before_month days_before_month_from_table
#define days_of_fields days_with_32_bit_year
#define count_of_fields count_of_fields_by_sum
#define write_decimal write_decimal_by_pairs
#define read_number read_number_in_two_runs
#else
#error "EPOCHA_PATH must be EPOCHA_PATH_8BIT, EPOCHA_PATH_32BIT, EPOCHA_PATH_32BIT_WIDE or EPOCHA_PATH_64BIT"
#endif

/*
 * Two steps take a table where flash is no concern, a trade of flash for
 * speed apart from the arithmetic: the month and day of each day of a year
 * (1464 bytes) and the digit pairs of 00 to 99 (201 bytes), each in place
 * of a few products. EPOCHA_TABLES is 1 to take them, on the 64-bit path
 * by default, and 0 to leave them, on the others; defined before the first
 * include, it chooses on any path (on the Thumb-2 cores the tables save
 * about a sixth of unpacking and of the date text).
 */
#if !defined(EPOCHA_TABLES)
#if EPOCHA_PATH == EPOCHA_PATH_64BIT
#define EPOCHA_TABLES 1
#else
#define EPOCHA_TABLES 0
#endif
#endif
#if EPOCHA_TABLES == 1
#define month_of_march_day month_of_march_day_from_table
#define put_two_digits put_two_digits_from_table
#elif EPOCHA_TABLES != 0
#error "EPOCHA_TABLES must be 1 or 0"
#elif EPOCHA_PATH == EPOCHA_PATH_8BIT
#define month_of_march_day month_of_march_day_by_days_before
#define put_two_digits put_two_digits_by_product
#else
#define month_of_march_day month_of_march_day_by_products
#define put_two_digits put_two_digits_by_product
#endif

/* The C interface's tables stay in flash on AVR (EPOCHA_FLASH), and are
 * read from there: through pgm_read_byte with GCC, and with clang through a
 * pointer into flash's address space (EPOCHA_CORE_FLASH_SPACE). In C++
 * (avr-g++ has no C++20 library, so only a host compiler builds that
 * interface) tables are constexpr, in read-only memory where the processor
 * has one address space. */
#if defined(__AVR__) && !defined(__cplusplus)
#define EPOCHA_CORE_FLASH EPOCHA_FLASH
#define EPOCHA_CORE_FLASH_SPACE EPOCHA_FLASH_SPACE
#if defined(__clang__)
#define EPOCHA_CORE_READ_BYTE(address) (*(address))
#else
#define EPOCHA_CORE_READ_BYTE(address) pgm_read_byte(address)
#endif
#else
#define EPOCHA_CORE_FLASH
#define EPOCHA_CORE_FLASH_SPACE
#define EPOCHA_CORE_READ_BYTE(address) (*(address))
#endif

#if defined(__cplusplus)
/* Each path, with its tables or without, in a namespace of its own, so
 * that two translation units built for different paths (as the checks over
 * every path are) never link one path's inline function in place of the
 * other's. */
#if EPOCHA_PATH == EPOCHA_PATH_8BIT
#define EPOCHA_CORE_PATH_NAMESPACE path_8bit
#elif EPOCHA_PATH == EPOCHA_PATH_32BIT
#define EPOCHA_CORE_PATH_NAMESPACE path_32bit
#elif EPOCHA_PATH == EPOCHA_PATH_32BIT_WIDE
#define EPOCHA_CORE_PATH_NAMESPACE path_32bit_wide
#else
#define EPOCHA_CORE_PATH_NAMESPACE path_64bit
#endif
#if EPOCHA_TABLES
#define EPOCHA_CORE_TABLES_NAMESPACE with_tables
#else
#define EPOCHA_CORE_TABLES_NAMESPACE without_tables
#endif
#define EPOCHA_CORE_BEGIN                         \
    namespace epocha {                            \
    namespace core {                              \
    inline namespace EPOCHA_CORE_PATH_NAMESPACE { \
    inline namespace EPOCHA_CORE_TABLES_NAMESPACE {
#define EPOCHA_CORE_END \
    }                   \
    }                   \
    }                   \
    }
/* What is the same on every path, once for all of them. */
#define EPOCHA_CORE_COMMON_BEGIN \
    namespace epocha {           \
    namespace core {
#define EPOCHA_CORE_COMMON_END \
    }                          \
    }
#define EPOCHA_CORE_FUNCTION constexpr
#define EPOCHA_CORE_TABLE inline constexpr
#define EPOCHA_CORE_ASSERT(name, condition) static_assert(condition, #name)
#else
#define EPOCHA_CORE_BEGIN
#define EPOCHA_CORE_END
#define EPOCHA_CORE_COMMON_BEGIN
#define EPOCHA_CORE_COMMON_END
#if defined(__SDCC)
/* SDCC emits every static function, called or not, into the module; a C99
 * inline definition it inlines where it is called and emits nowhere else,
 * so that each module of libepocha holds its one function
 * (convert/CMakeLists.txt). (As static functions the steps also come out
 * wrong on the STM8: SDCC 4.2's register allocation miscomputes the 64-bit
 * operations there.) */
#define EPOCHA_CORE_FUNCTION inline
#else
#define EPOCHA_CORE_FUNCTION static inline
#endif
#define EPOCHA_CORE_TABLE static const
#if defined(__SDCC)
/* SDCC 4.2 folds some 64-bit constant expressions to 0 (a shift by 35 of
 * UINT64_C(1), among them), so it would prove the facts wrongly: it leaves
 * them to the host, which proves the same lines. */
#define EPOCHA_CORE_ASSERT(name, condition) typedef char epocha_core_proven_on_the_host_##name
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define EPOCHA_CORE_ASSERT(name, condition) _Static_assert(condition, #name)
#else
/* C99: an array of negative size fails to compile. */
#define EPOCHA_CORE_ASSERT(name, condition) typedef char epocha_core_assert_##name[(condition) ? 1 : -1]
#endif
#endif

/* A small helper that must become part of its caller, so that the
 * constants it is given fold; and a function kept out of line: a rarely
 * taken path, so that the common one saves no registers for it, or a small
 * one called from several places, so that its code is there once (in C it
 * is static and not inline, which GCC requires of a function that must not
 * be inlined). Only hints: where the compiler has no such attribute,
 * nothing changes but speed and size. */
#if defined(__GNUC__)
#define EPOCHA_CORE_INLINE __attribute__((always_inline))
#define EPOCHA_CORE_NOINLINE __attribute__((noinline, unused))
#else
#define EPOCHA_CORE_INLINE
#define EPOCHA_CORE_NOINLINE
#endif
#if defined(__cplusplus)
#define EPOCHA_CORE_OUT_OF_LINE_FUNCTION EPOCHA_CORE_NOINLINE constexpr
#elif defined(__SDCC)
#define EPOCHA_CORE_OUT_OF_LINE_FUNCTION EPOCHA_CORE_FUNCTION
#else
#define EPOCHA_CORE_OUT_OF_LINE_FUNCTION static EPOCHA_CORE_NOINLINE
#endif

/* A step that several operations share, or one that an operation takes
 * twice: where flash is scarcest it is called, so that its code is there
 * once, and elsewhere it becomes part of each caller.
 * EPOCHA_CORE_SHARED_STEP is called on the 8-bit path, and
 * EPOCHA_CORE_SHARED_PIECE, a small one, on the 8-bit and 32-bit paths. */
#if EPOCHA_PATH == EPOCHA_PATH_8BIT
#define EPOCHA_CORE_SHARED_STEP EPOCHA_CORE_OUT_OF_LINE_FUNCTION
#else
#define EPOCHA_CORE_SHARED_STEP EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION
#endif
#if EPOCHA_PATH == EPOCHA_PATH_8BIT || EPOCHA_PATH == EPOCHA_PATH_32BIT
#define EPOCHA_CORE_SHARED_PIECE EPOCHA_CORE_OUT_OF_LINE_FUNCTION
#else
#define EPOCHA_CORE_SHARED_PIECE EPOCHA_CORE_FUNCTION
#endif
/* A step that the common case skips: out of line on the 64-bit path, so
 * that the common case saves no registers for it, and part of its caller
 * elsewhere, where a call costs more than it saves. */
#if EPOCHA_PATH == EPOCHA_PATH_64BIT
#define EPOCHA_CORE_RARE_STEP EPOCHA_CORE_OUT_OF_LINE_FUNCTION
#else
#define EPOCHA_CORE_RARE_STEP EPOCHA_CORE_FUNCTION
#endif

/*
 * Whether n / divisor == (n * multiplier) >> shift for every n in [0,
 * limit], with a product that fits `bits` bits: multiplier = ceil(2^shift
 * / divisor) is the reciprocal rounded up, too large by e = multiplier *
 * divisor - 2^shift, and the quotient is exact while limit * e < 2^shift
 * (n * multiplier / 2^shift = n / divisor + n * e / (divisor * 2^shift),
 * and the error stays below the 1 / divisor that the fraction of n /
 * divisor leaves at least). Every value here is below 2^64, so the unsigned
 * arithmetic of the condition cannot wrap. EPOCHA_CORE_EXACT_QUOTIENT
 * proves it at compile time.
 */
#define EPOCHA_CORE_QUOTIENT_IS_EXACT(divisor, limit, multiplier, shift, bits)             \
    ((uint64_t)(multiplier) == ((UINT64_C(1) << (shift)) + (divisor)-1U) / (divisor) &&    \
     (uint64_t)(limit) * ((uint64_t)(multiplier) * (divisor) - (UINT64_C(1) << (shift))) < \
         (UINT64_C(1) << (shift)) &&                                                       \
     ((bits) == 64 || (uint64_t)(limit) * (multiplier) < (UINT64_C(1) << (bits))))
#define EPOCHA_CORE_EXACT_QUOTIENT(name, divisor, limit, multiplier, shift, bits) \
    EPOCHA_CORE_ASSERT(name, EPOCHA_CORE_QUOTIENT_IS_EXACT(divisor, limit, multiplier, shift, bits))

EPOCHA_CORE_BEGIN

/* The int32_t of the same bits, with no implementation-defined conversion
 * (compilers make it no instruction at all). */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int32_t to_signed(uint32_t u) {
    return u <= (uint32_t)INT32_MAX ? (int32_t)u : (int32_t)(u - UINT32_C(0x80000000)) - INT32_MAX - 1;
}

/* Unsigned values of at most 16 and of at most 8 bits, held as the path
 * computes best: in those widths on the 8-bit path, in 32 bits on the
 * others, where a narrower type costs an instruction for each extension
 * to the register's width. Nothing relies on them to wrap; where a width
 * wraps on purpose, the type is uint16_t. */
#if EPOCHA_PATH == EPOCHA_PATH_8BIT
typedef uint16_t value16;
typedef uint8_t value8;
#else
typedef uint32_t value16;
typedef uint32_t value8;
#endif

/* floor(x / 4) of the int32_t x whose 32 bits are u, as those bits: one
 * arithmetic shift. C++20 requires >> of a negative number to shift in
 * its sign, C leaves it to the implementation, and every compiler the
 * library is built with does it; one that did not would stop here. */
EPOCHA_CORE_ASSERT(arithmetic_right_shift, (-1 >> 1) == -1 && (INT32_C(-5) >> 2) == -2);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t floor_quarter(uint32_t u) {
    return (uint32_t)(to_signed(u) >> 2);
}

/* a * b of two values of 16 bits in 32 bits: one instruction on a 32-bit
 * processor, and on an 8-bit one a helper that forms no more than it must. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t product16(value16 a, value16 b) {
    return (uint32_t)a * b;
}

/* The high 16 bits of a * b, as the 16-bit value that an 8-bit processor
 * then shifts on, not the 32-bit product. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION value16 product16_high(value16 a, value16 b) {
    return (value16)(product16(a, b) >> 16);
}

/* The high 32 bits of a * b, multiply_high, and the same where (a >> 16) +
 * (b >> 16) + 1 is at most 2^16, which the caller proves,
 * multiply_high_bounded: */

/* from the four 16 x 16-bit products of the halves, without a 32 x 32 ->
 * 64-bit multiply (about 15 instructions where a call of the compiler's
 * 64-bit multiplication takes about 45); */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t multiply_high_by_halves(uint32_t a, uint32_t b) {
    uint32_t const a_low = a & 0xFFFFU;
    uint32_t const a_high = a >> 16;
    uint32_t const b_low = b & 0xFFFFU;
    uint32_t const b_high = b >> 16;
    uint32_t const low = a_low * b_low;
    uint32_t const cross_one = a_low * b_high;
    uint32_t const cross_two = a_high * b_low;
    uint32_t const middle = (low >> 16) + (cross_one & 0xFFFFU) + (cross_two & 0xFFFFU); /* < 3 * 2^16 */
    return a_high * b_high + (cross_one >> 16) + (cross_two >> 16) + (middle >> 16);
}

/* where the bound holds, the two cross products and the carry of the low
 * one sum below 2^32, each below 2^16 times a high half plus 1; */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t multiply_high_by_bounded_halves(uint32_t a, uint32_t b) {
    uint32_t const a_low = a & 0xFFFFU;
    uint32_t const a_high = a >> 16;
    uint32_t const b_low = b & 0xFFFFU;
    uint32_t const b_high = b >> 16;
    return a_high * b_high + ((a_low * b_high + a_high * b_low + (a_low * b_low >> 16)) >> 16);
}

/* and from the 64-bit product, one instruction or two. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t multiply_high_in_64_bits(uint32_t a, uint32_t b) {
    return (uint32_t)((uint64_t)a * b >> 32);
}

EPOCHA_CORE_END

#endif /* EPOCHA_CORE_ARITHMETIC_H */
