/* SPDX-License-Identifier: MIT */
/*
 * The wrappers of operations.h for the C interface and the C library (none
 * of the C library's with OPERATIONS_NO_LIBC), and the objects they read
 * and write, which every build has.
 */
/* timegm and strptime, which picolibc and newlib declare outside strict
   C99. */
#define _DEFAULT_SOURCE 1
/* Both macros have to stand above the first include, since operations.h already brings in <time.h>
   and a C library looks at them when its headers are read. */
#define _XOPEN_SOURCE 700

#include "operations.h"

#include <epocha/unix_time.h>

#if !defined(OPERATIONS_NO_LIBC)
#include <stdio.h>
#include <stdlib.h>
#endif
#include <string.h>
#include <time.h>

/* Never inlined and, where the compiler knows it, not specialised for the
 * arguments it sees (noipa), so that each call is the call a user makes.
 * SDCC inlines only what is declared inline, and has no __attribute__. */
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 8
#define WRAPPER __attribute__((noipa))
#elif defined(__clang__)
/* Clang defines __GNUC__ as well, so its test has to come before the plain GCC one, whose noclone
   it does not know. */
#define WRAPPER __attribute__((noinline))
#elif defined(__GNUC__)
#define WRAPPER __attribute__((noinline, noclone))
#else
#define WRAPPER
#endif

#if defined(__AVR__)
/* From 1970 to 2000 there are 30 years of 365 days and 7 leap days: 10957 days of 86400 seconds,
   946684800. */
#define UNIX_TO_Y2K INT32_C(946684800) /* avr-libc's time_t starts at 2000-01-01 */
/* The shift comes before the cast, so the subtraction is done in the count's own type: a count of
   946684800 becomes 0, the start of avr-libc's time. */
#define LIBC_TIME(count) ((time_t)((count)-UNIX_TO_Y2K))
#else
#define LIBC_TIME(count) ((time_t)(count))
#endif

/* Volatile, so that each wrapper loads its input from memory and the compiler cannot compute a
   result ahead from a value it knows. */
int32_t volatile operation_count;
int32_t volatile operation_minute;
/* Here the pointer is volatile and the characters are not: the wrapper loads the address once, and
   the function called reads the text as ordinary memory. */
char const* volatile operation_text;
size_t volatile operation_length;
/* The two records are not volatile, so that they can be passed by value or by a plain pointer
   without a cast. */
epocha_time_fields operation_fields OPERATION_WORD_ALIGNED;
struct tm operation_tm;
int64_t volatile operation_count64;
int64_t volatile operation_start;
char const* volatile operation_iso;
char const* volatile operation_date;
char const* volatile operation_time;

int64_t operation_number_out;
struct tm operation_tm_out;
/* The longest text written here is asctime's: 24 characters, a line feed and the terminating NUL,
   26 bytes. */
char operation_text_out[32];
unsigned char operation_kept[32];

#if defined(OPERATIONS_CYCLES)
uint16_t volatile operation_kept_cycles;
#endif

#if defined(__SDCC)
/* Both point into storage that belongs to the library, which a later gmtime or asctime may
   overwrite: what they point to has to be copied before the next such call. */
struct tm* operation_libc_tm;
char* operation_libc_text;

/* The bodies are empty because only the call matters, as a place to stop at. Two functions rather
   than one let the driver tell the edges of a measured call from those of a copy inside it. */
void operation_mark(void) {}
void operation_keep_mark(void) {}

/* Our wrappers of the forms by value call those by address, which write
   the record where operation_keep would copy it: an 8-bit chip has no
   alignment to keep. */
#define OPERATION_KEPT_FIELDS ((epocha_time_fields*)(void*)operation_kept)
#endif

/* Where cycles are counted, the cycles of its copy go to
   operation_kept_cycles, for the measurement to take off; elsewhere the driver
   leaves its instructions out of the count. */
#if defined(__GNUC__)
__attribute__((noinline))
#endif
void operation_keep(void const* result, size_t size) {
#if defined(OPERATIONS_CYCLES)
    /* Read before anything else in the body, so that the whole copy falls between the two readings
       of the counter. */
    uint16_t const start = OPERATIONS_CYCLES;
#elif defined(__SDCC)
    operation_keep_mark();
#endif
    unsigned char const* from = (unsigned char const*)result;
    /* Stops at the end of operation_kept, so a larger result is cut to its first 32 bytes without
       notice. A size of 0 copies nothing and leaves the earlier bytes, which is how firmware_main
       calls it. */
    for (size_t i = 0; i < size && i < sizeof operation_kept; ++i) operation_kept[i] = from[i];
#if defined(OPERATIONS_CYCLES)
    /* The difference is taken modulo 65536, so it holds across one wrap of the 16-bit counter:
       from 65000 to 200 it gives 736. A copy must take fewer than 65536 cycles. The sum adds up
       over calls until the measuring code sets it to 0. */
    operation_kept_cycles = (uint16_t)(operation_kept_cycles + (uint16_t)(OPERATIONS_CYCLES - start));
#elif defined(__SDCC)
    operation_keep_mark();
#endif
}

