/* SPDX-License-Identifier: MIT */
/*
 * Every operation of the library's C interface, of its C++ interface where
 * the target has a C++ library, and the C library's counterpart of each,
 * each behind a wrapper of its own, operation_<side>_<name>, that is never
 * inlined, reads its inputs from the objects below and stores its result
 * there: a number, or a record or text, which the wrapper hands to
 * operation_keep, our texts from a buffer of the wrapper's own as a caller
 * would have, in C as in C++, and the C library's texts in
 * operation_text_out. The firmware tests read a firmware of ours
 * (every_operation.c) for what the library brings into it, and bench/firmware.sh measures each
 * wrapper against its counterpart (bench/firmware/measure.c): operation_keep
 * copies a result for the checks, its own instructions not counted, and an
 * empty wrapper, operation_none, tells what a wrapper costs. Measured call
 * for call, ours and theirs pay the same for the wrapper.
 *
 * A build has the wrappers it names: OPERATIONS_OURS_C all of the C
 * interface's, OPERATIONS_OURS_CXX all of the C++ interface's,
 * OPERATIONS_LIBC_ALL all of the C library's, OPERATIONS_ALL all three, and
 * OPERATION_<side>_<name> one of them (the size probes).
 *
 *   ours (C, C++)    the C library's counterpart
 *   unpack_time      gmtime_r (SDCC's library: gmtime, its only form)
 *   pack_time        timegm (picolibc), mktime with no time zone set
 *                    (newlib, which has no timegm), mk_gmtime (avr-libc),
 *                    mktime (SDCC's library, which knows no time zone)
 *   format_time      gmtime_r and asctime_r (which writes a line feed more;
 *                    SDCC's library: gmtime and asctime)
 *   text_to_long     strtol, base 10
 *   decimal_text     snprintf "%ld" (SDCC's library: sprintf, which it has
 *                    alone)
 *   number_text      snprintf "%10ld", width 10
 *   two_digit_text   snprintf "%02ld", of the count's minute
 *
 * and of the C interface alone, with the record by address where the
 * operation above takes or gives it by value:
 *
 *   unpack_time_to, pack_time_from  as for unpack_time, pack_time
 *   gmtime_r         gmtime_r, as for unpack_time
 *   timegm           as for pack_time
 *
 * and past 2038, on the same counts (the _to and _from forms C only):
 *
 *   unpack_time_unsigned(_to)  gmtime_r
 *   pack_time_unsigned(_from)  as for pack_time
 *   unpack_time64         gmtime_r of a 64-bit time_t (none on AVR and
 *                         SDCC, whose time_t has 32 bits)
 *   pack_time64(_from)    as for pack_time, of a 64-bit time_t (none on AVR
 *                         and SDCC)
 *   unpack_time_since     none
 *   iso_text              gmtime_r and strftime "%Y-%m-%dT%H:%M:%SZ"; on
 *                         AVR, gmtime_r and isotime_r ("yyyy-mm-dd
 *                         hh:mm:ss"); none with SDCC, which has no
 *                         strftime
 *   read_iso_time         strptime "%Y-%m-%dT%H:%M:%SZ" and the pack_time
 *                         counterpart (none on AVR and SDCC, which have no
 *                         strptime)
 *   read_compile_time     none
 *
 * and on the LX106 neither of the ISO text's two counterparts (see below).
 *
 * avr-libc's time_t counts unsigned seconds from 2000-01-01: there, its
 * functions take the count less 946684800. SDCC's counts unsigned seconds
 * from 1970-01-01. With SDCC, which passes and returns no record by value,
 * our wrappers of the forms by value call those by address, and the
 * counterparts that return a static record or text leave its address for
 * the measuring firmware to copy, out of the count.
 *
 * Built with OPERATIONS_NO_LIBC, for a target without a C library
 * (ColdFire, OpenRISC, MSP430), there are no counterparts: only our
 * wrappers.
 */
#ifndef EPOCHA_FIRMWARE_OPERATIONS_H
#define EPOCHA_FIRMWARE_OPERATIONS_H

#include <epocha/unix_time.h>
/* A library from before the forms by address passes every record by value,
   and names no EPOCHA_RECORDS_BY_VALUE; nor EPOCHA_TIMEGM, as it has
   epocha_timegm everywhere. */
#if defined(OPERATIONS_NO_BY_ADDRESS) && !defined(EPOCHA_RECORDS_BY_VALUE)
#define EPOCHA_RECORDS_BY_VALUE 1
#endif
#if !defined(EPOCHA_TIMEGM)
#define EPOCHA_TIMEGM 1
#endif

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#if defined(OPERATIONS_ALL)
#define OPERATIONS_OURS_C
#define OPERATIONS_OURS_CXX
#define OPERATIONS_LIBC_ALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The operations measured on every side, by name, for X(name). */
#define OPERATIONS_BOTH(X) \
    X(unpack_time)         \
    X(pack_time) X(format_time) X(text_to_long) X(decimal_text) X(number_text) X(two_digit_text)
/* Those of the C interface alone; with OPERATIONS_NO_BY_ADDRESS, for a
   library from before the forms by address (bench/firmware.sh --library),
   the struct tm ones only. */
#if EPOCHA_TIMEGM
#define OPERATIONS_TIMEGM(X) X(timegm)
#else
#define OPERATIONS_TIMEGM(X)
#endif
#if defined(OPERATIONS_NO_BY_ADDRESS)
#define OPERATIONS_C_ONLY(X) X(gmtime_r) OPERATIONS_TIMEGM(X)
#else
#define OPERATIONS_C_ONLY(X) X(unpack_time_to) X(pack_time_from) X(gmtime_r) OPERATIONS_TIMEGM(X)
#endif
/* Past 2038, in both interfaces, and the C library's counterparts that the
   operations above do not have already; none with OPERATIONS_NO_WIDE, for a
   library from before them (bench/firmware.sh --library). */
