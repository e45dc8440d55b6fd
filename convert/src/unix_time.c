/* SPDX-License-Identifier: MIT */
/*
 * The C library: <epocha/unix_time.h>. Written for the smallest targets
 * first: no division, no table larger than the names, and every product a
 * 16 x 16 -> 32-bit multiplication where a 32-bit one is not needed, which
 * is one instruction on a 32-bit processor and a short helper on an 8-bit
 * one. Every width is explicit: where int has 16 bits, uint16_t operands
 * promote to unsigned int and wrap modulo 2^16, so every sum and product
 * below is either cast to its width on purpose or proven to stay below it
 * (the ranges in the comments).
 */
#include "epocha/unix_time.h"

#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <time.h>

#if defined(__AVR__)
#define READ_BYTE(p) pgm_read_byte(p)
#else
#define READ_BYTE(p) (*(p))
#endif

/* Keeps a function out of line: a rarely taken path, so that the common
 * one saves no registers and sets up no stack frame for it, or a small one
 * called from several places, so that its code is there once. Only a hint:
 * where the compiler has no such attribute, nothing changes but speed and
 * size. */
#if defined(__GNUC__)
#define OUT_OF_LINE __attribute__((noinline))
#else
#define OUT_OF_LINE
#endif

/* A C99 compile-time assertion: a negative array size fails to compile. */
#define ASSERT_AT_COMPILE_TIME(name, condition) typedef char assert_##name[(condition) ? 1 : -1]

ASSERT_AT_COMPILE_TIME(int_is_16_or_32_bits, INT_MAX == 32767 || INT_MAX == 2147483647);

const uint8_t epocha_month_days[12] EPOCHA_FLASH = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char epocha_month_names[12][4] EPOCHA_FLASH = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char epocha_day_names[7][4] EPOCHA_FLASH = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};

/* ---- Arithmetic */

/* A quotient (a * b) >> s with s of 16 or more is written as the high 16
 * bits of the product shifted on, so that an 8-bit processor shifts 16 bits
 * and not 32. */
static uint32_t product16(uint16_t a, uint16_t b) {
    return (uint32_t)a * b;
}

/* The int32_t of the same bits, with no implementation-defined conversion. */
static int32_t to_signed(uint32_t u) {
    return u <= (uint32_t)INT32_MAX ? (int32_t)u : (int32_t)(u - 2147483648U) - INT32_MAX - 1;
}

/* The 16 bits of v taken as a signed number, in 32 bits modulo 2^32. */
static uint32_t sign_extended(uint16_t v) {
    return ((uint32_t)v ^ 0x8000U) - 0x8000U;
}

/* ---- Unpacking */

/*
 * Unpacking counts days from 1900-03-01, in years that start with March:
 * February comes last, so the months of such a year have the same days
 * before them whether it ends in a leap day or not, and the year 1900 that
 * has none lies before the count's range. From then on every fourth year
 * ends in one, first 1904-02-29, up to 2038; 1900-03-01 is a Thursday, as
 * 1970-01-01 is.
 */
/* What the date text and struct tm need besides the fields. */
typedef struct day_number {
    uint16_t day;         /* [652, 50363] from 1900-03-01 */
    uint16_t day_of_year; /* [0, 365], March 1 first */
} day_number;

/* 86400 = 2^7 * 675: a count moved on to 1900-03-01 needs 33 bits, so its
 * low 7 bits are set aside and the 128-second steps are counted. */
#define STEPS_PER_DAY 675U
/* The steps from 1900-03-01 to 1901-12-13 20:45:52, the count -2^31. */
#define STEPS_TO_1901_12_13 UINT32_C(440684)

/* The year, month and day of `day` from 1900-03-01, and where `number` is
 * not NULL, the day and the day of its March year. */
