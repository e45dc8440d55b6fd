/* SPDX-License-Identifier: MIT */
/*
 * The firmware that bench/firmware.sh runs to count what each call costs:
 * every wrapper of operations.h on the same 8 counts and their texts, the
 * C library's first, then ours, with the results compared; a
 * disagreement fails the run. Built with OPERATIONS_NO_LIBC, for a target
 * without a C library, ours are compared with the results that the C
 * library's functions give for those counts, from a table (known).
 *
 * Under an emulator that logs each instruction, the driver counts the
 * instructions from a wrapper's entry until the first one back in
 * run_measurements, from which every wrapper is called, less those of
 * operation_keep. On AVR and MSP430, where the simulator counts cycles
 * exactly, a timer runs at the CPU clock (OPERATIONS_CYCLES) and each call is
 * timed here: the counter set to 0, the call, a read of the counter; the
 * overflow flag is cleared first and must still be clear after. The
 * firmware prints one line a call: "cycles <side>_<operation> <count
 * index> <n>". Under ucsim (SDCC's STM8 and 8051), which counts every
 * tick and stops where it is told, the firmware calls operation_mark
 * before and after each call and prints "call <side>_<operation> <count
 * index>" before: the driver stops ucsim at operation_mark and at
 * operation_keep_mark, and takes the ticks between the two marks less
 * those of operation_keep. Built with MEASURE_PATHS, it measures
 * unpack_time and pack_time alone, for the comparison of the arithmetic
 * paths.
 */
#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <time.h>

#include "firmware.h"
#include "operations.h"

#if defined(__AVR__) || defined(__SDCC)
/* avr-libc's time_t reaches from 2000-01-01 to 2136, SDCC's from 1970 (its
   gmtime to 2038): counts all can hold, 2000-01-01, 2000-02-29 and on to
   the last signed 32-bit count. */
static int32_t const counts[] = {946684800,  951782400,  1000000000, 1246684800,
                                 1500000000, 1700000000, 2000000000, 2147483647};
#else
/* Over the whole signed range: each end, both sides of 0, a leap day. */
static int32_t const counts[] = {-2147483647 - 1, -1073741824, -86401,    -1, 0,
                                 951782400,       1234567890,  2147483647};
#endif
#define COUNTS (sizeof counts / sizeof counts[0])

/* The fields of count t into *f: by value from a library of before the
   forms by address, by address from every other (SDCC has no forms by
   value). */
#if !defined(MEASURE_PATHS)
static void fields_of_count(int32_t t, epocha_time_fields* f) {
#if defined(OPERATIONS_NO_BY_ADDRESS)
    *f = epocha_unpack_time(t);
#else
    epocha_unpack_time_to(t, f);
#endif
}
#endif

/* The 8051's stack under SDCC's --stack-auto is in its 256 bytes of
   internal RAM: there the driver's texts are static, in external RAM. */
#if defined(__SDCC_mcs51)
#define DRIVER_TEXT static
#else
#define DRIVER_TEXT
#endif

static int failed = 0;

static void write_number(char const* label, int32_t n) {
    char digits[12];
    (void)epocha_decimal_text(n, digits);
    firmware_write_text(label);
    firmware_write_text(digits);
}

static void disagree(char const* what, size_t index) {
    firmware_write_text("disagree: ");
    firmware_write_text(what);
    write_number(" at count ", counts[index]);
    firmware_write_text("\n");
    failed = 1;
}

/* The timer of OPERATIONS_CYCLES: started at the CPU clock, its overflow flag
   cleared and read. */
#if defined(__AVR__)
#define TIMER_START() (TCCR1A = 0, TCCR1B = 1U << CS10) /* no prescaler */
#define TIMER_CLEAR_OVERFLOW() (TIFR1 = 1U << TOV1)
#define TIMER_OVERFLOWED() ((TIFR1 & (1U << TOV1)) != 0)
#elif defined(__MSP430__)
/* TACTL: SMCLK, which runs with the CPU clock from reset (TASSEL_2),
   counting up to 0xFFFF and on (MC_2), cleared (TACLR); TAIFG at an
   overflow. */