/* Does one load of a 32-bit input and one widened 64-bit store, the same frame that the wrappers
   with a number for a result have around their call. */
WRAPPER void operation_none(void) {
    operation_number_out = operation_count;
}

/* ---- Ours, the C interface */

#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_unpack_time)
WRAPPER void operation_c_unpack_time(void) {
#if EPOCHA_RECORDS_BY_VALUE
    epocha_time_fields const fields = epocha_unpack_time(operation_count);
    operation_keep(&fields, sizeof fields);
#else
    /* OPERATION_KEPT_FIELDS is defined for SDCC alone, so another target that has no records by
       value would need a definition of its own. The record lands in operation_kept directly, with
       no operation_keep to leave out of the count. */
    epocha_unpack_time_to(operation_count, OPERATION_KEPT_FIELDS);
#endif
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_pack_time)
WRAPPER void operation_c_pack_time(void) {
#if EPOCHA_RECORDS_BY_VALUE
    operation_number_out = epocha_pack_time(operation_fields);
#else
    operation_number_out = epocha_pack_time_from(&operation_fields);
#endif
}
#endif
#if !defined(OPERATIONS_NO_BY_ADDRESS) && (defined(OPERATIONS_OURS_C) || defined(OPERATION_c_unpack_time_to))
WRAPPER void operation_c_unpack_time_to(void) {
    /* The record is first written to the stack, as in a caller's code, and only then copied, so
       the copy stays out of the measured cost. */
    epocha_time_fields fields;
    epocha_unpack_time_to(operation_count, &fields);
    operation_keep(&fields, sizeof fields);
}
#endif
#if !defined(OPERATIONS_NO_BY_ADDRESS) && (defined(OPERATIONS_OURS_C) || defined(OPERATION_c_pack_time_from))
WRAPPER void operation_c_pack_time_from(void) {
    operation_number_out = epocha_pack_time_from(&operation_fields);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_format_time)
WRAPPER void operation_c_format_time(void) {
    char text[25];
    /* The inner call fills text before operation_keep runs, as its return value is an argument.
       That length leaves out the NUL, hence the 1 added: 24 characters and the NUL fill the 25
       bytes. */
    operation_keep(text, epocha_format_time(operation_count, text) + 1);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_text_to_long)
WRAPPER void operation_c_text_to_long(void) {
    /* The length goes in beside the text, so operation_text and operation_length must be set
       together; strtol, its counterpart, finds the end itself. */
    operation_number_out = epocha_text_to_long(operation_text, operation_length);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_decimal_text)
WRAPPER void operation_c_decimal_text(void) {
    /* Room for the longest 32-bit number, -2147483648, which has 11 characters, and the NUL. */
    char text[12];
    operation_keep(text, epocha_decimal_text(operation_count, text) + 1);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_number_text)
WRAPPER void operation_c_number_text(void) {
    /* Ten characters for the width passed below, and the NUL: the two numbers have to change
       together. */
    char text[11];
    operation_keep(text, epocha_number_text(operation_count, 10, text) + 1);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_two_digit_text)
WRAPPER void operation_c_two_digit_text(void) {
    char text[3];
    operation_keep(text, epocha_two_digit_text(operation_minute, text) + 1);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_gmtime_r)
WRAPPER void operation_c_gmtime_r(void) {
    (void)epocha_gmtime_r(operation_count, &operation_tm_out);
}
#endif
#if EPOCHA_TIMEGM && (defined(OPERATIONS_OURS_C) || defined(OPERATION_c_timegm))
/* Built under the same EPOCHA_TIMEGM condition that puts the name in OPERATIONS_TIMEGM, so the
   list and the definitions agree. */
WRAPPER void operation_c_timegm(void) {
    operation_number_out = epocha_timegm(&operation_tm);
}
#endif

/* ---- Ours past 2038, the C interface */