static void split_date(uint16_t day, epocha_time_fields* f, day_number* number) {
    /* Four March years hold 1461 days, the last ending in a leap day: the
     * four years are day * 45934 / 2^26, exact below 94519, and the years
     * within them each 365 days but the last. */
    uint8_t const fours = (uint8_t)((uint16_t)(product16(day, 45934U) >> 16) >> 10); /* [0, 34] */
    uint16_t day_of_year = (uint16_t)(day - fours * 1461U);                          /* [0, 1460] */
    uint16_t year = (uint16_t)(1900U + fours * 4U);
    for (uint8_t k = 0; k < 3 && day_of_year >= 365U; ++k) {
        day_of_year = (uint16_t)(day_of_year - 365U);
        ++year;
    }
    /* day_of_year: [0, 365] */

    /* The month, March 3 to February 14, and the day of the month, from
     * (2141 * day_of_year + 197913) / 2^16 and the days before the month,
     * (979 * month - 2919) / 32. */
    uint8_t month = (uint8_t)((product16(day_of_year, 2141U) + UINT32_C(197913)) >> 16); /* [3, 14] */
    f->day = (uint16_t)(day_of_year - ((uint16_t)(month * 979U - 2919U) >> 5) + 1U);
    if (month > 12) {
        /* January and February close the March year before. */
        month = (uint8_t)(month - 12U);
        ++year;
    }
    f->year = year;
    f->month = month;
    if (number != NULL) {
        number->day = day;
        number->day_of_year = day_of_year;
    }
}

/* The fields of t, and where `number` is not NULL, its day number. */
static epocha_time_fields split_time(int32_t t, day_number* number) {
    epocha_time_fields f;
    /* t + 2^31: the seconds from 1901-12-13 20:45:52, the range's start. */
    uint32_t const from_start = (uint32_t)t ^ UINT32_C(0x80000000);
    uint32_t const steps = (from_start >> 7) + STEPS_TO_1901_12_13; /* [440684, 33995115] */
    uint8_t const low_seconds = (uint8_t)(from_start & 127U);       /* [0, 127] */

    /* The day from the top 16 bits of the steps times 1024 / 675, as
     * x + x * 33884 / 2^16 rounded down, is at most 2 short of the day; the
     * steps left over are then below 3 * 675 and fit 16 bits, so their low
     * 16 bits are all of them. */
    uint16_t const top = (uint16_t)(steps >> 10); /* [430, 33198] */
    uint16_t day = (uint16_t)(top + (uint16_t)(product16(top, 33884U) >> 16));
    uint16_t rest = (uint16_t)((uint16_t)steps - (uint16_t)(day * STEPS_PER_DAY));
    while (rest >= STEPS_PER_DAY) {
        rest = (uint16_t)(rest - STEPS_PER_DAY);
        ++day;
    }
    /* rest: [0, 674] steps into the day. */

    /* The second of the day over 16 is below 5400, and its hour is that
     * over 225: x * 4661 / 2^20 is exact below 7037. */
    uint16_t const sixteenths = (uint16_t)(rest * 8U + (low_seconds >> 4)); /* [0, 5399] */
    uint8_t const hour = (uint8_t)((uint16_t)(product16(sixteenths, 4661U) >> 16) >> 4);
    uint16_t const in_hour = (uint16_t)((uint16_t)(sixteenths - hour * 225U) * 16U + (low_seconds & 15U));
    /* in_hour: [0, 3599]; over 60 by x * 4370 / 2^18, exact below 4681. */
    uint8_t const minute = (uint8_t)((uint16_t)(product16(in_hour, 4370U) >> 16) >> 2); /* [0, 59] */
    f.hour = hour;
    f.minute = minute;
    f.second = (uint16_t)(in_hour - minute * 60U);
    split_date(day, &f, number);
    return f;
}

/* day % 7 for day [0, 57345]: the quotient is day * 74899 / 2^19, with the
 * 17-bit factor as 2^16 + 9363, and day + day * 9363 / 2^16 fits 16 bits. */
static uint8_t remainder_of_week(uint16_t day) {
    uint16_t const weeks = (uint16_t)(day + (uint16_t)(product16(day, 9363U) >> 16)) >> 3;
    return (uint8_t)(day - weeks * 7U);
}

epocha_time_fields epocha_unpack_time(int32_t t) {
    return split_time(t, NULL);
}

/* ---- Packing */