#define TACTL (*(uint16_t volatile*)0x0160U)
#define TIMER_START() (TACTL = 0x0200U | 0x0020U | 0x0004U)
#define TIMER_CLEAR_OVERFLOW() (TACTL &= (uint16_t)~0x0001U)
#define TIMER_OVERFLOWED() ((TACTL & 0x0001U) != 0)
#endif

/* Calls `function`, a wrapper, and where cycles are counted prints them
   under `name`. */
#if defined(OPERATIONS_CYCLES)
#define MEASURE_FUNCTION(function, name)                                               \
    do {                                                                               \
        operation_kept_cycles = 0;                                                     \
        TIMER_CLEAR_OVERFLOW();                                                        \
        OPERATIONS_CYCLES = 0;                                                         \
        function();                                                                    \
        uint16_t const cycles = (uint16_t)(OPERATIONS_CYCLES - operation_kept_cycles); \
        if (TIMER_OVERFLOWED()) disagree("a call too long for the timer", i);          \
        firmware_write_text("cycles " name);                                           \
        write_number(" ", (int32_t)i);                                                 \
        write_number(" ", (int32_t)cycles);                                            \
        firmware_write_text("\n");                                                     \
    } while (0)
#elif defined(__SDCC)
#define MEASURE_FUNCTION(function, name)   \
    do {                                   \
        firmware_write_text("call " name); \
        write_number(" ", (int32_t)i);     \
        firmware_write_text("\n");         \
        operation_mark();                  \
        function();                        \
        operation_mark();                  \
    } while (0)
#else
#define MEASURE_FUNCTION(function, name) function()
#endif
#define MEASURE(side, operation) MEASURE_FUNCTION(operation_##side##_##operation, #side "_" #operation)

#if defined(MEASURE_PATHS)
/* The record that the last wrapper kept, into *fields. */
static void kept_fields(epocha_time_fields* fields) {
    memcpy(fields, operation_kept, sizeof *fields);
}

/* For the comparison of the arithmetic paths: unpack_time and pack_time
   alone, each count through both and back. */
#if defined(__GNUC__)
__attribute__((noinline))
#endif
static void
run_measurements(void) {
#if defined(OPERATIONS_CYCLES)
    TIMER_START();
#endif
    for (size_t i = 0; i < COUNTS; ++i) {
        operation_count = counts[i];
        MEASURE_FUNCTION(operation_none, "none");
        MEASURE(c, unpack_time);
        kept_fields(&operation_fields);
        MEASURE(c, pack_time);
        if (operation_number_out != counts[i]) disagree("unpack_time and pack_time", i);
    }
}
#else
#if defined(OPERATIONS_NO_LIBC)
/* What the C library's functions would give at each count, in the order
   of counts, worked out apart from the library: the fields, the weekday
   (0 is Sunday), the day of the year (0 is January 1), and the texts of
   asctime (less its line feed), of "%ld" and of "%Y-%m-%dT%H:%M:%SZ". */
static struct known_result {
    int year, month, day, hour, minute, second, weekday, day_of_year;
    char const* date_text;
    char const* decimal;
    char const* iso;
} const known[] = {
    {1901, 12, 13, 20, 45, 52, 5, 346, "Fri Dec 13 20:45:52 1901", "-2147483648", "1901-12-13T20:45:52Z"},
    {1935, 12, 23, 10, 22, 56, 1, 356, "Mon Dec 23 10:22:56 1935", "-1073741824", "1935-12-23T10:22:56Z"},
    {1969, 12, 30, 23, 59, 59, 2, 363, "Tue Dec 30 23:59:59 1969", "-86401", "1969-12-30T23:59:59Z"},
    {1969, 12, 31, 23, 59, 59, 3, 364, "Wed Dec 31 23:59:59 1969", "-1", "1969-12-31T23:59:59Z"},
    {1970, 1, 1, 0, 0, 0, 4, 0, "Thu Jan  1 00:00:00 1970", "0", "1970-01-01T00:00:00Z"},
    {2000, 2, 29, 0, 0, 0, 2, 59, "Tue Feb 29 00:00:00 2000", "951782400", "2000-02-29T00:00:00Z"},
    {2009, 2, 13, 23, 31, 30, 5, 43, "Fri Feb 13 23:31:30 2009", "1234567890", "2009-02-13T23:31:30Z"},
    {2038, 1, 19, 3, 14, 7, 2, 18, "Tue Jan 19 03:14:07 2038", "2147483647", "2038-01-19T03:14:07Z"},
};
typedef char known_result_for_each_count[sizeof known / sizeof known[0] == COUNTS ? 1 : -1];

