/* SPDX-License-Identifier: MIT */
/*
 * What bench/firmware.sh measures on a device: every operation of the
 * library's C interface, of its C++ interface where the target has a C++
 * library, and the C library's counterpart of each, each behind a wrapper
 * of its own that is never inlined, reads its inputs from the objects
 * below and stores its result there: a number or a text that the
 * operation writes where it is told, or a record or text that it returns
 * by value, which the wrapper hands to bench_keep. bench_keep copies it
 * for the checks, and its own instructions are not counted. Measured call
 * for call, ours and theirs pay the same for the wrapper; an empty
 * wrapper, bench_none, tells what that is.
 *
 *   ours (C, C++)    the C library's counterpart
 *   unpack_time      gmtime_r
 *   pack_time        timegm (picolibc), mktime with no time zone set
 *                    (newlib, which has no timegm), mk_gmtime (avr-libc)
 *   format_time      gmtime_r and asctime_r (which writes a line feed more)
 *   text_to_long     strtol, base 10
 *   decimal_text     snprintf "%ld"
 *   number_text      snprintf "%10ld", width 10
 *   two_digit_text   snprintf "%02ld", of the count's minute
 *   gmtime_r         gmtime_r, as for unpack_time (C interface only)
 *   timegm           as for pack_time (C interface only)
 *
 * and past 2038, on the same counts:
 *
 *   unpack_time_unsigned  gmtime_r
 *   pack_time_unsigned    as for pack_time
 *   unpack_time64         gmtime_r of a 64-bit time_t (none on AVR, whose
 *                         time_t has 32 bits)
 *   pack_time64           as for pack_time, of a 64-bit time_t (none on AVR)
 *   unpack_time_since     none
 *   iso_text              gmtime_r and strftime "%Y-%m-%dT%H:%M:%SZ"; on
 *                         AVR, gmtime_r and isotime_r ("yyyy-mm-dd
 *                         hh:mm:ss")
 *   read_iso_time         strptime "%Y-%m-%dT%H:%M:%SZ" and the pack_time
 *                         counterpart (none on AVR, which has no strptime)
 *
 * and on the LX106 neither of the last two counterparts (see below).
 *   read_compile_time     none
 *
 * avr-libc's time_t counts unsigned seconds from 2000-01-01: there, its
 * functions take the count less 946684800.
 *
 * Built with BENCH_NO_LIBC, for a target without a C library (MSP430),
 * there are no counterparts: only our wrappers.
 */
#ifndef EPOCHA_BENCH_OPERATIONS_H
#define EPOCHA_BENCH_OPERATIONS_H

#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The operations measured on every side, by name, for X(name). */
#define BENCH_OPERATIONS(X) \
    X(unpack_time)          \
    X(pack_time) X(format_time) X(text_to_long) X(decimal_text) X(number_text) X(two_digit_text)
/* Those of the C interface alone. */
#define BENCH_C_ONLY_OPERATIONS(X) X(gmtime_r) X(timegm)
/* Past 2038, in both interfaces, and the C library's counterparts that the
   operations above do not have already; none with BENCH_NO_WIDE, for a
   library from before them (bench/firmware.sh --library). */
#if defined(BENCH_NO_WIDE)
#define BENCH_WIDE_OPERATIONS(X)
#define BENCH_LIBC_WIDE_OPERATIONS(X)
#else
#define BENCH_WIDE_OPERATIONS(X) \
    X(unpack_time_unsigned)      \
    X(pack_time_unsigned)        \
    X(unpack_time64) X(pack_time64) X(unpack_time_since) X(iso_text) X(read_iso_time) X(read_compile_time)
#if defined(BENCH_NO_LIBC)
#define BENCH_LIBC_WIDE_OPERATIONS(X)
#elif defined(__XTENSA__)
/* picolibc's strftime and strptime for the LX106 do not link: its time
   zone code needs scanf, and that floating-point helpers that the
   toolchain lacks. */
#define BENCH_LIBC_WIDE_OPERATIONS(X)
#elif defined(__AVR__)
/* avr-libc has no strptime. */
#define BENCH_LIBC_WIDE_OPERATIONS(X) X(iso_text)
#else
#define BENCH_LIBC_WIDE_OPERATIONS(X) X(iso_text) X(read_iso_time)
#endif
#endif

/* The C library's counterparts of the operations above. */
#if defined(BENCH_NO_LIBC)
#define BENCH_LIBC_OPERATIONS(X)
#else
#define BENCH_LIBC_OPERATIONS(X) BENCH_OPERATIONS(X)
#endif

/* Where a simulator counts the chip's cycles exactly, a counter of the CPU
   clock that the measuring firmware starts: on AVR Timer1, on MSP430
   Timer_A's TAR (mspdebug's simulator has it with mspdebug_run.sh --timer),
   16 bits either. Elsewhere the driver counts executed instructions. */
#if defined(__AVR__)
#include <avr/io.h>
#define BENCH_CYCLES TCNT1
#elif defined(__MSP430__)
#define BENCH_CYCLES (*(uint16_t volatile*)0x0170U)
#endif

/* The inputs, set before each call. */
extern int32_t volatile bench_count;    /* a Unix time */
extern int32_t volatile bench_minute;   /* its minute, for two_digit_text */
extern char const* volatile bench_text; /* its decimal text */
extern size_t volatile bench_length;    /* and that text's length */
/* Its fields; in words, as a compiler lays out a record of its own, so
   that passing it by value loads three words, not six halves. */
extern epocha_time_fields bench_fields __attribute__((aligned(4)));
extern struct tm bench_tm;              /* its fields as a struct tm, tm_wday and tm_yday 0 */
extern int64_t volatile bench_count64;  /* the count in 64 bits */
extern int64_t volatile bench_start;    /* a window's start, 10 years before it */
extern char const* volatile bench_iso;  /* its ISO 8601 text, 20 characters */
extern char const* volatile bench_date; /* its date and time as __DATE__ */
extern char const* volatile bench_time; /* and __TIME__ give them */

/* The results. */
extern int64_t bench_number_out;
extern struct tm bench_tm_out;
extern char bench_text_out[32];
/* What bench_keep copied: a result returned by value, its bytes. */
extern unsigned char bench_kept[32];

/* Copies `size` bytes from `result` to bench_kept, out of the count. */
void bench_keep(void const* result, size_t size);
#if defined(BENCH_CYCLES)
/* The cycles that bench_keep took since it was last set to 0. */
extern uint16_t volatile bench_kept_cycles;
#endif

#define BENCH_DECLARE(operation) void bench_c_##operation(void);
BENCH_OPERATIONS(BENCH_DECLARE)
BENCH_C_ONLY_OPERATIONS(BENCH_DECLARE)
BENCH_WIDE_OPERATIONS(BENCH_DECLARE)
#undef BENCH_DECLARE
#define BENCH_DECLARE(operation) void bench_cxx_##operation(void);
BENCH_OPERATIONS(BENCH_DECLARE)
BENCH_WIDE_OPERATIONS(BENCH_DECLARE)
#undef BENCH_DECLARE
#define BENCH_DECLARE(operation) void bench_libc_##operation(void);
BENCH_LIBC_OPERATIONS(BENCH_DECLARE)
BENCH_LIBC_WIDE_OPERATIONS(BENCH_DECLARE)
#undef BENCH_DECLARE
void bench_none(void);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_BENCH_OPERATIONS_H */
