/* SPDX-License-Identifier: MIT */
/*
 * The firmware of bench/firmware.sh's size tables: it calls every wrapper
 * that the build has (operations.c and operations_cxx.cpp, built with the
 * BENCH_PROBE_* of what is measured), once, on inputs it cannot see
 * through. A wrapper that the build lacks is a weak symbol of address 0,
 * called through a pointer that the compiler cannot fold, so that the
 * firmware with none of them is the same but for what they bring in.
 */
#include <stddef.h>

#include "firmware.h"
#include "operations.h"

#define BENCH_WEAK(operation) __attribute__((weak)) void bench_c_##operation(void);
BENCH_OPERATIONS(BENCH_WEAK)
BENCH_C_ONLY_OPERATIONS(BENCH_WEAK)
BENCH_WIDE_OPERATIONS(BENCH_WEAK)
#undef BENCH_WEAK
#define BENCH_WEAK(operation) __attribute__((weak)) void bench_cxx_##operation(void);
BENCH_OPERATIONS(BENCH_WEAK)
BENCH_WIDE_OPERATIONS(BENCH_WEAK)
#undef BENCH_WEAK
#define BENCH_WEAK(operation) __attribute__((weak)) void bench_libc_##operation(void);
BENCH_LIBC_OPERATIONS(BENCH_WEAK)
BENCH_LIBC_WIDE_OPERATIONS(BENCH_WEAK)
#undef BENCH_WEAK

typedef void (*wrapper)(void);

#define BENCH_ADDRESS(operation) bench_c_##operation,
#define BENCH_CXX_ADDRESS(operation) bench_cxx_##operation,
#define BENCH_LIBC_ADDRESS(operation) bench_libc_##operation,
static wrapper const volatile wrappers[] = {
    BENCH_OPERATIONS(BENCH_ADDRESS) BENCH_C_ONLY_OPERATIONS(BENCH_ADDRESS)
        BENCH_WIDE_OPERATIONS(BENCH_ADDRESS) BENCH_OPERATIONS(BENCH_CXX_ADDRESS)
            BENCH_WIDE_OPERATIONS(BENCH_CXX_ADDRESS) BENCH_LIBC_OPERATIONS(BENCH_LIBC_ADDRESS)
                BENCH_LIBC_WIDE_OPERATIONS(BENCH_LIBC_ADDRESS)};

/* The wrappers' inputs and results, in every firmware alike. */
static void const volatile* const volatile objects[] = {
    &bench_count,   &bench_minute,     &bench_text,   &bench_length,  &bench_fields,
    &bench_tm,      &bench_number_out, &bench_tm_out, bench_text_out, bench_kept,
    &bench_count64, &bench_start,      &bench_iso,    &bench_date,    &bench_time};

int firmware_main(void) {
    (void)objects[0];
    bench_keep(bench_kept, 0);
    for (size_t i = 0; i < sizeof wrappers / sizeof wrappers[0]; ++i) {
        wrapper const call = wrappers[i];
        if (call != NULL) call();
    }
    return 0;
}