/* The counterparts' results at count i, where their wrappers put them. */
static void known_unpack_time(size_t i) {
    struct known_result const* const k = &known[i];
    memset(&operation_tm_out, 0, sizeof operation_tm_out);
    operation_tm_out.tm_year = k->year - 1900;
    operation_tm_out.tm_mon = k->month - 1;
    operation_tm_out.tm_mday = k->day;
    operation_tm_out.tm_hour = k->hour;
    operation_tm_out.tm_min = k->minute;
    operation_tm_out.tm_sec = k->second;
    operation_tm_out.tm_wday = k->weekday;
    operation_tm_out.tm_yday = k->day_of_year;
}
static void known_pack_time(size_t i) {
    operation_number_out = counts[i];
}
static void known_format_time(size_t i) {
    size_t const length = strlen(known[i].date_text);
    memcpy(operation_text_out, known[i].date_text, length);
    memcpy(operation_text_out + length, "\n", 2);
}
static void known_text_to_long(size_t i) {
    operation_number_out = counts[i];
}
static void known_decimal_text(size_t i) {
    memcpy(operation_text_out, known[i].decimal, strlen(known[i].decimal) + 1);
}
/* "%10ld": at least 10 places, spaces before. */
static void known_number_text(size_t i) {
    size_t const length = strlen(known[i].decimal);
    size_t const pad = length < 10 ? 10 - length : 0;
    memset(operation_text_out, ' ', pad);
    memcpy(operation_text_out + pad, known[i].decimal, length + 1);
}
/* "%02ld" of the minute. */
static void known_two_digit_text(size_t i) {
    int const minute = known[i].minute;
    operation_text_out[0] = (char)('0' + minute / 10);
    operation_text_out[1] = (char)('0' + minute % 10);
    operation_text_out[2] = '\0';
}
#if !defined(OPERATIONS_NO_WIDE)
static void known_iso_text(size_t i) {
    memcpy(operation_text_out, known[i].iso, strlen(known[i].iso) + 1);
}
#endif
#endif

/* The C library's result for `operation` at count i, where its wrapper
   puts it: measured, or without a C library, known. */
#if defined(OPERATIONS_NO_LIBC)
#define THEIRS(operation) known_##operation(i)
#else
#define THEIRS(operation) MEASURE(libc, operation)
#endif

/* The text, NUL included, that the last C wrapper of a text kept. */
static char const* kept_c_text(void) {
    return (char const*)operation_kept;
}

/* The record that the last wrapper kept, into *fields. */
static void kept_fields(epocha_time_fields* fields) {
    memcpy(fields, operation_kept, sizeof *fields);
}

#if defined(OPERATIONS_CXX)
/* The text of the fixed_text<Capacity> that the last C++ wrapper kept:
   Capacity bytes, then the length. */
static void kept_text(char* out, size_t capacity) {
    size_t const length = operation_kept[capacity];
    memcpy(out, operation_kept, length);
    out[length] = '\0';
}
#endif

/* Where int has 16 bits, a uint16_t field promotes to unsigned int: the
   members are compared as int32_t. */
static int same_fields(epocha_time_fields const* f, struct tm const* tm) {
    return (int32_t)f->year == (int32_t)tm->tm_year + 1900 && (int32_t)f->month == (int32_t)tm->tm_mon + 1 &&
           (int32_t)f->day == (int32_t)tm->tm_mday && (int32_t)f->hour == (int32_t)tm->tm_hour &&
           (int32_t)f->minute == (int32_t)tm->tm_min && (int32_t)f->second == (int32_t)tm->tm_sec;
}