/* The days before month [1, 13] of the year, 13 standing for the whole
 * year: 0 for January, 31 for February, and from March on 59 and the days
 * before it in a year that starts with March, (979 * month - 2919) / 32.
 * A year divisible by 4 (the low bits of any of its representations) is a
 * leap year, with a day more from March on. */
static uint16_t days_before(uint16_t month, uint16_t year) {
    if (month <= 2) return month == 1 ? 0U : 31U;
    return (uint16_t)(59U + ((uint16_t)(month * 979U - 2919U) >> 5) + ((year & 3U) == 0));
}

/* The days from 1970-01-01 to January 1 of a year from 1901 to 2038,
 * counted from 1900 [1, 138], as a signed 16-bit number modulo 2^16: 365 a
 * year and a leap day for each fourth year between, floor((year - 69) / 4)
 * = (year + 3) / 4 - 18. */
static uint16_t days_before_year(uint16_t from_1900) {
    return (uint16_t)(from_1900 * 365U - 25550U + ((from_1900 + 3U) >> 2) - 18U);
}

/* The count modulo 2^32, exact for the fields of every signed 32-bit count. */
int32_t epocha_pack_time(epocha_time_fields f) {
    /* Months 1 to 13 have their days before them (13 the whole year); any
     * other month is first carried into the year, so that month and year
     * are those of the same first day. The year is kept modulo 2^16, and
     * `over` says by how many 2^16 years it went past: 65536 years are a
     * whole number of four-year blocks, so they add the same days to any
     * year, 65536 * 365 + 16384. */
    uint16_t month = f.month;
    uint16_t year = f.year;
    int8_t over = 0;
    if ((uint16_t)(month - 1U) >= 13U) {
        if (month == 0) {
            if (year == 0) over = -1;
            --year;
            month = 12;
        } else {
            /* (month - 1) / 12 as (month - 1) * 43691 / 2^19, exact below 2^17. */
            uint16_t const carried =
                (uint16_t)((uint16_t)(product16((uint16_t)(month - 1U), 43691U) >> 16) >> 3);
            if ((uint16_t)(year + carried) < year) over = 1;
            year = (uint16_t)(year + carried);
            month = (uint16_t)(month - carried * 12U);
        }
    }
    /* month: [1, 13] */

    /* Day of the year in 16 bits: day 0 wraps to 65535, and the sum wraps
     * with it, so day 0 of any month but January is the last day before
     * it. */
    uint16_t const day_of_year = (uint16_t)(f.day + days_before(month, year) - 1U);

    /* The days from 1970 to January 1 of the year: in the years 1901 to
     * 2038 a 16-bit number (days_before_year); for any other, 365 for each year
     * from year 0 and a leap day for each year divisible by 4 before it,
     * less those of 1970, 719543. */
    uint32_t t;
    uint16_t const from_1900 = (uint16_t)(year - 1900U);
    if ((uint16_t)(from_1900 - 1U) < 138U && over == 0) {
        t = sign_extended(days_before_year(from_1900));
    } else {
        t = product16(year, 365U);
        t += (uint16_t)((year >> 2) + ((year & 3U) != 0));
        t -= UINT32_C(719543);
        if (over != 0) t += over > 0 ? UINT32_C(23937024) : 0U - UINT32_C(23937024);
    }
    t += day_of_year;
    t = t * 24U + f.hour;
    t *= (uint32_t)EPOCHA_SECONDS_PER_HOUR;
    t += (uint16_t)(f.minute * 60U);
    t += f.second;
    return to_signed(t);
}

/* ---- Text */

/* Two digits of n, [0, 99]: the tens are n * 205 / 2^11, exact below 1024. */
static void put_two_digits(char* at, uint8_t n) {
    uint8_t const tens = (uint8_t)((uint16_t)(n * 205U) >> 11);
    at[0] = (char)('0' + tens);
    at[1] = (char)('0' + (n - tens * 10U));
}

