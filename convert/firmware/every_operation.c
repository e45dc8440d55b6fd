/* SPDX-License-Identifier: MIT */
/*
 * A firmware that calls every wrapper the build has (operations.c and
 * operations_cxx.cpp, with the wrappers it names), once, on inputs it
 * cannot see through: the firmware tests read it for what our operations
 * bring into a firmware, and bench/firmware.sh's size tables measure it. A
 * wrapper that the build lacks is a weak symbol of address 0, called
 * through a pointer that the compiler cannot fold, so that the firmware
 * with none of them is the same but for what they bring in (with SDCC, see
 * below).
 */
#include <stddef.h>

#include "firmware.h"
#include "operations.h"

typedef void (*wrapper)(void);

#define OPERATION_ADDRESS(operation) operation_c_##operation,
#define OPERATION_CXX_ADDRESS(operation) operation_cxx_##operation,
#define OPERATION_LIBC_ADDRESS(operation) operation_libc_##operation,
#if defined(__SDCC)
/* SDCC has no weak symbols: the table names the wrappers that the build
   has, those of a side that it has whole (OPERATIONS_OURS_C,
   OPERATIONS_LIBC_ALL) and those in OPERATION_PROBES
   ("operation_c_unpack_time, operation_libc_unpack_time,"), with room for
   every wrapper of SDCC's sides, so that its size is the same in every
   build. */
#define OPERATION_ONE(operation) +1
#define OPERATION_WRAPPERS                                                                            \
    (1 OPERATIONS_BOTH(OPERATION_ONE) OPERATIONS_C_ONLY(OPERATION_ONE) OPERATIONS_WIDE(OPERATION_ONE) \
         OPERATIONS_C_ONLY_WIDE(OPERATION_ONE) OPERATIONS_LIBC(OPERATION_ONE)                         \
             OPERATIONS_LIBC_WIDE(OPERATION_ONE))
#if defined(OPERATIONS_OURS_C)
#define OPERATIONS_OURS_C_ADDRESSES      \
    OPERATIONS_BOTH(OPERATION_ADDRESS)   \
    OPERATIONS_C_ONLY(OPERATION_ADDRESS) \
    OPERATIONS_WIDE(OPERATION_ADDRESS) OPERATIONS_C_ONLY_WIDE(OPERATION_ADDRESS)
#else
#define OPERATIONS_OURS_C_ADDRESSES
#endif
#if defined(OPERATIONS_LIBC_ALL)
#define OPERATIONS_LIBC_ADDRESSES \
    OPERATIONS_LIBC(OPERATION_LIBC_ADDRESS) OPERATIONS_LIBC_WIDE(OPERATION_LIBC_ADDRESS)
#else
#define OPERATIONS_LIBC_ADDRESSES
#endif
#if !defined(OPERATION_PROBES)
#define OPERATION_PROBES
#endif
static wrapper const volatile wrappers[OPERATION_WRAPPERS] = {
    OPERATIONS_OURS_C_ADDRESSES OPERATIONS_LIBC_ADDRESSES OPERATION_PROBES NULL};
#else
#define OPERATION_WEAK(operation) __attribute__((weak)) void operation_c_##operation(void);
OPERATIONS_BOTH(OPERATION_WEAK)
OPERATIONS_C_ONLY(OPERATION_WEAK)
OPERATIONS_WIDE(OPERATION_WEAK)
OPERATIONS_C_ONLY_WIDE(OPERATION_WEAK)
#undef OPERATION_WEAK
#define OPERATION_WEAK(operation) __attribute__((weak)) void operation_cxx_##operation(void);
OPERATIONS_BOTH(OPERATION_WEAK)
OPERATIONS_WIDE(OPERATION_WEAK)
#undef OPERATION_WEAK
#define OPERATION_WEAK(operation) __attribute__((weak)) void operation_libc_##operation(void);
OPERATIONS_LIBC(OPERATION_WEAK)
OPERATIONS_LIBC_WIDE(OPERATION_WEAK)
#undef OPERATION_WEAK

static wrapper const volatile wrappers[] = {
    OPERATIONS_BOTH(OPERATION_ADDRESS) OPERATIONS_C_ONLY(OPERATION_ADDRESS) OPERATIONS_WIDE(OPERATION_ADDRESS)
        OPERATIONS_C_ONLY_WIDE(OPERATION_ADDRESS) OPERATIONS_BOTH(OPERATION_CXX_ADDRESS)
            OPERATIONS_WIDE(OPERATION_CXX_ADDRESS) OPERATIONS_LIBC(OPERATION_LIBC_ADDRESS)
                OPERATIONS_LIBC_WIDE(OPERATION_LIBC_ADDRESS)};
#endif

/* The wrappers' inputs and results, in every firmware alike. */
static void const volatile* const volatile objects[] = {
    &operation_count,   &operation_minute,     &operation_text,   &operation_length,  &operation_fields,
    &operation_tm,      &operation_number_out, &operation_tm_out, operation_text_out, operation_kept,
    &operation_count64, &operation_start,      &operation_iso,    &operation_date,    &operation_time};

int firmware_main(void) {
    (void)objects[0];
    operation_keep(operation_kept, 0);
    for (size_t i = 0; i < sizeof wrappers / sizeof wrappers[0]; ++i) {
        wrapper const call = wrappers[i];
        if (call != NULL) call();
    }
    return 0;
}
