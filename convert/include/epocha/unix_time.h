/* SPDX-License-Identifier: MIT */
/*
 * Conversion between signed 32-bit Unix time and calendar fields, for C99
 * and later, and for C++ from C++98 on: the C interface of the library
 * whose C++20 interface is <epocha/unix_time.hpp>. Both are thin layers
 * over one core (the headers in core/), so they give the same results,
 * byte for byte, for every input.
 *
 * Unix time is a count of seconds since 1970-01-01 00:00:00. No time zone,
 * daylight saving or leap second enters anywhere.
 *
 *   epocha_time_fields f = epocha_unpack_time(1234567890);
 *   // f == {2009, 2, 13, 23, 31, 30}
 *   char text[25];
 *   epocha_format_time(1234567890, text);      // "Fri Feb 13 23:31:30 2009"
 *   epocha_pack_time(f);                       // 1234567890
 *
 * Every signed 32-bit count unpacks to its true date, from -2147483648
 * (1901-12-13 20:45:52) to 2147483647 (2038-01-19 03:14:07), and packs back
 * to itself. Over that range the leap rule "every fourth year, starting
 * with 1972" is exact: the only century year inside it, 2000, is a leap
 * year.
 *
 * Made for small devices: this header, the core/ folder beside it and
 * unix_time.c are the whole library; copy them into a firmware tree, the
 * headers in a folder epocha/. Or take it inline: with
 *
 *   #define EPOCHA_INLINE
 *   #include <epocha/unix_time.h>
 *
 * every function below is static inline in that translation unit, and no
 * libepocha and no unix_time.c are needed (C only; C++ has
 * <epocha/unix_time.hpp>). It keeps no state at all (no
 * static or global variable, no lock, no time zone, no environment), so
 * every function may be called from an interrupt handler and from any
 * number of threads at once. Nothing is allocated, nothing divides (a
 * processor without a divide instruction calls no division helper), and
 * every width is written out, so the results are the same where int has 16
 * bits, as on AVR. On AVR the tables below stay in flash (PROGMEM): read
 * them with pgm_read_byte() from <avr/pgmspace.h>.
 *
 * Text functions write a NUL after the text and return its length without
 * the NUL; out must have room for the size its declaration gives.
 *
 * A record of fields travels by value or by address, as the caller likes:
 * epocha_unpack_time_to and epocha_pack_time_from are epocha_unpack_time
 * and epocha_pack_time by address, and so on. By address is never slower,
 * and where a compiler passes a record in registers that it then spills
 * (GCC on x86-64 and Arm), faster. SDCC, the compiler of the STM8 and the
 * 8051, passes and returns no record by value: there the forms by value
 * are left out.
 */
#ifndef EPOCHA_UNIX_TIME_H
#define EPOCHA_UNIX_TIME_H

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#include "core/definitions.h"

/* How the functions are declared: static inline where the program takes
 * the interface inline (a C99 inline definition under SDCC, which inlines
 * it wherever it is called and emits it nowhere else, where it would emit
 * every static function), and with external linkage in libepocha. */
#if defined(EPOCHA_INLINE)
#if defined(__cplusplus)
#error "EPOCHA_INLINE is for C; in C++ every operation of <epocha/unix_time.hpp> is inline"
#elif defined(__SDCC)
#define EPOCHA_API inline
#else
#define EPOCHA_API static inline
#endif
#else
#define EPOCHA_API
#endif

/* The forms that take or give a record by value, where the compiler can
 * pass one. */
#if defined(__SDCC)
#define EPOCHA_RECORDS_BY_VALUE 0
#else
#define EPOCHA_RECORDS_BY_VALUE 1
#endif

/* epocha_timegm, where it fits: it carries fields of any value in 64-bit
 * arithmetic, whose temporaries SDCC keeps on the stack, some 200 bytes of
 * it, and the 8051's stack under --stack-auto is in its 256 bytes of
 * internal RAM, registers included. */