/* Five digits of n, [0, 99999], with leading zeros. */
static void put_five_digits(char* at, uint32_t n) {
    /* n / 10000 as (n / 16) / 625, and that as x * 6711 / 2^22, exact below 59074. */
    uint16_t const first = (uint16_t)(product16((uint16_t)(n >> 4), 6711U) >> 22);
    uint16_t const rest = (uint16_t)(n - product16(first, 10000U)); /* [0, 9999] */
    /* rest / 100 as rest * 5243 / 2^19, exact below 43690. */
    uint16_t const hundreds = (uint16_t)(product16(rest, 5243U) >> 19);
    at[0] = (char)('0' + first);
    put_two_digits(at + 1, (uint8_t)hundreds);
    put_two_digits(at + 3, (uint8_t)(rest - hundreds * 100U));
}

size_t epocha_decimal_text(int32_t n, char out[12]) {
    /* The magnitude in unsigned arithmetic, so that -2147483648 is not
     * negated in a signed type. */
    uint32_t const magnitude = n < 0 ? 0U - (uint32_t)n : (uint32_t)n;
    /* The five digits above 10^5: from the top 16 bits times 2^16 / 10^5,
     * rounded down, at most 1 short, which the loop makes up. */
    uint16_t high = (uint16_t)(product16((uint16_t)(magnitude >> 16), 42949U) >> 16);
    uint32_t low = magnitude - (product16(high, 50000U) << 1);
    while (low >= UINT32_C(100000)) {
        low -= UINT32_C(100000);
        ++high;
    }
    /* high: [0, 42949], low: [0, 99999] */
    char digits[10];
    put_five_digits(digits, high);
    put_five_digits(digits + 5, low);

    size_t first = 0;
    while (first < 9 && digits[first] == '0') ++first; /* the last digit stays */
    size_t length = 0;
    if (n < 0) out[length++] = '-';
    while (first < 10) out[length++] = digits[first++];
    out[length] = '\0';
    return length;
}

size_t epocha_number_text(int32_t n, int16_t width, char out[11]) {
    char decimal[12];
    size_t const length = epocha_decimal_text(n, decimal);
    size_t const kept = length < 10 ? length : 10;
    size_t places = 10;
    if (width < 10) places = width < 0 ? 0 : (size_t)width;
    size_t at = 0;
    while (at + kept < places) out[at++] = ' ';
    memcpy(out + at, decimal, kept);
    out[at + kept] = '\0';
    return at + kept;
}

size_t epocha_two_digit_text(int32_t n, char out[3]) {
    if (n >= 0 && n < 100) {
        put_two_digits(out, (uint8_t)n);
    } else {
        /* Every other number has two characters or more in decimal. */
        char decimal[12];
        (void)epocha_decimal_text(n, decimal);
        out[0] = decimal[0];
        out[1] = decimal[1];
    }
    out[2] = '\0';
    return 2;
}

/* A three-letter name from its table (in flash on AVR), and a space. */
OUT_OF_LINE static void put_name(char* at, char const* name) {
    at[0] = (char)READ_BYTE(name);
    at[1] = (char)READ_BYTE(name + 1);
    at[2] = (char)READ_BYTE(name + 2);
    at[3] = ' ';
}

size_t epocha_format_time(int32_t t, char out[25]) {
    /* An unpacked count has a day [1, 31], an hour, minute and second of
     * two digits and a year [1901, 2038] of four, so every character has
     * its fixed place in "Www Mmm dd hh:mm:ss yyyy". */
    day_number number;
    epocha_time_fields const fields = split_time(t, &number);
    epocha_time_fields const* const f = &fields;
    put_name(out, epocha_day_names[remainder_of_week(number.day)]);
    put_name(out + 4, epocha_month_names[f->month - 1U]);
    put_two_digits(out + 8, (uint8_t)f->day);
    if (f->day < 10) out[8] = ' ';
    out[10] = ' ';
    put_two_digits(out + 11, (uint8_t)f->hour);
    out[13] = ':';
    put_two_digits(out + 14, (uint8_t)f->minute);
    out[16] = ':';
    put_two_digits(out + 17, (uint8_t)f->second);
    out[19] = ' ';
    uint8_t const century = f->year >= 2000 ? 20U : 19U;
    put_two_digits(out + 20, century);
    put_two_digits(out + 22, (uint8_t)(f->year - century * 100U));
    out[24] = '\0';
    return 24;
}