/* asctime_r writes a line feed after the 24 characters; avr-libc's writes
   a day below 10 with a leading zero, ours with a space. */
static int same_date_text(char const* ours, char const* theirs) {
    for (size_t k = 0; k < 24; ++k) {
        if (ours[k] != theirs[k] && !(k == 8 && ours[k] == ' ' && theirs[k] == '0')) return 0;
    }
    return ours[24] == '\0';
}

/* snprintf's "%10ld" keeps a number longer than ten characters whole;
   number_text cuts it to the first ten. */
static int same_number_text(char const* ours, char const* theirs) {
    return strncmp(ours, theirs, 10) == 0 && strlen(ours) == (strlen(theirs) < 10 ? strlen(theirs) : 10);
}

#if !defined(OPERATIONS_NO_WIDE)
/* Two digits of n, [0, 99]. */
static void put_digits(char* at, unsigned n) {
    at[0] = (char)('0' + n / 10U);
    at[1] = (char)('0' + n % 10U);
}

/* The __DATE__ and __TIME__ texts of fields. */
static void put_compile_texts(epocha_time_fields const* f, char date[12], char time[9]) {
    static char const months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    memcpy(date, months + 3U * (f->month - 1U), 3);
    date[3] = ' ';
    put_digits(date + 4, f->day);
    if (f->day < 10U) date[4] = ' ';
    date[6] = ' ';
    put_digits(date + 7, f->year / 100U);
    put_digits(date + 9, f->year % 100U);
    date[11] = '\0';
    put_digits(time, f->hour);
    time[2] = ':';
    put_digits(time + 3, f->minute);
    time[5] = ':';
    put_digits(time + 6, f->second);
    time[8] = '\0';
}