#if defined(__SDCC_mcs51)
#define EPOCHA_TIMEGM 0
#else
#define EPOCHA_TIMEGM 1
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * EPOCHA_SECONDS_PER_MINUTE (60), EPOCHA_SECONDS_PER_HOUR (3600),
 * EPOCHA_SECONDS_PER_DAY (86400), EPOCHA_SECONDS_PER_YEAR (31536000, 365
 * days) and EPOCHA_BASE_YEAR (1970, the year of count 0) come from
 * core/definitions.h, as constant expressions.
 */

/*
 * Calendar fields. After epocha_unpack_time every field is inside the range
 * given; epocha_pack_time accepts any value and lets it carry.
 */
typedef struct epocha_time_fields {
    uint16_t year;   /* [1901, 2038] after epocha_unpack_time */
    uint16_t month;  /* [1, 12], January = 1 */
    uint16_t day;    /* [1, 31] */
    uint16_t hour;   /* [0, 23] */
    uint16_t minute; /* [0, 59] */
    uint16_t second; /* [0, 59] */
} epocha_time_fields;

/*
 * epocha_month_days: days in each month, January first, of a common year.
 * epocha_month_names: "Jan" to "Dec", each with its NUL.
 * epocha_day_names: "Thu" to "Wed", each with its NUL: entry k names the
 * weekday of every day whose number, counted from 0 at 1970-01-01 (a
 * Thursday), leaves the non-negative remainder k modulo 7.
 */
#if defined(EPOCHA_INLINE)
static const uint8_t epocha_month_days[12] EPOCHA_FLASH = {EPOCHA_MONTH_DAYS_LIST};
static const char epocha_month_names[12][4] EPOCHA_FLASH = {EPOCHA_MONTH_NAMES_LIST};
static const char epocha_day_names[7][4] EPOCHA_FLASH = {EPOCHA_DAY_NAMES_LIST};
#else
extern const uint8_t epocha_month_days[12] EPOCHA_FLASH;
extern const char epocha_month_names[12][4] EPOCHA_FLASH;
extern const char epocha_day_names[7][4] EPOCHA_FLASH;
#endif

/* The calendar fields of t, into *out. */
EPOCHA_API void epocha_unpack_time_to(int32_t t, epocha_time_fields* out);
#if EPOCHA_RECORDS_BY_VALUE
/* The same as a value. */
EPOCHA_API epocha_time_fields epocha_unpack_time(int32_t t);
#endif

/*
 * The Unix time of the fields, the inverse of epocha_unpack_time for every
 * signed 32-bit count.
 *
 * Fields are not validated; values outside their calendar ranges carry
 * over: second 60 is the next minute, hour 25 on December 31 is 01:00 on
 * January 1, day 32 of January is February 1, month 13 is January of the
 * next year, month 0 December of the year before and month 14 February of
 * the next year. The day of the year (day - 1 plus the days of the months
 * before) and minute * 60 are formed modulo 2^16, and everything summed into
 * the count wraps modulo 2^32, so a date after 2038-01-19 03:14:07 packs
 * into a negative count (2049-01-01 gives -1801895296). *fields is not
 * changed.
 */
EPOCHA_API int32_t epocha_pack_time_from(const epocha_time_fields* fields);
#if EPOCHA_RECORDS_BY_VALUE
/* The same of a record passed by value. */
EPOCHA_API int32_t epocha_pack_time(epocha_time_fields fields);
#endif

/*
 * The date text of t in 24 characters: weekday, month, day of the month
 * right-aligned in two places, hh:mm:ss, year in four places.
 *   0  gives "Thu Jan  1 00:00:00 1970"
 *   -1 gives "Wed Dec 31 23:59:59 1969"
 * Returns 24.
 */
EPOCHA_API size_t epocha_format_time(int32_t t, char out[25]);

