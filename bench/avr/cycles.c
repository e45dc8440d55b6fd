/* SPDX-License-Identifier: MIT */
/*
 * An ATmega328P firmware that counts the cycles of each of our operations
 * and of avr-libc's counterpart on the same counts, for bench/avr.sh, and
 * checks that both give the same results.
 *
 * Timer1 counts at the CPU clock (TCCR1B = 1). A call is measured as
 * TCNT1 = 0, the call, a read of TCNT1, less the same write and read with
 * nothing between them; the overflow flag is cleared first and must still
 * be clear after, so no call may take 65536 cycles or more. Every call is
 * a wrapper that is never inlined, reading its inputs from volatile
 * objects and storing its result, so that the call and its set-up are
 * counted on both sides alike.
 *
 * avr-libc's time_t is an unsigned count of seconds from 2000-01-01, so
 * the counts are those that both can hold, from 2000-01-01 to 2038-01-19:
 * ours at t, avr-libc's at t - 946684800.
 *
 * Output, one line each, on USART0:
 *   calibration N
 *   cycles OPERATION T OURS THEIRS
 *   disagree OPERATION T      (the two results differ; the run fails)
 *   overflow OPERATION T      (a call too long for Timer1)
 */
#include <avr/io.h>
#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "firmware.h"

#define WRAPPER __attribute__((noinline, noclone))
#define UNIX_TO_Y2K UINT32_C(946684800) /* 2000-01-01 as a Unix time */

/* 2000-01-01, 2000-02-29, the count the cycles were first measured at
   (2009-07-04 05:20:00), and on to the last count. */
static int32_t const counts[] = {946684800,  951782400,  1000000000, 1246684800,
                                 1500000000, 1700000000, 2000000000, 2147483647};
#define COUNTS (sizeof counts / sizeof counts[0])

/* The inputs and results of the wrappers. */
static int32_t volatile count_in;
static time_t volatile y2k_in;
static char const* volatile text_in;
static size_t volatile length_in;
static struct tm tm_in;
static epocha_time_fields fields_in;

static epocha_time_fields fields_out;
static int32_t count_out;
static time_t y2k_out;
static long long_out;
static struct tm tm_out;
static char text_out[26];

static WRAPPER void ours_unpack_time(void) {
    fields_out = epocha_unpack_time(count_in);
}
static WRAPPER void ours_pack_time(void) {
    count_out = epocha_pack_time(fields_in);
}
static WRAPPER void ours_format_time(void) {
    (void)epocha_format_time(count_in, text_out);
}
static WRAPPER void ours_text_to_long(void) {
    count_out = epocha_text_to_long(text_in, length_in);
}
static WRAPPER void ours_gmtime_r(void) {
    (void)epocha_gmtime_r(count_in, &tm_out);
}
static WRAPPER void ours_timegm(void) {
    count_out = epocha_timegm(&tm_in);
}

static WRAPPER void libc_gmtime_r(void) {
    time_t const t = y2k_in;
    gmtime_r(&t, &tm_out);
}
static WRAPPER void libc_mk_gmtime(void) {
    y2k_out = mk_gmtime(&tm_in);
}
static WRAPPER void libc_gmtime_r_asctime_r(void) {
    time_t const t = y2k_in;
    struct tm tm;
    gmtime_r(&t, &tm);
    asctime_r(&tm, text_out);
}
static WRAPPER void libc_strtol(void) {
    long_out = strtol(text_in, NULL, 10);
}

static uint16_t calibration;

/* Cycles of one call of f, or 0xFFFF where Timer1 overflowed. */
static uint16_t cycles_of(void (*f)(void)) {
    TIFR1 = 1U << TOV1; /* a 1 clears the flag */
    TCNT1 = 0;
    f();
    uint16_t const elapsed = TCNT1;
    if (TIFR1 & (1U << TOV1)) return 0xFFFF;
    return (uint16_t)(elapsed - calibration);
}

static void measure_calibration(void) {
    TCNT1 = 0;
    calibration = TCNT1;
}

/* ---- Output */

static void write_number(uint32_t n) {
    char digits[11];
    size_t at = sizeof digits - 1;
    digits[at] = '\0';
    do {
        digits[--at] = (char)('0' + n % 10U);
        n /= 10U;
    } while (n != 0);
    firmware_write_text(digits + at);
}

static int failed;

static void write_line(char const* what, char const* operation, int32_t t) {
    firmware_write_text(what);
    firmware_write_text(" ");
    firmware_write_text(operation);
    firmware_write_text(" ");
    write_number((uint32_t)t);
}

