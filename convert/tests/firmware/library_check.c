/* SPDX-License-Identifier: MIT */
/*
 * The library's C interface on the device, checked against a reference
 * that shares none of its code: an odometer of calendar fields that steps
 * on from a reading known by hand, carrying seconds into minutes, hours,
 * days, months and years with month lengths and a leap rule of its own,
 * and a writer of decimal and hexadecimal text of its own. Every reading is
 * checked through every operation; the sweeps cross the whole signed
 * 32-bit range at a prime stride, and go second by second over the ends of
 * the range and around every year end and leap day. Past it, the same
 * reference checks the unsigned and 64-bit counts, the window, the ISO 8601
 * text and its reading and the build time's texts, across the years 0000
 * to 9999 at a prime stride and second by second around 2100-03-01 and the
 * ends of the unsigned range.
 *
 * One checker for both libraries: linked with the C library it checks
 * that, and linked with cxx_interface.cpp, which gives the same functions
 * by the C++ library, it checks the C++ library. It passes and returns no
 * record by value, which SDCC cannot compile, and checks the forms of the
 * interface that take or give a record by address everywhere, and those
 * that take or give one by value wherever the header has them
 * (EPOCHA_RECORDS_BY_VALUE: all but SDCC). Built with:
 *   EPOCHA_CHECK_STRUCT_TM  epocha_gmtime_r and epocha_timegm too (the C
 *                           library has them, the C++ library does not);
 *   EPOCHA_CHECK_COMPACT    sweeps for a slow chip (AVR under simavr): a
 *                           longer prime stride, two minutes at each end of
 *                           the range, ten seconds around each year end and
 *                           leap day, and no sweep day by day; as 2, for a
 *                           slower simulator still (the STM8 and the 8051
 *                           under ucsim, which run a few million
 *                           instructions a second, and SDCC's 64-bit
 *                           products in tens of thousands of cycles each):
 *                           a fortieth of the stride's readings, 20 seconds
 *                           at each end of the range, the two seconds at
 *                           each year end and leap day, 150 readings across
 *                           the years 0000 to 9999 and 8 seconds at each
 *                           edge past 2038;
 *   EPOCHA_FIRMWARE_NAME    the name that the totals line starts with.
 */
#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#include "firmware.h"

/* EPOCHA_CHECK_PART 1 checks the signed range alone, 2 the counts past it
   alone, for a chip whose RAM does not hold the texts of both; a build
   without it checks both. */
#if !defined(EPOCHA_CHECK_PART) || EPOCHA_CHECK_PART == 1
#define CHECK_SIGNED 1
#else
#define CHECK_SIGNED 0
#endif
#if !defined(EPOCHA_CHECK_PART) || EPOCHA_CHECK_PART == 2
#define CHECK_WIDE 1
#else
#define CHECK_WIDE 0
#endif

/* ---- The reference's texts and digit writers */

typedef struct text {
    char bytes[40];
    uint8_t length;
} text;

/* The checks pass texts by address and keep their frames apart: the
   firmware runs on chips with 2 KB of RAM. SDCC inlines only what is
   declared inline, and has no __attribute__. */
#if defined(__GNUC__)
#define SEPARATE_FRAME __attribute__((noinline))
#else
#define SEPARATE_FRAME
#endif

/* A record of the checks larger than a few bytes: on the 8051, whose stack
   under SDCC's --stack-auto is in its 256 bytes of internal RAM, a static
   object in external RAM. That holds the same values, as no function of
   the checker is entered again while it runs (none calls itself), but
   such a record is never given a value where it is declared. */
#if defined(__SDCC_mcs51)
#define LARGE static
#else
#define LARGE
#endif

static void clear_text(text* t) {
    t->length = 0;
}

static void put_char(text* out, char c) {
    if (out->length < sizeof out->bytes - 1) out->bytes[out->length++] = c;
}

static void put_bytes(text* out, char const* s, size_t n) {
    for (size_t i = 0; i < n; ++i) put_char(out, s[i]);
}

static void put_string(text* out, char const* s) {
    while (*s != '\0') put_char(out, *s++);
}

static char const* c_string(text* t) {
    t->bytes[t->length] = '\0';
    return t->bytes;
}

/* n in decimal, by subtracting powers of ten from the top: down to 10^9 in
   64 bits, then in 32 bits, which the rest then fits and which an 8-bit
   chip subtracts in half the time. */
static void put_decimal(text* out, int64_t n) {
    static uint64_t const high_powers[] = {UINT64_C(1000000000000000000), UINT64_C(100000000000000000),
                                           UINT64_C(10000000000000000),   UINT64_C(1000000000000000),
                                           UINT64_C(100000000000000),     UINT64_C(10000000000000),
                                           UINT64_C(1000000000000),       UINT64_C(100000000000),
                                           UINT64_C(10000000000),         1000000000};
    static uint32_t const low_powers[] = {100000000, 10000000, 1000000, 100000, 10000, 1000, 100, 10, 1};
    uint64_t rest = n < 0 ? 0 - (uint64_t)n : (uint64_t)n;
    if (n < 0) put_char(out, '-');
    int started = 0;
    for (size_t i = 0; i < sizeof high_powers / sizeof high_powers[0]; ++i) {
        char digit = '0';
        while (rest >= high_powers[i]) {
            rest -= high_powers[i];
            ++digit;
        }
        started = started || digit != '0';
        if (started) put_char(out, digit);
    }
    uint32_t low = (uint32_t)rest; /* below 10^9 */
    for (size_t i = 0; i < sizeof low_powers / sizeof low_powers[0]; ++i) {
        char digit = '0';
        while (low >= low_powers[i]) {
            low -= low_powers[i];
            ++digit;
        }
        started = started || digit != '0' || low_powers[i] == 1;
        if (started) put_char(out, digit);
    }
}