#if !defined(OPERATIONS_NO_WIDE)
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_unpack_time_unsigned)
WRAPPER void operation_c_unpack_time_unsigned(void) {
#if EPOCHA_RECORDS_BY_VALUE
    /* The cast keeps the 32 bits and reads them as unsigned: -2147483648 becomes 2147483648, the
       first second past the signed range, 2038-01-19 03:14:08. */
    epocha_time_fields const fields = epocha_unpack_time_unsigned((uint32_t)operation_count);
    operation_keep(&fields, sizeof fields);
#else
    epocha_unpack_time_unsigned_to((uint32_t)operation_count, OPERATION_KEPT_FIELDS);
#endif
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_pack_time_unsigned)
WRAPPER void operation_c_pack_time_unsigned(void) {
#if EPOCHA_RECORDS_BY_VALUE
    operation_number_out = epocha_pack_time_unsigned(operation_fields);
#else
    operation_number_out = epocha_pack_time_unsigned_from(&operation_fields);
#endif
}
#endif
#if !defined(OPERATIONS_NO_BY_ADDRESS) && \
    (defined(OPERATIONS_OURS_C) || defined(OPERATION_c_unpack_time_unsigned_to))
WRAPPER void operation_c_unpack_time_unsigned_to(void) {
    epocha_time_fields fields;
    epocha_unpack_time_unsigned_to((uint32_t)operation_count, &fields);
    operation_keep(&fields, sizeof fields);
}
#endif
#if !defined(OPERATIONS_NO_BY_ADDRESS) && \
    (defined(OPERATIONS_OURS_C) || defined(OPERATION_c_pack_time_unsigned_from))
WRAPPER void operation_c_pack_time_unsigned_from(void) {
    operation_number_out = epocha_pack_time_unsigned_from(&operation_fields);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_unpack_time64)
WRAPPER void operation_c_unpack_time64(void) {
    epocha_time_fields fields;
    (void)epocha_unpack_time64(operation_count64, &fields);
    operation_keep(&fields, sizeof fields);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_pack_time64)
WRAPPER void operation_c_pack_time64(void) {
#if EPOCHA_RECORDS_BY_VALUE
    operation_number_out = epocha_pack_time64(operation_fields);
#else
    operation_number_out = epocha_pack_time64_from(&operation_fields);
#endif
}
#endif
#if !defined(OPERATIONS_NO_BY_ADDRESS) && \
    (defined(OPERATIONS_OURS_C) || defined(OPERATION_c_pack_time64_from))
WRAPPER void operation_c_pack_time64_from(void) {
    operation_number_out = epocha_pack_time64_from(&operation_fields);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_unpack_time_since)
WRAPPER void operation_c_unpack_time_since(void) {
    epocha_time_fields fields;
    (void)epocha_unpack_time_since((uint32_t)operation_count, operation_start, &fields);
    operation_keep(&fields, sizeof fields);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_iso_text)
WRAPPER void operation_c_iso_text(void) {
    /* An ISO text such as 2024-02-29T12:34:56Z has 20 characters, and the NUL makes 21. */
    char text[21];
    operation_keep(text, epocha_iso_text(operation_count64, text) + 1);
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_read_iso_time)
WRAPPER void operation_c_read_iso_time(void) {
    /* Set to 0 because the call's return value is dropped: a text that is refused with t left
       untouched then stores 0, not an indeterminate value. The length 20 below is fixed, so
       operation_iso must point to at least that many characters. */
    int64_t t = 0;
    (void)epocha_read_iso_time(operation_iso, 20, &t);
    operation_number_out = t;
}
#endif
#if defined(OPERATIONS_OURS_C) || defined(OPERATION_c_read_compile_time)
WRAPPER void operation_c_read_compile_time(void) {
    int64_t t = 0;
    (void)epocha_read_compile_time(operation_date, operation_time, &t);
    operation_number_out = t;
}
#endif
#endif

/* ---- The C library's counterparts */

#if !defined(OPERATIONS_NO_LIBC)