/* n in signed decimal, in full: "-2147483648" is the longest. */
EPOCHA_API size_t epocha_decimal_text(int32_t n, char out[12]);

/*
 * n in decimal right-aligned in `width` places (at most 10), padded with
 * spaces. A longer number takes the room it needs but is cut to its first
 * 10 characters: 1 in width 2 is " 1", -2147483648 in width 0 "-214748364".
 */
EPOCHA_API size_t epocha_number_text(int32_t n, int16_t width, char out[11]);

/*
 * n in two places with a leading zero: 5 gives "05", 59 gives "59"; a
 * longer number is cut to its first two characters (123 gives "12", -5
 * "-5"). Returns 2.
 */
EPOCHA_API size_t epocha_two_digit_text(int32_t n, char out[3]);

/*
 * Reads the `length` bytes at s (a NUL among them is just a byte): leading
 * spaces (code 32 only), an optional "+" or "-", then decimal digits or "$"
 * and hexadecimal digits, running to the end of the text. Decimal must fit
 * the signed 32-bit range after the sign; hexadecimal takes at most 32
 * significant bits as a two's-complement pattern, which a "-" then negates
 * ("$FFFFFFFF" is -1, "-$10" is -16). Any other text, the empty text and
 * trailing spaces included, reads as 0. s may be NULL when length is 0.
 */
EPOCHA_API int32_t epocha_text_to_long(const char* s, size_t length);

/*
 * In place of the C library's gmtime_r for a signed 32-bit count: fills
 * *out with the calendar fields of t (tm_year from 1900, tm_mon from 0),
 * tm_wday (0 is Sunday), tm_yday (0 is January 1) and tm_isdst = 0; any
 * further members a C library adds (tm_gmtoff, tm_zone) are set to 0.
 * Every count has its date, so it never fails; it returns out.
 */
EPOCHA_API struct tm* epocha_gmtime_r(int32_t t, struct tm* out);

/*
 * In place of the C library's timegm, for results in the signed 32-bit
 * range: the Unix time of tm_year, tm_mon, tm_mday, tm_hour, tm_min and
 * tm_sec, each of any value, carried as timegm carries them: tm_mon 12 is
 * January of the next year and -1 December of the year before, and the
 * others add linearly (tm_sec 60 is the next minute, tm_mday 0 the last day
 * of the month before, tm_hour -1 the last hour of the day before). The
 * result is exact for every combination of values, however large, whose
 * time lies in the range.
 *
 * Where that time lies outside the range (before 1901-12-13 20:45:52 or
 * after 2038-01-19 03:14:07) the result is -1, as a 32-bit timegm gives,
 * but errno is left alone; -1 is also the count of 1969-12-31 23:59:59.
 * tm_wday, tm_yday and tm_isdst are not read, and *tm is not changed.
 */
#if EPOCHA_TIMEGM
EPOCHA_API int32_t epocha_timegm(const struct tm* tm);
#endif

/*
 * ---- Past 2038
 *
 * An unsigned 32-bit count runs from 1970-01-01 00:00:00 to 2106-02-07
 * 06:28:15, and a 64-bit one here through the years 0000 to 9999 (those
 * that ISO 8601 and RFC 3339 write in four digits), in the proleptic
 * Gregorian calendar. From 2100 on the century rule counts: 2100 has no
 * February 29. Every function here is also in the C++ interface, under the
 * name without "epocha_".
 */

/* The fields of unsigned Unix time t, [1970, 2106], into *out, as cheap
 * as epocha_unpack_time_to. */
EPOCHA_API void epocha_unpack_time_unsigned_to(uint32_t t, epocha_time_fields* out);
#if EPOCHA_RECORDS_BY_VALUE
EPOCHA_API epocha_time_fields epocha_unpack_time_unsigned(uint32_t t);
#endif