#if defined(OPERATIONS_NO_WIDE)
#define OPERATIONS_WIDE(X)
#define OPERATIONS_C_ONLY_WIDE(X)
#define OPERATIONS_LIBC_WIDE(X)
#else
#define OPERATIONS_WIDE(X)  \
    X(unpack_time_unsigned) \
    X(pack_time_unsigned)   \
    X(unpack_time64) X(pack_time64) X(unpack_time_since) X(iso_text) X(read_iso_time) X(read_compile_time)
/* Those of the C interface alone. */
#if defined(OPERATIONS_NO_BY_ADDRESS)
#define OPERATIONS_C_ONLY_WIDE(X)
#else
#define OPERATIONS_C_ONLY_WIDE(X) X(unpack_time_unsigned_to) X(pack_time_unsigned_from) X(pack_time64_from)
#endif
#if defined(OPERATIONS_NO_LIBC)
#define OPERATIONS_LIBC_WIDE(X)
#elif defined(__XTENSA__)
/* picolibc's strftime and strptime for the LX106 do not link: its time
   zone code needs scanf, and that floating-point helpers that the
   toolchain lacks. */
#define OPERATIONS_LIBC_WIDE(X)
#elif defined(__SDCC)
/* SDCC's library has neither strftime nor strptime. */
#define OPERATIONS_LIBC_WIDE(X)
#elif defined(__AVR__)
/* avr-libc has no strptime. */
#define OPERATIONS_LIBC_WIDE(X) X(iso_text)
#else
#define OPERATIONS_LIBC_WIDE(X) X(iso_text) X(read_iso_time)
#endif
#endif

/* The C library's counterparts of the operations above. */
#if defined(OPERATIONS_NO_LIBC)
#define OPERATIONS_LIBC(X)
#else
#define OPERATIONS_LIBC(X) OPERATIONS_BOTH(X)
#endif

/* Where a simulator counts the chip's cycles exactly, a counter of the CPU
   clock that the measuring firmware starts: on AVR Timer1, on MSP430
   Timer_A's TAR (mspdebug's simulator has it with mspdebug_run.sh --timer),
   16 bits either. Elsewhere the driver counts executed instructions. */
#if defined(__AVR__)
#include <avr/io.h>
#define OPERATIONS_CYCLES TCNT1
#elif defined(__MSP430__)
#define OPERATIONS_CYCLES (*(uint16_t volatile*)0x0170U)
#endif

/* The inputs, set before each call. */
extern int32_t volatile operation_count;    /* a Unix time */
extern int32_t volatile operation_minute;   /* its minute, for two_digit_text */
extern char const* volatile operation_text; /* its decimal text */
extern size_t volatile operation_length;    /* and that text's length */
/* Its fields; in words, as a compiler lays out a record of its own, so
   that passing it by value loads three words, not six halves (SDCC has no
   __attribute__, and an 8-bit chip no alignment). */
#if defined(__GNUC__)
#define OPERATION_WORD_ALIGNED __attribute__((aligned(4)))
#else
#define OPERATION_WORD_ALIGNED
#endif
extern epocha_time_fields operation_fields OPERATION_WORD_ALIGNED;
extern struct tm operation_tm;              /* its fields as a struct tm, tm_wday and tm_yday 0 */
extern int64_t volatile operation_count64;  /* the count in 64 bits */
extern int64_t volatile operation_start;    /* a window's start, 10 years before it */
extern char const* volatile operation_iso;  /* its ISO 8601 text, 20 characters */
extern char const* volatile operation_date; /* its date and time as __DATE__ */
extern char const* volatile operation_time; /* and __TIME__ give them */

/* The results. */
extern int64_t operation_number_out;
extern struct tm operation_tm_out;
extern char operation_text_out[32];
/* What operation_keep copied: a result returned by value, its bytes. */
extern unsigned char operation_kept[32];
#if defined(__SDCC)
/* The static record and text of SDCC's gmtime and asctime. */
extern struct tm* operation_libc_tm;
extern char* operation_libc_text;
/* Called before and after each measured call, and by operation_keep
   before and after its copy: ucsim stops at them, and the driver leaves
   the copy out of the count (bench/firmware.sh). */
void operation_mark(void);
void operation_keep_mark(void);
#endif

/* Copies `size` bytes from `result` to operation_kept, out of the count. */
void operation_keep(void const* result, size_t size);
#if defined(OPERATIONS_CYCLES)
/* The cycles that operation_keep took since it was last set to 0. */
extern uint16_t volatile operation_kept_cycles;
#endif

#define OPERATION_DECLARE(operation) void operation_c_##operation(void);
OPERATIONS_BOTH(OPERATION_DECLARE)
OPERATIONS_C_ONLY(OPERATION_DECLARE)
OPERATIONS_WIDE(OPERATION_DECLARE)
OPERATIONS_C_ONLY_WIDE(OPERATION_DECLARE)
#undef OPERATION_DECLARE
#define OPERATION_DECLARE(operation) void operation_cxx_##operation(void);
OPERATIONS_BOTH(OPERATION_DECLARE)
OPERATIONS_WIDE(OPERATION_DECLARE)
#undef OPERATION_DECLARE
#define OPERATION_DECLARE(operation) void operation_libc_##operation(void);
OPERATIONS_LIBC(OPERATION_DECLARE)
OPERATIONS_LIBC_WIDE(OPERATION_DECLARE)
#undef OPERATION_DECLARE
void operation_none(void);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_FIRMWARE_OPERATIONS_H */