/* The operations past 2038 at count i, whose inputs are set already. */
static void measure_wide(size_t i) {
    DRIVER_TEXT char iso[21];
    DRIVER_TEXT char date[12];
    DRIVER_TEXT char time[9];
    DRIVER_TEXT char theirs[32];
    epocha_time_fields fields;
    fields_of_count(counts[i], &fields);
    operation_count64 = counts[i];
    operation_start = (int64_t)counts[i] - INT64_C(315360000);
    (void)epocha_iso_text(counts[i], iso);
    operation_iso = iso;
    put_compile_texts(&fields, date, time);
    operation_date = date;
    operation_time = time;

    MEASURE(c, unpack_time_unsigned);
    epocha_time_fields unsigned_fields;
    kept_fields(&unsigned_fields);
    if (counts[i] >= 0 && memcmp(&unsigned_fields, &fields, sizeof fields) != 0)
        disagree("unpack_time_unsigned", i);
#if !defined(OPERATIONS_NO_BY_ADDRESS)
    MEASURE(c, unpack_time_unsigned_to);
    epocha_time_fields kept_to;
    kept_fields(&kept_to);
    if (memcmp(&kept_to, &unsigned_fields, sizeof fields) != 0) disagree("unpack_time_unsigned_to", i);
#endif
    MEASURE(c, pack_time_unsigned);
    if (operation_number_out != (int64_t)(uint32_t)counts[i]) disagree("pack_time_unsigned", i);
#if !defined(OPERATIONS_NO_BY_ADDRESS)
    MEASURE(c, pack_time_unsigned_from);
    if (operation_number_out != (int64_t)(uint32_t)counts[i]) disagree("pack_time_unsigned_from", i);
#endif
    MEASURE(c, unpack_time64);
    epocha_time_fields kept;
    kept_fields(&kept);
    if (memcmp(&kept, &fields, sizeof fields) != 0) disagree("unpack_time64", i);
    MEASURE(c, pack_time64);
    if (operation_number_out != counts[i]) disagree("pack_time64", i);
#if !defined(OPERATIONS_NO_BY_ADDRESS)
    MEASURE(c, pack_time64_from);
    if (operation_number_out != counts[i]) disagree("pack_time64_from", i);
#endif
    MEASURE(c, unpack_time_since);
    kept_fields(&kept);
    if (memcmp(&kept, &fields, sizeof fields) != 0) disagree("unpack_time_since", i);
#if defined(__XTENSA__) || defined(__SDCC)
    memcpy(theirs, iso, sizeof iso);
#else
    THEIRS(iso_text);
    memcpy(theirs, operation_text_out, sizeof theirs);
#endif
    MEASURE(c, iso_text);
    /* avr-libc's isotime_r writes "yyyy-mm-dd hh:mm:ss". */
    if (strncmp(kept_c_text(), theirs, 10) != 0 || strncmp(kept_c_text() + 11, theirs + 11, 8) != 0)
        disagree("iso_text", i);
#if !defined(__AVR__) && !defined(__XTENSA__) && !defined(__SDCC) && !defined(OPERATIONS_NO_LIBC)
    MEASURE(libc, read_iso_time);
    if (operation_number_out != counts[i]) disagree("strptime", i);
#endif
    MEASURE(c, read_iso_time);
    if (operation_number_out != counts[i]) disagree("read_iso_time", i);
    MEASURE(c, read_compile_time);
    if (operation_number_out != counts[i]) disagree("read_compile_time", i);
#if defined(OPERATIONS_CXX)
    MEASURE(cxx, unpack_time_unsigned);
    kept_fields(&kept);
    if (memcmp(&kept, &unsigned_fields, sizeof fields) != 0) disagree("C++ unpack_time_unsigned", i);
    MEASURE(cxx, pack_time_unsigned);
    if (operation_number_out != (int64_t)(uint32_t)counts[i]) disagree("C++ pack_time_unsigned", i);
    MEASURE(cxx, unpack_time64);
    kept_fields(&kept);
    if (memcmp(&kept, &fields, sizeof fields) != 0) disagree("C++ unpack_time64", i);
    MEASURE(cxx, pack_time64);
    if (operation_number_out != counts[i]) disagree("C++ pack_time64", i);
    MEASURE(cxx, unpack_time_since);
    kept_fields(&kept);
    if (memcmp(&kept, &fields, sizeof fields) != 0) disagree("C++ unpack_time_since", i);
    MEASURE(cxx, iso_text);
    kept_text(theirs, 20);
    if (strcmp(theirs, iso) != 0) disagree("C++ iso_text", i);
    MEASURE(cxx, read_iso_time);
    if (operation_number_out != counts[i]) disagree("C++ read_iso_time", i);
    MEASURE(cxx, read_compile_time);
    if (operation_number_out != counts[i]) disagree("C++ read_compile_time", i);
#endif
}
#endif