#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_unpack_time)
WRAPPER void operation_libc_unpack_time(void) {
#if defined(__SDCC)
    time_t t = LIBC_TIME(operation_count);
    operation_libc_tm = gmtime(&t);
#else
    /* The function takes the address of a time_t, and operation_count is a volatile 32-bit object,
       so the count is first converted into a local one. */
    time_t const t = LIBC_TIME(operation_count);
    (void)gmtime_r(&t, &operation_tm_out);
#endif
}
#endif
#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_pack_time)
WRAPPER void operation_libc_pack_time(void) {
    /* A copy, because these functions normalise the record they are given and write tm_wday and
       tm_yday back into it. Working on operation_tm itself would change the input of later calls. */
    struct tm tm;
    tm = operation_tm;
#if defined(__AVR__)
    /* Widened before the addition, so that the sum is made in 64 bits and cannot wrap in a 32-bit
       time_t. For 2000-01-01 mk_gmtime gives 0, and 946684800 is stored. */
    operation_number_out = (int64_t)mk_gmtime(&tm) + UNIX_TO_Y2K;
#elif defined(__PICOLIBC__)
    operation_number_out = (int64_t)timegm(&tm);
#else
    /* newlib has no timegm; with no time zone set, mktime takes UTC; SDCC's
       library knows no time zone. */
    operation_number_out = (int64_t)mktime(&tm);
#endif
}
#endif
#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_format_time)
WRAPPER void operation_libc_format_time(void) {
#if defined(__SDCC)
    time_t t = LIBC_TIME(operation_count);
    /* asctime reads the static record that gmtime returns and gives back the address of its own
       static text; only that address is stored here. */
    operation_libc_text = asctime(gmtime(&t));
#else
    time_t const t = LIBC_TIME(operation_count);
    /* The record is only a step on the way to the text, so it stays on the stack and
       operation_tm_out is left as it was. */
    struct tm tm;
    (void)gmtime_r(&t, &tm);
    /* avr-libc's asctime_r returns nothing, the others the text. */
    asctime_r(&tm, operation_text_out);
#endif
}
#endif
#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_text_to_long)
WRAPPER void operation_libc_text_to_long(void) {
    /* With a null end pointer strtol does not report where it stopped. Its result is a long, 32
       bits wide on some targets, and is widened by the store. */
    operation_number_out = strtol(operation_text, NULL, 10);
}
#endif
#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_decimal_text)
/* The casts to long in this and the next two wrappers match the conversion "%ld", as int32_t is
   int on some targets and long on others. */
WRAPPER void operation_libc_decimal_text(void) {
#if defined(__SDCC)
    (void)sprintf(operation_text_out, "%ld", (long)operation_count);
#else
    (void)snprintf(operation_text_out, sizeof operation_text_out, "%ld", (long)operation_count);
#endif
}
#endif
#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_number_text)
/* The width is a minimum, filled with spaces on the left: 1234 gets six of them, while -2147483648
   is written with all its 11 characters. */
WRAPPER void operation_libc_number_text(void) {
#if defined(__SDCC)
    (void)sprintf(operation_text_out, "%10ld", (long)operation_count);
#else
    (void)snprintf(operation_text_out, sizeof operation_text_out, "%10ld", (long)operation_count);
#endif
}
#endif
#if defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_two_digit_text)
/* Pads with a zero: a minute of 7 gives 07. */
WRAPPER void operation_libc_two_digit_text(void) {
#if defined(__SDCC)
    (void)sprintf(operation_text_out, "%02ld", (long)operation_minute);
#else
    (void)snprintf(operation_text_out, sizeof operation_text_out, "%02ld", (long)operation_minute);
#endif
}
#endif
#if !defined(OPERATIONS_NO_WIDE)
#if !defined(__XTENSA__) && !defined(__SDCC) && \
    (defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_iso_text))
WRAPPER void operation_libc_iso_text(void) {
    /* The 64-bit count is cut to the width of the target's time_t, so only there does it reach as
       far as the type allows. */
    time_t const t = LIBC_TIME(operation_count64);
    struct tm tm;
    (void)gmtime_r(&t, &tm);
#if defined(__AVR__)
    isotime_r(&tm, operation_text_out);
#else
    (void)strftime(operation_text_out, sizeof operation_text_out, "%Y-%m-%dT%H:%M:%SZ", &tm);
#endif
}
#endif
#if !defined(__AVR__) && !defined(__XTENSA__) && !defined(__SDCC) && \
    (defined(OPERATIONS_LIBC_ALL) || defined(OPERATION_libc_read_iso_time))
WRAPPER void operation_libc_read_iso_time(void) {
    struct tm tm;
    /* strptime sets only the fields its format names. Cleared first, tm_isdst is 0, no daylight
       saving time, when the conversion below reads it, and not whatever the stack held. */
    memset(&tm, 0, sizeof tm);
    (void)strptime(operation_iso, "%Y-%m-%dT%H:%M:%SZ", &tm);
#if defined(__PICOLIBC__)
    operation_number_out = (int64_t)timegm(&tm);
#else
    operation_number_out = (int64_t)mktime(&tm);
#endif
}
#endif
#endif
#endif