/* ---- Reading number text */

/* The value of a hexadecimal digit, 16 for any other byte. */
static uint8_t hex_digit_value(char c) {
    uint8_t const b = (uint8_t)c;
    if ((uint8_t)(b - '0') < 10U) return (uint8_t)(b - '0');
    uint8_t const letter = (uint8_t)((b | 0x20U) - 'a'); /* either case */
    return letter < 6U ? (uint8_t)(letter + 10U) : 16U;
}

int32_t epocha_text_to_long(char const* s, size_t length) {
    if (length == 0) return 0; /* and s may be NULL */
    char const* const end = s + length;
    while (s != end && *s == ' ') ++s;

    uint8_t negative = 0;
    if (s != end && (*s == '+' || *s == '-')) negative = *s++ == '-';
    uint8_t base = 10;
    if (s != end && *s == '$') {
        base = 16;
        ++s;
    }
    if (s == end) return 0; /* no digit at all */

    /* The value is gathered in unsigned arithmetic, never past the limit,
     * and the sign applied last. */
    uint32_t value = 0;
    uint8_t significant = 0;
    while (s != end) {
        uint8_t const d = hex_digit_value(*s++);
        if (d >= base) return 0;
        if (value == 0 && d == 0) continue; /* leading zero */
        ++significant;
        if (base == 16) {
            if (significant > 8) return 0; /* more than 32 bits */
            value = value << 4 | d;
        } else {
            /* Nine digits stay below 10^9; a tenth one on 214748365 or more
             * is past every 32-bit count, and below it the sum fits. */
            if (significant > 10 || (significant == 10 && value >= UINT32_C(214748365))) return 0;
            value = value * 10U + d;
        }
    }
    /* Decimal is the signed range: 2147483647, or 2147483648 after "-". */
    if (base == 10 && value > UINT32_C(2147483647) + negative) return 0;
    if (negative) value = 0U - value;
    return to_signed(value);
}

/* ---- struct tm */

struct tm* epocha_gmtime_r(int32_t t, struct tm* out) {
    day_number number;
    epocha_time_fields const fields = split_time(t, &number);
    epocha_time_fields const* const f = &fields;
    /* Each value is cast to the narrowest type that holds its range: struct
     * tm has int members in most C libraries, int8_t and int16_t ones in
     * avr-libc's. */
    memset(out, 0, sizeof *out);
    out->tm_sec = (int8_t)f->second;
    out->tm_min = (int8_t)f->minute;
    out->tm_hour = (int8_t)f->hour;
    out->tm_mday = (int8_t)f->day;
    out->tm_mon = (int8_t)(f->month - 1U);
    out->tm_year = (int16_t)(f->year - 1900U);
    /* 1900-03-01 is a Thursday, weekday 4 from Sunday. */
    out->tm_wday = (int8_t)remainder_of_week((uint16_t)(number.day + 4U));
    /* January 1 is day 306 of the March year before; March 1 is day 59 of a
     * common year and 60 of a leap year. */
    if (f->month <= 2) {
        out->tm_yday = (int16_t)(number.day_of_year - 306U);
    } else {
        out->tm_yday = (int16_t)(number.day_of_year + ((f->year & 3U) == 0 ? 60U : 59U));
    }
    out->tm_isdst = 0;
    return out;
}

/* ---- timegm for any field values */

/* floor(n / 12) for every int32_t n, as floor(floor(n / 4) / 3), each on an
 * unsigned value moved up by a multiple of the divisor. */
static int32_t floor_twelfth(int32_t n) {
    uint32_t const quarters = ((uint32_t)n ^ UINT32_C(0x80000000)) >> 2; /* floor(n / 4) + 2^29 */
    uint32_t const moved = quarters + UINT32_C(0x40000000);              /* floor(n / 4) + 3 * 2^29 */
    uint32_t const third = (uint32_t)(((uint64_t)moved * UINT64_C(0xAAAAAAAB)) >> 33); /* exact for 32 bits */
    return (int32_t)third - INT32_C(0x20000000);
}

/* The days from 0000-03-01 to March 1 of March year y, [0, 2^26), plus
 * 400 * k years for a k that keeps y non-negative. */
