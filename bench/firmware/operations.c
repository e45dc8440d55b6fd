/* SPDX-License-Identifier: MIT */
/*
 * The wrappers of operations.h for the C interface and the C library (none
 * of the C library's with BENCH_NO_LIBC). A build with
 * BENCH_PROBE_<side>_<operation> defined (size probes) has only those
 * wrappers; one with BENCH_ALL has all of them.
 */
/* timegm and strptime, which picolibc and newlib declare outside strict
   C99. */
#define _DEFAULT_SOURCE 1
/* Both macros must stand ahead of the first include: the C library's headers look at them when
   they are first read, and a later definition would not bring the declarations in. */
#define _XOPEN_SOURCE 700

#include "operations.h"

#include <epocha/unix_time.h>

#if !defined(BENCH_NO_LIBC)
#include <stdio.h>
#include <stdlib.h>
#endif
#include <string.h>
#include <time.h>

/* Never inlined and, where the compiler knows it, not specialised for the
 * arguments it sees (noipa), so that each call is the call a user makes. */
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 8
#define WRAPPER __attribute__((noipa))
#elif defined(__clang__)
/* clang has neither noipa nor noclone, so only inlining is ruled out here. */
#define WRAPPER __attribute__((noinline))
#else
/* GCC before 8 has no noipa; noclone keeps it from making a copy of the wrapper specialised for
   constant arguments. */
#define WRAPPER __attribute__((noinline, noclone))
#endif

#if defined(__AVR__)
/* 30 years of 365 days and 7 leap days are 10957 days, times 86400 seconds. */
#define UNIX_TO_Y2K INT32_C(946684800) /* avr-libc's time_t starts at 2000-01-01 */
/* The count 951782400 becomes 5097600, 59 days after 2000-01-01, which is February 29. Counts
   before 2000 have no place in this time_t, which is unsigned. */
#define LIBC_TIME(count) ((time_t)((count)-UNIX_TO_Y2K))
#else
#define LIBC_TIME(count) ((time_t)(count))
#endif

/* The inputs are volatile so that each wrapper loads them when it runs and the compiler cannot
   work out a result beforehand. */
int32_t volatile bench_count;
int32_t volatile bench_minute;
/* The pointer is volatile, not the characters. Only the address is held here, so whoever sets it
   must keep the text alive and unchanged through the call. */
char const* volatile bench_text;
size_t volatile bench_length;
epocha_time_fields bench_fields __attribute__((aligned(4)));
struct tm bench_tm;
int64_t volatile bench_count64;
int64_t volatile bench_start;
char const* volatile bench_iso;
char const* volatile bench_date;
char const* volatile bench_time;

/* 64 bits hold every signed and every unsigned 32-bit result without a change of sign. */
int64_t bench_number_out;
struct tm bench_tm_out;
/* The longest text for a four-digit year is asctime_r's: 24 characters, a line feed and the NUL,
   26 bytes. */
char bench_text_out[32];
unsigned char bench_kept[32];

#if defined(BENCH_CYCLES)
/* bench_keep adds to this and nothing here resets it, so it has to be set to 0 before each timed
   call. */
uint16_t volatile bench_kept_cycles;
#endif

/* Where cycles are counted, the cycles of its copy go to
   bench_kept_cycles, for the measurement to take off; elsewhere the driver
   leaves its instructions out of the count. */
__attribute__((noinline)) void bench_keep(void const* result, size_t size) {
#if defined(BENCH_CYCLES)
    uint16_t const start = BENCH_CYCLES;
#endif
    unsigned char const* from = (unsigned char const*)result;
    /* A result larger than bench_kept is cut to its 32 bytes; after a smaller one, the bytes past
       size are still those of an earlier call. */
    for (size_t i = 0; i < size && i < sizeof bench_kept; ++i) bench_kept[i] = from[i];
#if defined(BENCH_CYCLES)
    /* The casts keep the difference modulo 65536, so it holds across one wrap of the counter: from
       65500 to 40 is 76 cycles. */
    bench_kept_cycles = (uint16_t)(bench_kept_cycles + (uint16_t)(BENCH_CYCLES - start));
#endif
}

