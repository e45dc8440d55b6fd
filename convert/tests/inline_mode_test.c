/* SPDX-License-Identifier: MIT */
/*
 * The C interface inline (EPOCHA_INLINE), in a program that links no
 * libepocha: known results, worked out by hand, and every day of the
 * signed range there and back by value and by address. The program's own
 * names are the core's everyday words, declared before the header and
 * after it; inline_mode_other.c takes the header inline too, and the two
 * link into one program.
 */
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* Names of a program's own that the core uses too. */
typedef struct fields {
    int count;
} fields;
static int pack(int a, int b) {
    return a * 10 + b;
}

#define EPOCHA_INLINE
#include <epocha/unix_time.h>

#include "inline_mode_other.h"

typedef struct date {
    int day;
} date;
static int split(int n) {
    return n / 2;
}
static int is_leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}
static int multiply_high(int a, int b) {
    return a * b;
}

static int failures = 0;

static void expect(int holds, char const* what, int64_t t) {
    if (!holds) {
        (void)printf("failed: %s at %" PRId64 "\n", what, t);
        ++failures;
    }
}

static int has_fields(epocha_time_fields const* f, unsigned year, unsigned month, unsigned day, unsigned hour,
                      unsigned minute, unsigned second) {
    return f->year == year && f->month == month && f->day == day && f->hour == hour && f->minute == minute &&
           f->second == second;
}

static void check_known(void) {
    static struct {
        int32_t t;
        unsigned year, month, day, hour, minute, second;
        char const* text;
    } const known[] = {
        {INT32_MIN, 1901, 12, 13, 20, 45, 52, "Fri Dec 13 20:45:52 1901"},
        {-1, 1969, 12, 31, 23, 59, 59, "Wed Dec 31 23:59:59 1969"},
        {0, 1970, 1, 1, 0, 0, 0, "Thu Jan  1 00:00:00 1970"},
        {951782400, 2000, 2, 29, 0, 0, 0, "Tue Feb 29 00:00:00 2000"},
        {1234567890, 2009, 2, 13, 23, 31, 30, "Fri Feb 13 23:31:30 2009"},
        {INT32_MAX, 2038, 1, 19, 3, 14, 7, "Tue Jan 19 03:14:07 2038"},
    };
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i) {
        int32_t const t = known[i].t;
        epocha_time_fields f;
        epocha_unpack_time_to(t, &f);
        expect(has_fields(&f, known[i].year, known[i].month, known[i].day, known[i].hour, known[i].minute,
                          known[i].second),
               "unpack_time_to", t);
        epocha_time_fields const v = epocha_unpack_time(t);
        expect(memcmp(&v, &f, sizeof f) == 0, "unpack_time", t);
        expect(epocha_pack_time_from(&f) == t && epocha_pack_time(f) == t, "pack_time", t);
        char text[25];
        expect(epocha_format_time(t, text) == 24 && strcmp(text, known[i].text) == 0, "format_time", t);
        char decimal[12];
        size_t const length = epocha_decimal_text(t, decimal);
        expect(epocha_text_to_long(decimal, length) == t, "decimal_text and text_to_long", t);
    }
    char decimal[12];
    expect(epocha_decimal_text(INT32_MIN, decimal) == 11 && strcmp(decimal, "-2147483648") == 0,
           "decimal_text", INT32_MIN);
    epocha_time_fields f;
    epocha_unpack_time_unsigned_to(UINT32_MAX, &f);
    expect(has_fields(&f, 2106, 2, 7, 6, 28, 15) && epocha_pack_time_unsigned_from(&f) == UINT32_MAX,
           "unpack_time_unsigned_to", UINT32_MAX);
    char iso[21];
    expect(epocha_iso_text(1234567890, iso) == 20 && strcmp(iso, "2009-02-13T23:31:30Z") == 0, "iso_text",
           1234567890);
    struct tm tm;
    expect(epocha_gmtime_r(0, &tm) == &tm && tm.tm_wday == 4 && tm.tm_yday == 0 && tm.tm_year == 70,
           "gmtime_r", 0);
}

static void check_every_day(void) {
    for (int64_t t = INT32_MIN; t <= INT32_MAX; t += 86400) {
        int32_t const count = (int32_t)t;
        epocha_time_fields f;
        epocha_unpack_time_to(count, &f);
        if (epocha_pack_time_from(&f) != count || epocha_pack_time(epocha_unpack_time(count)) != count) {
            expect(0, "a day there and back", t);
            return;
        }
    }
}

int main(void) {
    check_known();
    check_every_day();
    /* The other file's copy of the library gives the same. */
    expect(other_pack_time(1234567890) == 1234567890, "the other translation unit", 1234567890);
    /* And the program's own names are its own. */
    fields const own = {pack(4, 2)};
    date const day = {split(own.count)};
    expect(day.day == 21 && is_leap(2000) && !is_leap(2100) && multiply_high(6, 7) == 42,
           "the program's names", 0);
    if (failures == 0) (void)printf("inline mode: every check held\n");
    return failures == 0 ? 0 : 1;
}