/*
 * The unsigned Unix time of the fields modulo 2^32, the inverse of
 * epocha_unpack_time_unsigned for every unsigned count. Fields carry and
 * wrap as in epocha_pack_time; for a date before 2100-03-01 the bits are
 * epocha_pack_time's.
 */
EPOCHA_API uint32_t epocha_pack_time_unsigned_from(const epocha_time_fields* fields);
#if EPOCHA_RECORDS_BY_VALUE
EPOCHA_API uint32_t epocha_pack_time_unsigned(epocha_time_fields fields);
#endif

/* EPOCHA_FIRST_TIME64 and EPOCHA_LAST_TIME64, the first and the last
 * 64-bit count that epocha_unpack_time64 takes (0000-01-01 00:00:00 and
 * 9999-12-31 23:59:59), come from core/definitions.h. */

/* The fields of 64-bit Unix time t into *out, and 1; outside
 * [EPOCHA_FIRST_TIME64, EPOCHA_LAST_TIME64], 0 with *out unchanged. */
EPOCHA_API int epocha_unpack_time64(int64_t t, epocha_time_fields* out);

/*
 * The 64-bit Unix time of the fields, exact for every value of every field,
 * carried as timegm carries them: second 60 is the next minute, day 0 the
 * last day of the month before, month 0 December of the year before, month
 * 14 February of the next year. It never fails: six 16-bit fields always
 * fit.
 */
EPOCHA_API int64_t epocha_pack_time64_from(const epocha_time_fields* fields);
#if EPOCHA_RECORDS_BY_VALUE
EPOCHA_API int64_t epocha_pack_time64(epocha_time_fields fields);
#endif

/*
 * A 32-bit counter read through a window of 2^32 seconds that opens at
 * `start`: the fields of the one time T with start <= T < start + 2^32 and
 * T = count modulo 2^32 into *out, and 1; where T lies outside the years
 * 0000 to 9999, 0 with *out unchanged. Start -2^31 reads the count as
 * signed, start 0 as unsigned.
 */
EPOCHA_API int epocha_unpack_time_since(uint32_t count, int64_t start, epocha_time_fields* out);

/*
 * The 64-bit count of the build time from the texts of __DATE__ ("Dec 24
 * 2026", a day below 10 after a space: "Dec  4 2026") and __TIME__
 * ("15:04:05"), into *out, and 1; where either is not such a text of a real
 * date and time, or is a null pointer, 0 with *out unchanged. The macros
 * give the build machine's local time; GCC and clang give UTC where
 * SOURCE_DATE_EPOCH is set.
 */
EPOCHA_API int epocha_read_compile_time(const char* date, const char* time, int64_t* out);

/*
 * The ISO 8601 text of 64-bit Unix time t, in the form of RFC 3339: 1234567890
 * gives "2009-02-13T23:31:30Z". Returns 20; outside [EPOCHA_FIRST_TIME64,
 * EPOCHA_LAST_TIME64] the text is empty and the result 0.
 */
EPOCHA_API size_t epocha_iso_text(int64_t t, char out[21]);

/*
 * Reads the date-time of RFC 3339 in the `length` bytes at s, strictly:
 * yyyy-mm-dd, then "T", "t" or one space, hh:mm:ss (second 60 carries into
 * the next minute), an optional fraction ("." and one or more digits,
 * dropped toward the past), then "Z", "z" or an offset +hh:mm or -hh:mm,
 * which is taken away. The day must exist in its month and year, hours are
 * [00, 23] and minutes [00, 59] in the time and in the offset. Nothing may
 * stand before or after. The count into *out, and 1; for any other text 0
 * with *out unchanged. s may be NULL when length is 0.
 */
EPOCHA_API int epocha_read_iso_time(const char* s, size_t length, int64_t* out);

#ifdef __cplusplus
}
#endif

#if defined(EPOCHA_INLINE)
#include "core/c_interface.h"
#endif

#endif /* EPOCHA_UNIX_TIME_H */