static int64_t days_to_march_year(uint32_t y) {
    /* y / 100 as y * 42949673 / 2^32, exact below 2^30; y / 400 is that / 4. */
    uint32_t const centuries = (uint32_t)(((uint64_t)y * UINT32_C(42949673)) >> 32);
    return (int64_t)y * 365 + (y >> 2) - centuries + (centuries >> 2);
}

/* Years added to a March year to keep it non-negative: a multiple of 400,
 * the length of the Gregorian cycle, above 2^24 + 1970. */
#define CYCLE_YEARS UINT32_C(16800000)

/* The exact count of any field values, or -1 outside the range. */
OUT_OF_LINE static int32_t timegm_of_any_fields(int32_t year, int32_t month, int32_t day, int32_t hour,
                                                int32_t minute, int32_t second) {
    int32_t const carried = floor_twelfth(month);
    int32_t const month_index = (int32_t)((uint32_t)month - (uint32_t)carried * 12U); /* [0, 11] */
    int64_t const full_year = (int64_t)year + 1900 + carried;

    /* The time of day and the days, however large: |seconds| < 2^48. */
    int64_t const seconds = (int64_t)second + (int64_t)minute * 60 + (int64_t)hour * 3600 +
                            ((int64_t)day - 1) * EPOCHA_SECONDS_PER_DAY;
    /* A year more than 2^24 years from 1970 is more than 5 * 10^14 seconds
     * away, which no time of day can bring back into the range. */
    if (full_year < 1970 - INT64_C(16777216) || full_year > 1970 + INT64_C(16777216)) return -1;

    /* The March year and its month, 3 (March) to 14 (February). */
    int64_t const march_year = month_index < 2 ? full_year - 1 : full_year;
    uint16_t const march_month = (uint16_t)(month_index < 2 ? month_index + 13 : month_index + 1);
    int64_t const days_of_years = days_to_march_year((uint32_t)(march_year + (int64_t)CYCLE_YEARS)) -
                                  days_to_march_year(UINT32_C(1969) + CYCLE_YEARS);
    /* 1969-03-01 is 306 days before 1970-01-01. */
    int64_t const days = days_of_years + ((uint16_t)(march_month * 979U - 2919U) >> 5) - 306;

    int64_t const t = days * EPOCHA_SECONDS_PER_DAY + seconds;
    if (t < INT32_MIN || t > INT32_MAX) return -1;
    return (int32_t)t;
}

int32_t epocha_timegm(const struct tm* tm) {
    /* The members as int, which holds each of them, whatever its type (int,
     * or int8_t and int16_t in avr-libc). */
    int const year = tm->tm_year;
    int const month = tm->tm_mon;
    int const day = tm->tm_mday;
    int const hour = tm->tm_hour;
    int const minute = tm->tm_min;
    int const second = tm->tm_sec;
    if ((unsigned)year - 1U < 138U && (unsigned)month < 12U && (unsigned)day - 1U < 31U &&
        (unsigned)hour < 24U && (unsigned)minute < 60U && (unsigned)second <= 60U) {
        /* Fields in their calendar ranges (a second of 60 too) in the years
         * 1901 to 2038: the days from 1970-01-01 fit 16 bits. */
        uint16_t const y = (uint16_t)year; /* [1, 138] */
        uint16_t const day_of_year = (uint16_t)(days_before((uint16_t)(month + 1), y) + (uint16_t)(day - 1));
        uint16_t const days = (uint16_t)(days_before_year(y) + day_of_year);
        /* The count modulo 2^32, days taken as the signed 16-bit value. A
         * count from one of the two years at the ends that lies outside
         * the range wraps to the other sign. */
        uint32_t const count = (sign_extended(days) * 24U + (uint16_t)hour) * 3600U +
                               (uint16_t)((uint16_t)minute * 60U + (uint16_t)second);
        int32_t const t = to_signed(count);
        if ((year == 1 && t >= 0) || (year == 138 && t < 0)) return -1;
        return t;
    }
    return timegm_of_any_fields(year, month, day, hour, minute, second);
}