/* One count: both calls measured, then their results compared. */
static void measure(char const* operation, int32_t t, void (*ours)(void), void (*theirs)(void)) {
    uint16_t const ours_cycles = cycles_of(ours);
    uint16_t const theirs_cycles = cycles_of(theirs);
    if (ours_cycles == 0xFFFF || theirs_cycles == 0xFFFF) {
        write_line("overflow", operation, t);
        firmware_write_text("\n");
        failed = 1;
        return;
    }
    write_line("cycles", operation, t);
    firmware_write_text(" ");
    write_number(ours_cycles);
    firmware_write_text(" ");
    write_number(theirs_cycles);
    firmware_write_text("\n");
}

static void expect(int holds, char const* operation, int32_t t) {
    if (holds) return;
    write_line("disagree", operation, t);
    firmware_write_text("\n");
    failed = 1;
}

static int same_fields(epocha_time_fields const* f, struct tm const* tm) {
    /* uint16_t promotes to unsigned int where int has 16 bits */
    return (int32_t)f->year == tm->tm_year + 1900L && (int32_t)f->month == tm->tm_mon + 1L &&
           (int32_t)f->day == tm->tm_mday && (int32_t)f->hour == tm->tm_hour &&
           (int32_t)f->minute == tm->tm_min && (int32_t)f->second == tm->tm_sec;
}

static int same_tm(struct tm const* a, struct tm const* b) {
    return a->tm_year == b->tm_year && a->tm_mon == b->tm_mon && a->tm_mday == b->tm_mday &&
           a->tm_hour == b->tm_hour && a->tm_min == b->tm_min && a->tm_sec == b->tm_sec &&
           a->tm_wday == b->tm_wday && a->tm_yday == b->tm_yday;
}

int firmware_main(void) {
    TCCR1A = 0;
    TCCR1B = 1U << CS10; /* the CPU clock, no prescaler */
    measure_calibration();
    firmware_write_text("calibration ");
    write_number(calibration);
    firmware_write_text("\n");

    for (size_t i = 0; i < COUNTS; ++i) {
        int32_t const t = counts[i];
        count_in = t;
        y2k_in = (time_t)((uint32_t)t - UNIX_TO_Y2K);

        /* unpack_time and gmtime_r */
        ours_unpack_time();
        libc_gmtime_r();
        expect(same_fields(&fields_out, &tm_out), "unpack_time", t);
        measure("unpack_time", t, ours_unpack_time, libc_gmtime_r);

        /* pack_time and mk_gmtime, of the fields of t */
        fields_in = fields_out;
        tm_in = tm_out;
        ours_pack_time();
        libc_mk_gmtime();
        expect(count_out == t && (uint32_t)y2k_out == (uint32_t)t - UNIX_TO_Y2K, "pack_time", t);
        measure("pack_time", t, ours_pack_time, libc_mk_gmtime);

        /* format_time and gmtime_r + asctime_r */
        char ours_text[25];
        ours_format_time();
        memcpy(ours_text, text_out, sizeof ours_text);
        libc_gmtime_r_asctime_r();
        /* avr-libc writes a one-digit day with a leading zero */
        if (ours_text[8] == ' ' && text_out[8] == '0') text_out[8] = ' ';
        expect(memcmp(ours_text, text_out, 24) == 0 && ours_text[24] == '\0', "format_time", t);
        measure("format_time", t, ours_format_time, libc_gmtime_r_asctime_r);

        /* text_to_long and strtol, of the same decimal text */
        char digits[12];
        size_t const length = epocha_decimal_text(t, digits);
        text_in = digits;
        length_in = length;
        ours_text_to_long();
        libc_strtol();
        expect(count_out == t && long_out == t, "text_to_long", t);
        measure("text_to_long", t, ours_text_to_long, libc_strtol);

        /* epocha_gmtime_r and gmtime_r */
        ours_gmtime_r();
        struct tm const ours_tm = tm_out;
        libc_gmtime_r();
        expect(same_tm(&ours_tm, &tm_out), "gmtime_r", t);
        measure("gmtime_r", t, ours_gmtime_r, libc_gmtime_r);

        /* epocha_timegm and mk_gmtime, of the same struct tm */
        tm_in = tm_out;
        ours_timegm();
        libc_mk_gmtime();
        expect(count_out == t && (uint32_t)y2k_out == (uint32_t)t - UNIX_TO_Y2K, "timegm", t);
        measure("timegm", t, ours_timegm, libc_mk_gmtime);
    }
    firmware_write_text(failed ? "failed\n" : "done\n");
    return failed;
}