/* The baseline: a call, one volatile load, a widening store and the return, with no conversion in
   between. */
WRAPPER void bench_none(void) {
    bench_number_out = bench_count;
}

/* ---- Ours, the C interface */

#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_unpack_time)
WRAPPER void bench_c_unpack_time(void) {
    epocha_time_fields const fields = epocha_unpack_time(bench_count);
    /* Handing the address to a function that is not inlined and stores the bytes in a global keeps
       the whole record from being optimised away. */
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_pack_time)
WRAPPER void bench_c_pack_time(void) {
    bench_number_out = epocha_pack_time(bench_fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_format_time)
WRAPPER void bench_c_format_time(void) {
    (void)epocha_format_time(bench_count, bench_text_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_text_to_long)
WRAPPER void bench_c_text_to_long(void) {
    /* The length goes in with the text, whereas strtol has to find the end itself. */
    bench_number_out = epocha_text_to_long(bench_text, bench_length);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_decimal_text)
WRAPPER void bench_c_decimal_text(void) {
    (void)epocha_decimal_text(bench_count, bench_text_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_number_text)
WRAPPER void bench_c_number_text(void) {
    (void)epocha_number_text(bench_count, 10, bench_text_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_two_digit_text)
WRAPPER void bench_c_two_digit_text(void) {
    (void)epocha_two_digit_text(bench_minute, bench_text_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_gmtime_r)
WRAPPER void bench_c_gmtime_r(void) {
    (void)epocha_gmtime_r(bench_count, &bench_tm_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_timegm)
WRAPPER void bench_c_timegm(void) {
    bench_number_out = epocha_timegm(&bench_tm);
}
#endif

/* ---- Ours past 2038, the C interface */

#if !defined(BENCH_NO_WIDE)
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_unpack_time_unsigned)
WRAPPER void bench_c_unpack_time_unsigned(void) {
    /* The cast takes a negative count past 2038: -1 becomes 4294967295, in the year 2106. */
    epocha_time_fields const fields = epocha_unpack_time_unsigned((uint32_t)bench_count);
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_pack_time_unsigned)
WRAPPER void bench_c_pack_time_unsigned(void) {
    bench_number_out = epocha_pack_time_unsigned(bench_fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_unpack_time64)
WRAPPER void bench_c_unpack_time64(void) {
    epocha_time_fields fields;
    (void)epocha_unpack_time64(bench_count64, &fields);
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_pack_time64)
WRAPPER void bench_c_pack_time64(void) {
    bench_number_out = epocha_pack_time64(bench_fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_unpack_time_since)
WRAPPER void bench_c_unpack_time_since(void) {
    /* measure.c gives this operation a start 315360000 seconds, 3650 days, before the count, and
       expects the fields of the count itself, negative ones included, although only its low 32
       bits are passed. */
    epocha_time_fields fields;
    (void)epocha_unpack_time_since((uint32_t)bench_count, bench_start, &fields);
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_iso_text)
WRAPPER void bench_c_iso_text(void) {
    (void)epocha_iso_text(bench_count64, bench_text_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_read_iso_time)
/* 20 is the length of a text such as "2000-02-29T00:00:00Z", without its NUL. */
WRAPPER void bench_c_read_iso_time(void) {
    /* The status is dropped, so t starts at 0 to have a defined value even if nothing is written
       to it. */
    int64_t t = 0;
    (void)epocha_read_iso_time(bench_iso, 20, &t);
    bench_number_out = t;
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_c_read_compile_time)
WRAPPER void bench_c_read_compile_time(void) {
    int64_t t = 0;
    (void)epocha_read_compile_time(bench_date, bench_time, &t);
    bench_number_out = t;
}
#endif
#endif

/* ---- The C library's counterparts */

#if !defined(BENCH_NO_LIBC)

#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_unpack_time)
WRAPPER void bench_libc_unpack_time(void) {
    /* gmtime_r takes an address, so the volatile count is first copied into a time_t of the
       library's own epoch. */
    time_t const t = LIBC_TIME(bench_count);
    (void)gmtime_r(&t, &bench_tm_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_pack_time)
WRAPPER void bench_libc_pack_time(void) {
    /* mktime and its kin may normalise the struct they are given; the copy keeps bench_tm as it
       was set for the wrappers that read it later. */
    struct tm tm = bench_tm;
#if defined(__AVR__)
    /* The way back from LIBC_TIME, widened before the sum: 1200798847 gives 2147483647. */
    bench_number_out = (int64_t)mk_gmtime(&tm) + UNIX_TO_Y2K;
#elif defined(__PICOLIBC__)
    bench_number_out = (int64_t)timegm(&tm);
#else
    /* newlib has no timegm; with no time zone set, mktime takes UTC. */
    bench_number_out = (int64_t)mktime(&tm);
#endif
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_format_time)
/* asctime_r takes fields, not a count, so the cost of this counterpart includes gmtime_r. */
WRAPPER void bench_libc_format_time(void) {
    time_t const t = LIBC_TIME(bench_count);
    struct tm tm;
    (void)gmtime_r(&t, &tm);
    /* avr-libc's asctime_r returns nothing, the others the text. */
    asctime_r(&tm, bench_text_out);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_text_to_long)
WRAPPER void bench_libc_text_to_long(void) {
    /* Needs a NUL or another non-digit after the number. long has at least 32 bits, so every
       int32_t count fits. */
    bench_number_out = strtol(bench_text, NULL, 10);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_decimal_text)
WRAPPER void bench_libc_decimal_text(void) {
    (void)snprintf(bench_text_out, sizeof bench_text_out, "%ld", (long)bench_count);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_number_text)
WRAPPER void bench_libc_number_text(void) {
    (void)snprintf(bench_text_out, sizeof bench_text_out, "%10ld", (long)bench_count);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_libc_two_digit_text)
/* Minute 7 gives "07"; the cast to long is what "%ld" requires, whatever type int32_t is. */
WRAPPER void bench_libc_two_digit_text(void) {
    (void)snprintf(bench_text_out, sizeof bench_text_out, "%02ld", (long)bench_minute);
}
#endif
#if !defined(BENCH_NO_WIDE)
#if !defined(__XTENSA__) && (defined(BENCH_ALL) || defined(BENCH_PROBE_libc_iso_text))
WRAPPER void bench_libc_iso_text(void) {
    time_t const t = LIBC_TIME(bench_count64);
    struct tm tm;
    (void)gmtime_r(&t, &tm);
#if defined(__AVR__)
    isotime_r(&tm, bench_text_out);
#else
    (void)strftime(bench_text_out, sizeof bench_text_out, "%Y-%m-%dT%H:%M:%SZ", &tm);
#endif
}
#endif
#if !defined(__AVR__) && !defined(__XTENSA__) && \
    (defined(BENCH_ALL) || defined(BENCH_PROBE_libc_read_iso_time))
WRAPPER void bench_libc_read_iso_time(void) {
    struct tm tm;
    /* strptime sets only what its format names; the rest, such as tm_isdst, which mktime reads,
       would otherwise be indeterminate. */
    memset(&tm, 0, sizeof tm);
    (void)strptime(bench_iso, "%Y-%m-%dT%H:%M:%SZ", &tm);
#if defined(__PICOLIBC__)
    bench_number_out = (int64_t)timegm(&tm);
#else
    /* mktime takes the fields as local time, so this equals the UTC count only while no time zone
       is set. */
    bench_number_out = (int64_t)mktime(&tm);
#endif
}
#endif
#endif
#endif