/* out holds n in decimal, and no more. */
static void set_decimal(text* out, int64_t n) {
    clear_text(out);
    put_decimal(out, n);
}

/* n, [0, 99], in two places with a leading zero. */
static void put_two_places(text* out, int n) {
    char tens = '0';
    while (n >= 10) {
        n -= 10;
        ++tens;
    }
    put_char(out, tens);
    put_char(out, (char)('0' + n));
}

#if CHECK_SIGNED
/* The 32-bit pattern of n in hexadecimal, four bits at a time from the top;
   `all` keeps the leading zeros. */
static void put_hex(text* out, uint32_t n, int upper, int all) {
    char const* const digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    int started = all;
    for (int shift = 28; shift >= 0; shift -= 4) {
        uint32_t const d = n >> shift & 0xFU;
        started = started || d != 0 || shift == 0;
        if (started) put_char(out, digits[d]);
    }
}
#endif

/* ---- The reference's calendar: an odometer */

static int is_leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

static int days_in_month(int year, int month) {
    switch (month) {
        case 2:
            return is_leap(year) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

typedef struct reading {
    int64_t count; /* Unix time of the reading */
    int year, month, day, hour, minute, second;
    int weekday;     /* 0 is Sunday */
    int day_of_year; /* 0 is January 1 */
} reading;

/* Worked out by hand: -2^31 seconds from 1970-01-01 is 1901-12-13
   20:45:52, a Friday, the 347th day of a common year (day 346 from 0), and
   2^31 - 1 is 2038-01-19 03:14:07. */
static reading const range_start = {-INT64_C(2147483648), 1901, 12, 13, 20, 45, 52, 5, 346};
#define RANGE_END INT64_C(2147483647)
/* 0000-01-01 is a Saturday, 719528 days (102789 weeks and 5 days) before
   1970-01-01, a Thursday; 2100-02-28, a Sunday, is day 58 of its year, 49
   days and 132 years of 365 days and 32 leap days after 1970-01-01. */
#if CHECK_WIDE
static reading const year_zero = {-INT64_C(62167219200), 0, 1, 1, 0, 0, 0, 6, 0};
static reading const february_2100 = {INT64_C(4107456000), 2100, 2, 28, 0, 0, 0, 0, 58};
#endif
#define WIDE_END INT64_C(253402300799) /* 9999-12-31 23:59:59 */
#define UNSIGNED_END INT64_C(4294967295)

/* A step forward, each part below the next unit: up to 59 seconds, 59
   minutes, 23 hours, and any number of days. */
typedef struct step {
    int days, hours, minutes, seconds;
    int32_t in_seconds; /* all of it, below 2^31: a product of 64 bits costs an 8-bit chip a long loop */
} step;
#define STEP(days, hours, minutes, seconds) \
    { days, hours, minutes, seconds, ((INT32_C(days) * 24 + (hours)) * 60 + (minutes)) * 60 + (seconds) }
static step const one_second = STEP(0, 0, 0, 1);
static step const one_minute = STEP(0, 0, 1, 0);
static step const one_hour = STEP(0, 1, 0, 0);
#if !defined(EPOCHA_CHECK_COMPACT)
static step const one_day = STEP(1, 0, 0, 0);
#endif

static void next_day(reading* r) {
    r->weekday = r->weekday == 6 ? 0 : r->weekday + 1;
    ++r->day_of_year;
    if (++r->day <= days_in_month(r->year, r->month)) return;
    r->day = 1;
    if (++r->month <= 12) return;
    r->month = 1;
    ++r->year;
    r->day_of_year = 0;
}

/* Moves the reading's date, and not its count, on by `days`: a whole year
   at a time while one fits (from a date other than February 29, the same
   date a year on is 365 days away, or 366 where a February 29 falls
   between); then a month at a time while the rest of the month fits (from
   day d of a month of n days, the first of the next is n - d + 1 days
   on); then a day at a time. A step of years or months costs a slow chip
   a leap rule, where steps of days cost it one a day. */
static void move_date(reading* r, int days) {
    while (days >= 366 && !(r->month == 2 && r->day == 29)) {
        int const length = is_leap(r->month <= 2 ? r->year : r->year + 1) ? 366 : 365;
        days -= length;
        ++r->year;
        r->weekday = (r->weekday + (length == 366 ? 2 : 1)) % 7;
        r->day_of_year = r->day - 1;
        for (int month = 1; month < r->month; ++month) r->day_of_year += days_in_month(r->year, month);
    }
    for (;;) {
        int const to_next_month = days_in_month(r->year, r->month) - r->day + 1;
        if (days < to_next_month) break;
        days -= to_next_month;
        r->weekday = (r->weekday + to_next_month) % 7;
        r->day_of_year += to_next_month;
        r->day = 1;
        if (++r->month > 12) {
            r->month = 1;
            ++r->year;
            r->day_of_year = 0;
        }
    }
    for (; days > 0; --days) next_day(r);
}

static void advance(reading* r, step const* s) {
    r->count += s->in_seconds;
    r->second += s->seconds;
    int carry = r->second >= 60 ? 1 : 0;
    r->second -= 60 * carry;
    r->minute += s->minutes + carry;
    carry = r->minute >= 60 ? 1 : 0;
    r->minute -= 60 * carry;
    r->hour += s->hours + carry;
    carry = r->hour >= 24 ? 1 : 0;
    r->hour -= 24 * carry;
    move_date(r, s->days + carry);
}

/* Whole days on, below 2^15. */
static void advance_days(reading* r, int days) {
    r->count += (int32_t)days * INT32_C(86400);
    move_date(r, days);
}

/* Moves r on to the given moment, which must not lie before it: the
   seconds first, then the minutes, hours, months and days, so that no
   later step disturbs a field set before. */
static void move_to(reading* r, int year, int month, int day, int hour, int minute, int second) {
    while (r->second != second) advance(r, &one_second);
    while (r->minute != minute) advance(r, &one_minute);
    while (r->hour != hour) advance(r, &one_hour);
    while ((r->year != year || r->month != month) && r->count <= WIDE_END) {
        advance_days(r, days_in_month(r->year, r->month) - r->day + 1);
    }
    while (r->day != day && r->count <= WIDE_END) advance_days(r, 1);
}

static void fields_of(reading const* r, epocha_time_fields* f) {
    f->year = (uint16_t)r->year;
    f->month = (uint16_t)r->month;
    f->day = (uint16_t)r->day;
    f->hour = (uint16_t)r->hour;
    f->minute = (uint16_t)r->minute;
    f->second = (uint16_t)r->second;
}

/* The pieces of the reading's texts: "Mmm dd" with a day below 10 after a
   space, as the date text and __DATE__ have it; "hh:mm:ss"; the year in
   four places. */
static void put_month_and_day(text* out, reading const* r) {
    static char const months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    put_string(out, months[r->month - 1]);
    put_char(out, ' ');
    if (r->day < 10) {
        put_char(out, ' ');
        put_char(out, (char)('0' + r->day));
    } else {
        put_two_places(out, r->day);
    }
}

static void put_clock(text* out, reading const* r) {
    put_two_places(out, r->hour);
    put_char(out, ':');
    put_two_places(out, r->minute);
    put_char(out, ':');
    put_two_places(out, r->second);
}

static void put_year(text* out, reading const* r) {
    put_two_places(out, r->year / 100);
    put_two_places(out, r->year % 100);
}

#if CHECK_SIGNED
/* Each text function here sets *out to its text. */
static void date_text(text* out, reading const* r) {
    static char const weekdays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    clear_text(out);
    put_string(out, weekdays[r->weekday]);
    put_char(out, ' ');
    put_month_and_day(out, r);
    put_char(out, ' ');
    put_clock(out, r);
    put_char(out, ' ');
    put_year(out, r);
}
#endif

/* "yyyy-mm-dd hh:mm:ss" of any six values, for reports. */
static void six_values_text(text* out, int32_t const values[6]) {
    static char const separators[] = " -- ::"; /* before each value but the first */
    clear_text(out);
    for (int i = 0; i < 6; ++i) {
        if (i > 0) put_char(out, separators[i]);
        if (i > 0 && values[i] >= 0 && values[i] < 10) put_char(out, '0');
        put_decimal(out, values[i]);
    }
}

static void fields_text(text* out, epocha_time_fields const* f) {
    int32_t values[6];
    values[0] = f->year;
    values[1] = f->month;
    values[2] = f->day;
    values[3] = f->hour;
    values[4] = f->minute;
    values[5] = f->second;
    six_values_text(out, values);
}

/* ---- Checking */

#define FAILURES_SHOWN 16U

static uint32_t readings, checks, failures;

/* Counts a check; true where it failed and is to be shown. The texts of a
   report are built only then. */
static int failed(int holds) {
    ++checks;
    if (holds) return 0;
    return ++failures <= FAILURES_SHOWN;
}

static void write_text(text const* t) {
    LARGE text copy;
    copy = *t;
    firmware_write_text(c_string(&copy));
}

static SEPARATE_FRAME void report(char const* operation, text const* argument, text const* expected,
                                  text const* got) {
    firmware_write_text("FAIL ");
    firmware_write_text(operation);
    firmware_write_text("(");
    write_text(argument);
    firmware_write_text("): expected \"");
    write_text(expected);
    firmware_write_text("\", got \"");
    write_text(got);
    firmware_write_text("\"\n");
}

/* A text function's result: its return value must be the length of the
   text it wrote, a NUL must follow the text, and the byte after the room
   that its declaration gives must be untouched. */
#define GUARD '#'

typedef struct output {
    char bytes[26]; /* the largest room, 25, and a guard byte */
} output;

static void fresh_output(output* o) {
    for (size_t i = 0; i < sizeof o->bytes; ++i) o->bytes[i] = GUARD;
}

static void as_text(text* out, output const* o, size_t length) {
    clear_text(out);
    put_bytes(out, o->bytes, length < sizeof o->bytes ? length : sizeof o->bytes);
}

static SEPARATE_FRAME void check_output(char const* operation, text const* argument, text const* expected,
                                        output const* got, size_t returned, size_t room) {
    int holds = returned == expected->length && got->bytes[returned] == '\0' && got->bytes[room] == GUARD;
    for (size_t i = 0; holds && i < expected->length; ++i) holds = got->bytes[i] == expected->bytes[i];
    if (failed(holds)) {
        LARGE text shown;
        as_text(&shown, got, returned);
        report(operation, argument, expected, &shown);
    }
}

static int same_fields(epocha_time_fields const* a, epocha_time_fields const* b) {
    return a->year == b->year && a->month == b->month && a->day == b->day && a->hour == b->hour &&
           a->minute == b->minute && a->second == b->second;
}

static SEPARATE_FRAME void check_fields(char const* operation, text const* argument,
                                        epocha_time_fields const* expected, epocha_time_fields const* got) {
    if (failed(same_fields(expected, got))) {
        LARGE text wanted;
        LARGE text shown;
        fields_text(&wanted, expected);
        fields_text(&shown, got);
        report(operation, argument, &wanted, &shown);
    }
}

#if CHECK_WIDE
static SEPARATE_FRAME void check_count(char const* operation, text const* argument, int64_t expected,
                                       int64_t got) {
    if (failed(got == expected)) {
        LARGE text wanted;
        LARGE text shown;
        set_decimal(&wanted, expected);
        set_decimal(&shown, got);
        report(operation, argument, &wanted, &shown);
    }
}
#endif

/* The count that packing gave for the fields: the fields' text is built
   only where it is to be shown. */
static SEPARATE_FRAME void check_packed(char const* operation, epocha_time_fields const* fields,
                                        int64_t expected, int64_t got) {
    if (failed(got == expected)) {
        LARGE text argument;
        LARGE text wanted;
        LARGE text shown;
        fields_text(&argument, fields);
        set_decimal(&wanted, expected);
        set_decimal(&shown, got);
        report(operation, &argument, &wanted, &shown);
    }
}

/* What the forms that fill a record are given to fill: no date of the
   years that a check reads back, 0001-02-03 04:05:06. */
static epocha_time_fields const scribbled = {1, 2, 3, 4, 5, 6};

#if CHECK_SIGNED
static SEPARATE_FRAME void check_reads(text const* t, int64_t expected) {
    /* A digit after the text's end that must not be read. */
    LARGE text padded;
    padded = *t;
    put_char(&padded, '7');
    int32_t const got = epocha_text_to_long(padded.bytes, t->length);
    if (failed(got == expected)) {
        LARGE text wanted;
        LARGE text shown;
        set_decimal(&wanted, expected);
        set_decimal(&shown, got);
        report("epocha_text_to_long", t, &wanted, &shown);
    }
}

/* epocha_two_digit_text(n), where `digits` is n in decimal: n in two places
   with a leading zero, or the first two characters of a longer decimal. */
static SEPARATE_FRAME void check_two_digit_text(int32_t n, text const* digits) {
    LARGE text expected;
    clear_text(&expected);
    if (digits->length == 1) put_char(&expected, '0');
    put_bytes(&expected, digits->bytes, digits->length < 2 ? digits->length : 2);
    LARGE output got;
    fresh_output(&got);
    size_t const returned = epocha_two_digit_text(n, got.bytes);
    check_output("epocha_two_digit_text", digits, &expected, &got, returned, 3);
}

/* Widths that epocha_number_text is asked for in turn: none, inside and
   beyond the ten places, and the ends of its 16-bit range. */
static int16_t const widths[] = {INT16_MIN, -1, 0, 1, 2, 3, 5, 8, 9, 10, 11, 12, INT16_MAX};
#define WIDTH_COUNT (sizeof widths / sizeof widths[0])

static SEPARATE_FRAME void check_number_text(int32_t n, text const* digits, int16_t width) {
    size_t const places = width < 0 ? 0 : width > 10 ? 10 : (size_t)width;
    LARGE text expected;
    clear_text(&expected);
    for (size_t pad = digits->length; pad < places; ++pad) put_char(&expected, ' ');
    put_bytes(&expected, digits->bytes, digits->length < 10 ? digits->length : 10);
    LARGE output got;
    fresh_output(&got);
    size_t const returned = epocha_number_text(n, width, got.bytes);
    LARGE text argument;
    argument = *digits;
    put_string(&argument, ", ");
    put_decimal(&argument, width);
    check_output("epocha_number_text", &argument, &expected, &got, returned, 11);
}

/* Texts that must read as t, and texts that must read as 0; which form of
   each is tried turns with the reading's number. */
static SEPARATE_FRAME void check_text_to_long(int64_t t, uint32_t turn) {
    /* Leading spaces, a sign and leading zeros before the digits of |t|. */
    static char const* const prefixes[4][2] = {{"", "-"}, {"   ", "   -"}, {"+000", "-000"}, {" 0", " -0"}};
    LARGE text plain;
    clear_text(&plain);
    put_string(&plain, prefixes[turn % 4][t < 0 ? 1 : 0]);
    put_decimal(&plain, t < 0 ? -t : t);
    check_reads(&plain, t);

    /* The 32-bit pattern in hexadecimal, or "-$" and the pattern of -t. */
    uint32_t const pattern = (uint32_t)t;
    LARGE text hex;
    clear_text(&hex);
    switch (turn % 3) {
        case 0:
            put_char(&hex, '$');
            put_hex(&hex, pattern, 1, 1);
            break;
        case 1:
            put_string(&hex, "  +$");
            put_hex(&hex, pattern, 0, 0);
            break;
        default:
            put_string(&hex, "-$");
            put_hex(&hex, 0U - pattern, turn % 2 == 0, 0);
            break;
    }
    check_reads(&hex, t);

    /* Unreadable: a trailing space, a decimal beyond the signed 32-bit
       range, nine significant hexadecimal digits. */
    put_char(&plain, ' ');
    check_reads(&plain, 0);
    LARGE text beyond;
    /* t + 2^32 as a subtraction: on the 8051, SDCC 4.2 drops the high half
       of a 64-bit constant added whose low half is below 128, one that it
       folds from two included. */
    set_decimal(&beyond, t - INT64_C(-4294967296));
    check_reads(&beyond, 0);
    LARGE text nine_digits;
    clear_text(&nine_digits);
    put_string(&nine_digits, "$1");
    put_hex(&nine_digits, pattern, turn % 2 == 0, 1);
    check_reads(&nine_digits, 0);
}

static SEPARATE_FRAME void check_date_text(reading const* r, int32_t t, text const* digits) {
    LARGE text expected;
    date_text(&expected, r);
    LARGE output got;
    fresh_output(&got);
    size_t const returned = epocha_format_time(t, got.bytes);
    check_output("epocha_format_time", digits, &expected, &got, returned, 25);
}

#if defined(EPOCHA_CHECK_STRUCT_TM)

static void tm_text(text* out, struct tm const* tm) {
    int32_t values[6];
    values[0] = tm->tm_year;
    values[1] = tm->tm_mon;
    values[2] = tm->tm_mday;
    values[3] = tm->tm_hour;
    values[4] = tm->tm_min;
    values[5] = tm->tm_sec;
    six_values_text(out, values);
    put_string(out, " w");
    put_decimal(out, tm->tm_wday);
    put_string(out, " y");
    put_decimal(out, tm->tm_yday);
    put_string(out, " d");
    put_decimal(out, tm->tm_isdst);
}

/* The struct tm of the reading, with the members that epocha_timegm does
   not read set to what no date has. The casts fit avr-libc's int8_t and
   int16_t members as well as int ones. */
static void tm_of(reading const* r, struct tm* tm) {
    tm->tm_year = (int16_t)(r->year - 1900);
    tm->tm_mon = (int8_t)(r->month - 1);
    tm->tm_mday = (int8_t)r->day;
    tm->tm_hour = (int8_t)r->hour;
    tm->tm_min = (int8_t)r->minute;
    tm->tm_sec = (int8_t)r->second;
    tm->tm_wday = 9;
    tm->tm_yday = 999;
    tm->tm_isdst = 1;
}

static int same_tm(struct tm const* a, struct tm const* b) {
    return a->tm_year == b->tm_year && a->tm_mon == b->tm_mon && a->tm_mday == b->tm_mday &&
           a->tm_hour == b->tm_hour && a->tm_min == b->tm_min && a->tm_sec == b->tm_sec &&
           a->tm_wday == b->tm_wday && a->tm_yday == b->tm_yday && a->tm_isdst == b->tm_isdst;
}

static SEPARATE_FRAME void check_gmtime_r(reading const* r, int32_t t, text const* digits) {
    LARGE struct tm expected;
    tm_of(r, &expected);
    expected.tm_wday = (int8_t)r->weekday;
    expected.tm_yday = (int16_t)r->day_of_year;
    expected.tm_isdst = 0;
    LARGE struct tm got;
    tm_of(r, &got);
    got.tm_year = got.tm_mon = got.tm_mday = got.tm_hour = got.tm_min = got.tm_sec = 99;
    struct tm const* const returned = epocha_gmtime_r(t, &got);
    if (failed(returned == &got && same_tm(&expected, &got))) {
        LARGE text wanted;
        LARGE text shown;
        tm_text(&wanted, &expected);
        tm_text(&shown, &got);
        report("epocha_gmtime_r", digits, &wanted, &shown);
    }
}

#if EPOCHA_TIMEGM
/* Whether the members of struct tm hold negative values: int ones and
   avr-libc's int8_t and int16_t ones do, SDCC's unsigned char ones do not. */
static int tm_members_signed(void) {
    struct tm probe;
    probe.tm_hour = 0;
    --probe.tm_hour;
    return (int32_t)probe.tm_hour + 1 == 0;
}

/* The count of the reading's fields, and of the same fields carried one
   way or another, by epocha_timegm: the count itself, or the count a day or
   a year away (-1 where that lies outside the range). Every value stays
   within the int8_t members of avr-libc's struct tm; where the members
   hold no negative value, an hour or a minute of 0 lends nothing, and the
   fields are taken as they are. */
#if defined(EPOCHA_CHECK_COMPACT) && EPOCHA_CHECK_COMPACT >= 2
/* Under SDCC, whose 64-bit products make fields of any value cost as much
   as a reading's other checks several times over: each form in turn at
   every fourth reading, the fields as they are at the others. */
#define TIMEGM_FORM(turn) ((turn) % 4 == 0 ? (turn) / 4 % 7 : 0)
#else
#define TIMEGM_FORM(turn) ((turn) % 7)
#endif

static SEPARATE_FRAME void check_timegm(reading const* r, int32_t t, uint32_t turn) {
    LARGE struct tm tm;
    tm_of(r, &tm);
    int64_t expected = t;
    int const lends_from_0 = tm_members_signed();
    switch (TIMEGM_FORM(turn)) {
        case 1: /* an hour as 60 minutes */
            if (r->hour == 0 && !lends_from_0) break;
            tm.tm_hour = (int8_t)(tm.tm_hour - 1);
            tm.tm_min = (int8_t)(tm.tm_min + 60);
            break;
        case 2: /* a year as 12 months */
            tm.tm_year = (int16_t)(tm.tm_year - 1);
            tm.tm_mon = (int8_t)(tm.tm_mon + 12);
            break;
        case 3: /* a day as 24 hours, and a minute as 60 seconds */
            if (r->minute == 0 && !lends_from_0) break;
            tm.tm_mday = (int8_t)(tm.tm_mday - 1);
            tm.tm_hour = (int8_t)(tm.tm_hour + 24);
            tm.tm_min = (int8_t)(tm.tm_min - 1);
            tm.tm_sec = (int8_t)(tm.tm_sec + 60);
            break;
        case 4: /* the next day */
            tm.tm_mday = (int8_t)(tm.tm_mday + 1);
            expected = t + INT64_C(86400);
            break;
        case 5: /* the day before */
            tm.tm_mday = (int8_t)(tm.tm_mday - 1);
            expected = t - INT64_C(86400);
            break;
        case 6: /* the next year, as 12 months on */
            tm.tm_mon = (int8_t)(tm.tm_mon + 12);
            expected =
                t + (int64_t)((is_leap(r->month <= 2 ? r->year : r->year + 1) ? 366 : 365) * INT32_C(86400));
            break;
        default: /* 0: as it is */
            break;
    }
    if (expected > RANGE_END || expected < range_start.count) expected = -1;
    LARGE struct tm before;
    before = tm;
    int32_t const got = epocha_timegm(&tm);
    if (failed(got == expected && same_tm(&before, &tm))) {
        LARGE text argument;
        LARGE text wanted;
        LARGE text shown;
        tm_text(&argument, &before);
        set_decimal(&wanted, expected);
        set_decimal(&shown, got);
        report("epocha_timegm", &argument, &wanted, &shown);
    }
}
#endif

#endif

static SEPARATE_FRAME void check_reading(reading const* r) {
    int32_t const t = (int32_t)r->count;
    uint32_t const turn = readings++;
    LARGE text digits;
    set_decimal(&digits, t);
    LARGE epocha_time_fields fields;
    fields_of(r, &fields);

    LARGE epocha_time_fields unpacked;
    unpacked = scribbled;
    epocha_unpack_time_to(t, &unpacked);
    check_fields("epocha_unpack_time_to", &digits, &fields, &unpacked);
    check_packed("epocha_pack_time_from", &fields, t, epocha_pack_time_from(&fields));
#if EPOCHA_RECORDS_BY_VALUE
    unpacked = epocha_unpack_time(t);
    check_fields("epocha_unpack_time", &digits, &fields, &unpacked);
    check_packed("epocha_pack_time", &fields, t, epocha_pack_time(fields));
#endif
    /* Packing leaves the record it reads as it was. */
    fields_of(r, &unpacked);
    check_fields("epocha_pack_time_from, the record after", &digits, &unpacked, &fields);
    check_date_text(r, t, &digits);
    LARGE output got;
    fresh_output(&got);
    size_t const returned = epocha_decimal_text(t, got.bytes);
    check_output("epocha_decimal_text", &digits, &digits, &got, returned, 12);
    check_number_text(t, &digits, widths[turn % WIDTH_COUNT]);
    check_two_digit_text(t, &digits);
    /* A field of the reading in turn: [0, 59], [0, 23] or [1, 31]. */
    int const field = turn % 3 == 0 ? r->second : turn % 3 == 1 ? r->hour : r->day;
    LARGE text field_digits;
    set_decimal(&field_digits, field);
    check_two_digit_text(field, &field_digits);
    check_text_to_long(r->count, turn);
#if defined(EPOCHA_CHECK_STRUCT_TM)
    check_gmtime_r(r, t, &digits);
#if EPOCHA_TIMEGM
    check_timegm(r, t, turn);
#endif
#endif
}
#endif

#if CHECK_WIDE
/* ---- Past 2038 */

/* "yyyy-mm-ddThh:mm:ssZ" of the reading. */
static void iso_text_of(text* out, reading const* r) {
    clear_text(out);
    put_year(out, r);
    put_char(out, '-');
    put_two_places(out, r->month);
    put_char(out, '-');
    put_two_places(out, r->day);
    put_char(out, 'T');
    put_clock(out, r);
    put_char(out, 'Z');
}

/* The reading's ISO text in another form that reads as the same count:
   another separator, a fraction, or an offset with the time moved by it. */
static SEPARATE_FRAME void check_iso_forms(reading const* r, uint32_t turn) {
    LARGE text form;
    iso_text_of(&form, r);
    int64_t expected = r->count;
    switch (turn % 4) {
        case 0:
            break;
        case 1: /* a space and a fraction */
            form.bytes[10] = ' ';
            form.length = 19;
            put_string(&form, ".999z");
            break;
        case 2: /* an hour ahead of UTC: the count of the time an hour earlier */
            form.length = 19;
            put_string(&form, "+01:00");
            expected -= 3600;
            break;
        default: /* 23:59 behind */
            form.length = 19;
            put_string(&form, "-23:59");
            expected += 86340;
            break;
    }
    put_char(&form, '7'); /* after the end, not to be read */
    int64_t got = -1;
    int const status = epocha_read_iso_time(form.bytes, (size_t)(form.length - 1U), &got);
    form.length = (uint8_t)(form.length - 1U);
    check_count("epocha_read_iso_time", &form, expected, status == 1 ? got : ~expected);
}

/* The reading's __DATE__ and __TIME__ texts. */
static SEPARATE_FRAME void check_compile_time(reading const* r) {
    LARGE text date;
    clear_text(&date);
    put_month_and_day(&date, r);
    put_char(&date, ' ');
    put_year(&date, r);
    LARGE text time;
    clear_text(&time);
    put_clock(&time, r);
    int64_t got = -1;
    int const status = epocha_read_compile_time(c_string(&date), c_string(&time), &got);
    check_count("epocha_read_compile_time", &date, r->count, status == 1 ? got : ~r->count);
}

static SEPARATE_FRAME void check_wide_reading(reading const* r) {
    int64_t const t = r->count;
    uint32_t const turn = readings++;
    LARGE text digits;
    set_decimal(&digits, t);
    LARGE epocha_time_fields fields;
    fields_of(r, &fields);

    LARGE epocha_time_fields got;
    got = scribbled;
    int const status = epocha_unpack_time64(t, &got);
    check_count("epocha_unpack_time64 status", &digits, 1, status);
    check_fields("epocha_unpack_time64", &digits, &fields, &got);
    check_packed("epocha_pack_time64_from", &fields, t, epocha_pack_time64_from(&fields));
#if EPOCHA_RECORDS_BY_VALUE
    check_packed("epocha_pack_time64", &fields, t, epocha_pack_time64(fields));
#endif

    LARGE text expected;
    iso_text_of(&expected, r);
    LARGE output iso;
    fresh_output(&iso);
    size_t const returned = epocha_iso_text(t, iso.bytes);
    check_output("epocha_iso_text", &digits, &expected, &iso, returned, 21);
    check_iso_forms(r, turn);

    uint32_t const low = (uint32_t)(uint64_t)t;
    if (t >= 0 && t <= UNSIGNED_END) {
        got = scribbled;
        epocha_unpack_time_unsigned_to(low, &got);
        check_fields("epocha_unpack_time_unsigned_to", &digits, &fields, &got);
        check_packed("epocha_pack_time_unsigned_from", &fields, t, epocha_pack_time_unsigned_from(&fields));
#if EPOCHA_RECORDS_BY_VALUE
        got = epocha_unpack_time_unsigned(low);
        check_fields("epocha_unpack_time_unsigned", &digits, &fields, &got);
        check_packed("epocha_pack_time_unsigned", &fields, t, epocha_pack_time_unsigned(fields));
#endif
    }
    /* Packing leaves the records it reads as they were. */
    fields_of(r, &got);
    check_fields("packing past 2038, the record after", &digits, &got, &fields);
    /* A window that opens somewhere in the 2^32 seconds up to t. */
    int64_t const start = t - (int64_t)((turn * UINT32_C(2654435761)) & 0xFFFFFFFFU);
    got = scribbled;
    check_count("epocha_unpack_time_since status", &digits, 1, epocha_unpack_time_since(low, start, &got));
    check_fields("epocha_unpack_time_since", &digits, &fields, &got);
    if (turn % 8 == 0) check_compile_time(r);
}
#endif

/* Checks `count` readings from `from` on, a step apart, up to `end`. */
static void sweep_with(void (*check)(reading const*), reading const* from, step const* by, uint32_t count,
                       int64_t end) {
    LARGE reading r;
    r = *from;
    for (uint32_t i = 0; i < count && r.count <= end; ++i) {
        check(&r);
        advance(&r, by);
    }
}

#if CHECK_SIGNED
/* The same up to the end of the signed range. */
static void sweep(reading const* from, step const* by, uint32_t count) {
    sweep_with(check_reading, from, by, count, RANGE_END);
}
#endif

#if CHECK_WIDE
/* Counts that no 64-bit operation takes or that are the last it takes:
   each refused with its record and its result untouched. */
static SEPARATE_FRAME void check_wide_ends(void) {
    static int64_t const outside[] = {-INT64_C(62167219201), INT64_C(253402300800), INT64_MIN, INT64_MAX};
    for (size_t i = 0; i < sizeof outside / sizeof outside[0]; ++i) {
        LARGE text digits;
        set_decimal(&digits, outside[i]);
        LARGE epocha_time_fields got;
        got = scribbled;
        check_count("epocha_unpack_time64 status", &digits, 0, epocha_unpack_time64(outside[i], &got));
        check_fields("epocha_unpack_time64", &digits, &scribbled, &got);
        check_count("epocha_unpack_time_since status", &digits, 0,
                    epocha_unpack_time_since((uint32_t)(uint64_t)outside[i], outside[i], &got));
        check_fields("epocha_unpack_time_since", &digits, &scribbled, &got);
        LARGE output iso;
        fresh_output(&iso);
        LARGE text nothing;
        clear_text(&nothing);
        check_output("epocha_iso_text", &digits, &nothing, &iso, epocha_iso_text(outside[i], iso.bytes), 21);
    }
    static char const* const refused[] = {"2009-02-29T00:00:00Z", "2009-02-13T24:00:00Z",
                                          "2009-02-13T23:31:30", "2009-02-13T23:31:30+01",
                                          "2100-02-29T00:00:00Z"};
    for (size_t i = 0; i < sizeof refused / sizeof refused[0]; ++i) {
        LARGE text t;
        clear_text(&t);
        put_string(&t, refused[i]);
        int64_t got = 7;
        int const status = epocha_read_iso_time(t.bytes, t.length, &got);
        check_count("epocha_read_iso_time", &t, 7, status == 0 ? got : -1);
    }
}
#endif

#define TO_THE_END UINT32_C(0xFFFFFFFF)

#if CHECK_SIGNED
/* Moves the cursor on to `seconds` / 2 seconds before midnight at the end
   of the given day and checks `seconds` seconds from there, one by one. */
static void around_midnight(reading* cursor, int year, int month, int day, int seconds) {
    int const before = seconds / 2;
    move_to(cursor, year, month, day, 23, 59 - (before - 1) / 60, 59 - (before - 1) % 60);
    sweep(cursor, &one_second, (uint32_t)seconds);
}

/* The reference itself, against moments known by hand. */
static SEPARATE_FRAME void check_reference(void) {
    static struct {
        int year, month, day, hour, minute, second;
        int64_t count;
        int weekday, day_of_year;
    } const known[] = {
        {1901, 12, 14, 0, 0, 0, -2147472000, 6, 347}, /* the first midnight, 3:14:08 after the start */
        {1969, 12, 31, 23, 59, 59, -1, 3, 364},       /* Wednesday */
        {1970, 1, 1, 0, 0, 0, 0, 4, 0},               /* Thursday */
        {2000, 2, 29, 0, 0, 0, 951782400, 2, 59},     /* Tuesday */
        {2000, 12, 31, 0, 0, 0, 978220800, 0, 365},   /* Sunday, the last day of a leap year */
        {2009, 2, 13, 23, 31, 30, 1234567890, 5, 43}, /* Friday */
        {2038, 1, 19, 3, 14, 7, 2147483647, 2, 18},   /* Tuesday */
    };
    LARGE reading r;
    r = range_start;
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i) {
        move_to(&r, known[i].year, known[i].month, known[i].day, known[i].hour, known[i].minute,
                known[i].second);
        if (failed(r.count == known[i].count && r.weekday == known[i].weekday &&
                   r.day_of_year == known[i].day_of_year)) {
            LARGE epocha_time_fields fields;
            LARGE text argument;
            LARGE text wanted;
            LARGE text shown;
            fields_of(&r, &fields);
            fields_text(&argument, &fields);
            set_decimal(&wanted, known[i].count);
            set_decimal(&shown, r.count);
            report("reference", &argument, &wanted, &shown);
        }
    }
}
#endif

static void write_count(uint32_t count, char const* what) {
    LARGE text line;
    set_decimal(&line, count);
    put_string(&line, what);
    write_text(&line);
}

static void report_totals(void) {
    firmware_write_text(EPOCHA_FIRMWARE_NAME ": ");
    write_count(readings, " readings, ");
    write_count(checks, " values checked, ");
    write_count(failures, " failures\n");
}

#if defined(EPOCHA_CHECK_COMPACT) && EPOCHA_CHECK_COMPACT >= 2
/* 99 days 10:05:29, 8589929 s, a prime: 500 readings cross the range. */
#if CHECK_SIGNED
static step const stride = STEP(99, 10, 5, 29);
#endif
#define SECONDS_AROUND_MIDNIGHT 2
#define SECONDS_AT_THE_ENDS 20U
#define LAST_STRETCH_FROM 2038, 1, 19, 3, 13, 48 /* 20 s before the end */
/* 24340 days 5:49:07, a prime number of seconds below 2^31: 150 readings
   cross the years 0000 to 9999. */
#if CHECK_WIDE
static step const wide_stride = STEP(24340, 5, 49, 7);
#endif
#define SECONDS_PAST_2038 8U
#define FROM_2100_03_01 2100, 2, 28, 23, 59, 56
#define FROM_THE_UNSIGNED_END 2106, 2, 7, 6, 28, 12
#elif defined(EPOCHA_CHECK_COMPACT)
/* 2 days 11:39:01, 214741 s, a prime that lands on every second of the
   minute and every minute of the hour: 20000 readings cross the range. */
#if CHECK_SIGNED
static step const stride = STEP(2, 11, 39, 1);
#endif
#define SECONDS_AROUND_MIDNIGHT 10
#define SECONDS_AT_THE_ENDS 120U
#define LAST_STRETCH_FROM 2038, 1, 19, 3, 12, 8 /* 120 s before the end */
/* 1826 days 5:49:07, about 5 years: 2000 readings cross the years 0000 to
   9999. */
#if CHECK_WIDE
static step const wide_stride = STEP(1826, 5, 49, 7);
#endif
#else
/* 7:57:07, 28627 s, a prime that lands on every second of the minute and
   every minute of the hour: 150000 readings cross the range. */
#if CHECK_SIGNED
static step const stride = STEP(0, 7, 57, 7);
#endif
/* 24 days 8:17:07: 150000 readings cross the years 0000 to 9999. */
#if CHECK_WIDE
static step const wide_stride = STEP(24, 8, 17, 7);
#endif
#define SECONDS_AROUND_MIDNIGHT 120
#define SECONDS_AT_THE_ENDS 3600U
#define LAST_STRETCH_FROM 2038, 1, 19, 2, 14, 8 /* an hour before the end */
#endif
#if !defined(SECONDS_PAST_2038)
/* Second by second from a minute before 2100-03-01 and before the end of
   the unsigned range to a minute after. */
#define SECONDS_PAST_2038 120U
#define FROM_2100_03_01 2100, 2, 28, 23, 59, 0
#define FROM_THE_UNSIGNED_END 2106, 2, 7, 6, 27, 16
#endif

int firmware_main(void) {
#if CHECK_SIGNED
    check_reference();

    /* The whole range at a prime stride. */
    sweep(&range_start, &stride, TO_THE_END);

    /* Second by second: the first and the last seconds of the range, and
       those around each new year and after each February 28 and 29. */
    sweep(&range_start, &one_second, SECONDS_AT_THE_ENDS);
    LARGE reading cursor;
    cursor = range_start;
    for (int year = 1902; year <= 2038; ++year) {
        around_midnight(&cursor, year - 1, 12, 31, SECONDS_AROUND_MIDNIGHT);
        if (year == 2038) break;
        around_midnight(&cursor, year, 2, 28, SECONDS_AROUND_MIDNIGHT);
        if (is_leap(year)) around_midnight(&cursor, year, 2, 29, SECONDS_AROUND_MIDNIGHT);
    }
    move_to(&cursor, LAST_STRETCH_FROM);
    sweep(&cursor, &one_second, TO_THE_END);

#if !defined(EPOCHA_CHECK_COMPACT)
    /* Every day at its last and its first second, and whole days second by
       second: the last one before count 0, and February 29 of 2000, the
       only century year in the range. */
    LARGE reading last_second;
    last_second = range_start;
    move_to(&last_second, 1901, 12, 13, 23, 59, 59);
    sweep(&last_second, &one_day, TO_THE_END);
    LARGE reading midnight;
    midnight = range_start;
    move_to(&midnight, 1901, 12, 14, 0, 0, 0);
    sweep(&midnight, &one_day, TO_THE_END);
    LARGE reading whole_days;
    whole_days = range_start;
    move_to(&whole_days, 1969, 12, 31, 0, 0, 0);
    sweep(&whole_days, &one_second, 86400U + 60U);
    move_to(&whole_days, 2000, 2, 29, 0, 0, 0);
    sweep(&whole_days, &one_second, 86400U);
#endif
#endif

#if CHECK_WIDE
    /* Past 2038: the years 0000 to 9999 at a prime stride, and second by
       second the day around 2100-03-01, the first seconds after 2038 and
       the last of the unsigned range. */
    sweep_with(check_wide_reading, &year_zero, &wide_stride, TO_THE_END, WIDE_END);
    LARGE reading wide;
    wide = february_2100;
    move_to(&wide, FROM_2100_03_01);
    sweep_with(check_wide_reading, &wide, &one_second, SECONDS_PAST_2038, WIDE_END);
    move_to(&wide, FROM_THE_UNSIGNED_END);
    sweep_with(check_wide_reading, &wide, &one_second, SECONDS_PAST_2038, WIDE_END);
    LARGE reading end_of_2038;
    end_of_2038 = range_start;
    move_to(&end_of_2038, LAST_STRETCH_FROM);
    sweep_with(check_wide_reading, &end_of_2038, &one_second, 2U * SECONDS_AT_THE_ENDS, WIDE_END);
    check_wide_ends();
#endif

    report_totals();
    return failures == 0 ? 0 : 1;
}