#if defined(__GNUC__)
__attribute__((noinline))
#endif
static void
run_measurements(void) {
#if defined(OPERATIONS_CYCLES)
    TIMER_START();
#endif
    DRIVER_TEXT char decimal[12];
    DRIVER_TEXT char theirs[32];
    DRIVER_TEXT struct tm their_tm;
    int64_t their_number;
    for (size_t i = 0; i < COUNTS; ++i) {
        operation_count = counts[i];
        fields_of_count(counts[i], &operation_fields);
        operation_minute = operation_fields.minute;
        operation_length = epocha_decimal_text(counts[i], decimal);
        operation_text = decimal;
        memset(&operation_tm, 0, sizeof operation_tm);
        operation_tm.tm_year = (int16_t)(operation_fields.year - 1900U);
        operation_tm.tm_mon = (int8_t)(operation_fields.month - 1);
        operation_tm.tm_mday = (int8_t)operation_fields.day;
        operation_tm.tm_hour = (int8_t)operation_fields.hour;
        operation_tm.tm_min = (int8_t)operation_fields.minute;
        operation_tm.tm_sec = (int8_t)operation_fields.second;

        MEASURE_FUNCTION(operation_none, "none");

        THEIRS(unpack_time);
#if defined(__SDCC)
        operation_tm_out = *operation_libc_tm;
#endif
        their_tm = operation_tm_out;
        MEASURE(c, unpack_time);
        epocha_time_fields fields;
        kept_fields(&fields);
        if (!same_fields(&fields, &their_tm)) disagree("unpack_time and gmtime_r", i);
#if !defined(OPERATIONS_NO_BY_ADDRESS)
        MEASURE(c, unpack_time_to);
        epocha_time_fields fields_to;
        kept_fields(&fields_to);
        if (memcmp(&fields_to, &fields, sizeof fields) != 0) disagree("unpack_time_to", i);
#endif
        MEASURE(c, gmtime_r);
        if (!same_fields(&fields, &operation_tm_out) || operation_tm_out.tm_wday != their_tm.tm_wday ||
            operation_tm_out.tm_yday != their_tm.tm_yday || operation_tm_out.tm_isdst != 0)
            disagree("epocha_gmtime_r and gmtime_r", i);

        THEIRS(pack_time);
        their_number = operation_number_out;
        MEASURE(c, pack_time);
        if (operation_number_out != their_number || their_number != counts[i]) disagree("pack_time", i);
#if !defined(OPERATIONS_NO_BY_ADDRESS)
        MEASURE(c, pack_time_from);
        if (operation_number_out != counts[i]) disagree("pack_time_from", i);
#endif
#if EPOCHA_TIMEGM
        MEASURE(c, timegm);
        if (operation_number_out != their_number) disagree("epocha_timegm", i);
#endif

        THEIRS(format_time);
#if defined(__SDCC)
        memcpy(operation_text_out, operation_libc_text, sizeof operation_text_out);
#endif
        memcpy(theirs, operation_text_out, sizeof theirs);
        MEASURE(c, format_time);
        if (!same_date_text(kept_c_text(), theirs)) disagree("format_time and asctime_r", i);

        THEIRS(text_to_long);
        their_number = operation_number_out;
        MEASURE(c, text_to_long);
        if (operation_number_out != their_number || their_number != counts[i])
            disagree("text_to_long and strtol", i);

        THEIRS(decimal_text);
        memcpy(theirs, operation_text_out, sizeof theirs);
        MEASURE(c, decimal_text);
        if (strcmp(kept_c_text(), theirs) != 0) disagree("decimal_text and snprintf", i);

        THEIRS(number_text);
        memcpy(theirs, operation_text_out, sizeof theirs);
        MEASURE(c, number_text);
        if (!same_number_text(kept_c_text(), theirs)) disagree("number_text and snprintf", i);

        THEIRS(two_digit_text);
        memcpy(theirs, operation_text_out, sizeof theirs);
        MEASURE(c, two_digit_text);
        if (strcmp(kept_c_text(), theirs) != 0) disagree("two_digit_text and snprintf", i);

#if defined(OPERATIONS_CXX)
        char ours[32];
        MEASURE(cxx, unpack_time);
        epocha_time_fields cxx_fields;
        kept_fields(&cxx_fields);
        if (!same_fields(&cxx_fields, &their_tm)) disagree("C++ unpack_time and gmtime_r", i);
        MEASURE(cxx, pack_time);
        if (operation_number_out != counts[i]) disagree("C++ pack_time", i);
        MEASURE(cxx, text_to_long);
        if (operation_number_out != counts[i]) disagree("C++ text_to_long", i);
        MEASURE(cxx, format_time);
        kept_text(ours, 24);
        (void)epocha_format_time(counts[i], theirs);
        if (strcmp(ours, theirs) != 0) disagree("C++ format_time", i);
        MEASURE(cxx, decimal_text);
        kept_text(ours, 11);
        if (strcmp(ours, decimal) != 0) disagree("C++ decimal_text", i);
        MEASURE(cxx, number_text);
        kept_text(ours, 10);
        (void)epocha_number_text(counts[i], 10, theirs);
        if (strcmp(ours, theirs) != 0) disagree("C++ number_text", i);
        MEASURE(cxx, two_digit_text);
        kept_text(ours, 2);
        (void)epocha_two_digit_text(operation_minute, theirs);
        if (strcmp(ours, theirs) != 0) disagree("C++ two_digit_text", i);
#endif
#if !defined(OPERATIONS_NO_WIDE)
        measure_wide(i);
#endif
    }
}
#endif

int firmware_main(void) {
    run_measurements();
    firmware_write_text(failed ? "measurements: FAILED\n" : "measurements: done\n");
    return failed;
}
