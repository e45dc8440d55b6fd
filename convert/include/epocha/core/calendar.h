/* SPDX-License-Identifier: MIT */
/*
 * The calendar of both interfaces: unpacking and packing of signed 32-bit
 * Unix time, the weekday and the day of the year of a count, and the count
 * of calendar fields of any value. Written once for C and C++ (see
 * arithmetic.h); where the paths take a step each their own way, each way
 * is a function of its own, and arithmetic.h names the one each path takes.
 *
 * Over the signed 32-bit range, from 1901-12-13 20:45:52 to 2038-01-19
 * 03:14:07, the leap rule is "every fourth year": the only century year
 * inside it, 2000, is a leap year. Unpacking counts days from 1900-03-01,
 * in years that start with March, so that February comes last: the months
 * of such a year have the same days before them whether it ends in a leap
 * day or not, and four of them hold 1461 days. 1900-03-01 is a Thursday,
 * as 1970-01-01 is.
 *
 * Past that range the century rule enters. Read as unsigned, a 32-bit
 * count runs from 1970 to 2106-02-07 06:28:15, and its days are counted
 * from 1968-03-01 the same way, with one day skipped where the four-year
 * rule would put 2100-02-29. A 64-bit count covers the years 0000 to 9999,
 * the whole Gregorian rule, in 400-year cycles of 146097 days.
 *
 * convert/tests/core_proofs.cpp proves each step that stands in for a
 * division over its whole domain, each way of every path, and ties every
 * form of the month lengths here to the one list of them
 * (EPOCHA_MONTH_DAYS_LIST), at compile time.
 */
#ifndef EPOCHA_CORE_CALENDAR_H
#define EPOCHA_CORE_CALENDAR_H

#include "arithmetic.h"
#include "definitions.h"

/* The days from 1900-03-01 to 1970-01-01, a whole number of weeks. */
#define EPOCHA_CORE_DAYS_TO_1970 25508U
/* 86400 = 2^7 * 675: a count moved on to 1900-03-01 needs 33 bits, so its
 * low 7 bits are set aside and the 128-second steps are counted. */
#define EPOCHA_CORE_STEPS_PER_DAY 675U
/* The steps from 1900-03-01 to the count -2^31, 1901-12-13 20:45:52, and
 * to 1970-01-01. */
#define EPOCHA_CORE_STEPS_TO_START UINT32_C(440684)
#define EPOCHA_CORE_STEPS_TO_1970 UINT32_C(17217900)
/* The last step of the range, that of 2^31 - 1, and its day. */
#define EPOCHA_CORE_LAST_STEP UINT32_C(33995115)
#define EPOCHA_CORE_LAST_DAY 50363U
/* Unsigned counts: the steps from 1968-03-01 to 1970-01-01 (671 days), the
 * last step, that of 2^32 - 1, and the day of 2100-03-01, all counted from
 * 1968-03-01. */
#define EPOCHA_CORE_UNSIGNED_STEPS_TO_START UINT32_C(452925)
#define EPOCHA_CORE_UNSIGNED_LAST_STEP UINT32_C(34007356)
#define EPOCHA_CORE_DAY_OF_2100_03_01 48212U
/* January 1 is day 306 of the March year before it. */
#define EPOCHA_CORE_MARCH_DAY_OF_JANUARY_1 306U

EPOCHA_CORE_BEGIN

EPOCHA_CORE_ASSERT(steps_to_start,
                   EPOCHA_CORE_STEPS_TO_START + (UINT32_C(1) << 24) == EPOCHA_CORE_STEPS_TO_1970 &&
                       EPOCHA_CORE_STEPS_TO_1970 ==
                           EPOCHA_CORE_DAYS_TO_1970 * (uint32_t)EPOCHA_CORE_STEPS_PER_DAY);
EPOCHA_CORE_ASSERT(last_step,
                   EPOCHA_CORE_STEPS_TO_START + (UINT32_C(0xFFFFFFFF) >> 7) == EPOCHA_CORE_LAST_STEP &&
                       EPOCHA_CORE_LAST_STEP / EPOCHA_CORE_STEPS_PER_DAY == EPOCHA_CORE_LAST_DAY);
EPOCHA_CORE_ASSERT(steps_per_day,
                   (uint32_t)EPOCHA_CORE_STEPS_PER_DAY * 128U == (uint32_t)EPOCHA_SECONDS_PER_DAY);
EPOCHA_CORE_ASSERT(same_weekday, EPOCHA_CORE_DAYS_TO_1970 % 7 == 0);
EPOCHA_CORE_ASSERT(unsigned_steps,
                   EPOCHA_CORE_UNSIGNED_STEPS_TO_START == UINT32_C(671) * EPOCHA_CORE_STEPS_PER_DAY &&
                       EPOCHA_CORE_UNSIGNED_STEPS_TO_START + (UINT32_C(0xFFFFFFFF) >> 7) ==
                           EPOCHA_CORE_UNSIGNED_LAST_STEP);
/* 2100-03-01: 132 years of 365 days from 1968-03-01 and the 32 leap days
 * of 1972 to 2096. */
EPOCHA_CORE_ASSERT(day_of_2100, EPOCHA_CORE_DAY_OF_2100_03_01 == 132U * 365U + 32U);

/* The record of calendar fields: six uint16_t year, month, day, hour,
 * minute and second, in this order. An interface that has its own names
 * the type in EPOCHA_CORE_FIELDS before the first include, so that the
 * core works on it with nothing to copy. */
#if defined(EPOCHA_CORE_FIELDS)
typedef EPOCHA_CORE_FIELDS fields;
#else
typedef struct fields {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
} fields;
#endif

/* The four-year rule, that of the signed 32-bit range, for a year counted
 * from year 0 or from any multiple of 4 before it (1900, 1968, 1970 - 2):
 * whether it is one of every fourth year. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int is_fourth_year(uint32_t year) {
    return (year & 3U) == 0;
}

/* ---- Unpacking */

typedef struct split_count {
    value16 day;   /* [652, 50363] from 1900-03-01; unsigned: [671, 50381] from 1968-03-01 */
    value16 steps; /* [0, 674]: 128-second steps into the day */
    value8 low;    /* [0, 127]: seconds after them */
} split_count;

/* The day that holds a count, floored, and the steps and seconds into it:
 * split_signed of a signed count, its day counted from 1900-03-01, and
 * split_unsigned of an unsigned one, from 1968-03-01. */

/* From the count's 128-second steps from day 0 and its seconds after them,
 * the day as the steps times 50903317 / 2^35, the 35 split as the high
 * word of the product and 3 more; */
EPOCHA_CORE_EXACT_QUOTIENT(day_of_steps, 675U, EPOCHA_CORE_UNSIGNED_LAST_STEP, 50903317U, 35, 64);
EPOCHA_CORE_ASSERT(day_of_steps_bounded,
                   (EPOCHA_CORE_UNSIGNED_LAST_STEP >> 16) + (50903317U >> 16) + 1U <= 0x10000U);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void split_steps(uint32_t steps, uint32_t low, split_count* out) {
    value16 const day = (value16)(multiply_high_bounded(steps, 50903317U) >> 3);
    out->day = day;
    out->steps = (value16)(steps - day * EPOCHA_CORE_STEPS_PER_DAY);
    out->low = (value8)(low & 127U);
}
/* the steps of a signed count by one arithmetic shift, floor(t / 128)
 * moved on by the steps from 1900-03-01 to 1970-01-01; */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void split_signed_by_product(int32_t t, split_count* out) {
    uint32_t const steps = (uint32_t)(t >> 7) + EPOCHA_CORE_STEPS_TO_1970; /* [440684, 33995115] */
    split_steps(steps, (uint32_t)t, out);
}
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void split_unsigned_by_product(uint32_t t, split_count* out) {
    split_steps((t >> 7) + EPOCHA_CORE_UNSIGNED_STEPS_TO_START, t, out); /* [452925, 34007356] */
}

/* and from whole bytes of the count's seconds from its range's start,
 * from_start, and shifts by one, where an 8-bit processor shifts 32 bits
 * by 7 or 10 one bit at a time; steps_to_start are the steps from day 0
 * to that start. The steps, (from_start >> 7) + steps_to_start, are needed
 * only as their value over 2^10 (`top`, at most 1 short: the carry out of
 * the low 10 bits is left out) and their low 16 bits. top times 1024 /
 * 675, as top + top * 33884 / 2^16 rounded down, is at most 3 short of the
 * day, for either range's start (proven for every top), so the steps left
 * over are below 4 * 675 and fit 16 bits: their low 16 bits are all of
 * them, and two conditional steps of 2 and of 1 day take them below 675. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION value16 day_estimate_of_top(value16 top) {
    return (value16)(top + product16_high(top, 33884U));
}
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void split_by_bytes(uint32_t from_start, uint32_t steps_to_start,
                                                            split_count* out) {
    uint16_t const top =
        (uint16_t)(((uint16_t)(from_start >> 16) >> 1) + (steps_to_start >> 10)); /* [430, 33209] */
    uint16_t const low_steps =
        (uint16_t)((uint16_t)(from_start >> 8) * 2U + (uint32_t)((uint8_t)from_start >> 7) + steps_to_start);
    uint16_t day = (uint16_t)day_estimate_of_top(top);
    uint16_t rest = (uint16_t)(low_steps - (uint16_t)(day * EPOCHA_CORE_STEPS_PER_DAY)); /* [0, 2699] */
    if (rest >= 2U * EPOCHA_CORE_STEPS_PER_DAY) {
        rest = (uint16_t)(rest - 2U * EPOCHA_CORE_STEPS_PER_DAY);
        day = (uint16_t)(day + 2U);
    }
    if (rest >= EPOCHA_CORE_STEPS_PER_DAY) {
        rest = (uint16_t)(rest - EPOCHA_CORE_STEPS_PER_DAY);
        ++day;
    }
    out->day = day;
    out->steps = rest;
    out->low = (value8)(from_start & 127U);
}
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void split_signed_by_bytes(int32_t t, split_count* out) {
    split_by_bytes((uint32_t)t ^ UINT32_C(0x80000000), EPOCHA_CORE_STEPS_TO_START, out); /* t + 2^31 */
}
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void split_unsigned_by_bytes(uint32_t t, split_count* out) {
    split_by_bytes(t, EPOCHA_CORE_UNSIGNED_STEPS_TO_START, out);
}

typedef struct date {
    value16 year; /* [1900, 2079]; [0, 9999] of a 64-bit count */
    value8 month; /* [1, 12] */
    value8 day;   /* [1, 31] */
} date;

/* The month [1, 12] and the day of the month [1, 31] of day [0, 365] of a
 * March year, into out->month and out->day, month_of_march_day: */

#if EPOCHA_TABLES
/* from a table, where flash is no concern: month [1, 12] in the low half,
 * day of the month in the high one, in the order of the fields' record; */
#define EPOCHA_CORE_DAY(month, day) ((uint32_t)(day) << 16 | (month))
#define EPOCHA_CORE_DAYS_29(m)                                                                          \
    EPOCHA_CORE_DAY(m, 1), EPOCHA_CORE_DAY(m, 2), EPOCHA_CORE_DAY(m, 3), EPOCHA_CORE_DAY(m, 4),         \
        EPOCHA_CORE_DAY(m, 5), EPOCHA_CORE_DAY(m, 6), EPOCHA_CORE_DAY(m, 7), EPOCHA_CORE_DAY(m, 8),     \
        EPOCHA_CORE_DAY(m, 9), EPOCHA_CORE_DAY(m, 10), EPOCHA_CORE_DAY(m, 11), EPOCHA_CORE_DAY(m, 12),  \
        EPOCHA_CORE_DAY(m, 13), EPOCHA_CORE_DAY(m, 14), EPOCHA_CORE_DAY(m, 15), EPOCHA_CORE_DAY(m, 16), \
        EPOCHA_CORE_DAY(m, 17), EPOCHA_CORE_DAY(m, 18), EPOCHA_CORE_DAY(m, 19), EPOCHA_CORE_DAY(m, 20), \
        EPOCHA_CORE_DAY(m, 21), EPOCHA_CORE_DAY(m, 22), EPOCHA_CORE_DAY(m, 23), EPOCHA_CORE_DAY(m, 24), \
        EPOCHA_CORE_DAY(m, 25), EPOCHA_CORE_DAY(m, 26), EPOCHA_CORE_DAY(m, 27), EPOCHA_CORE_DAY(m, 28), \
        EPOCHA_CORE_DAY(m, 29)
#define EPOCHA_CORE_DAYS_30(m) EPOCHA_CORE_DAYS_29(m), EPOCHA_CORE_DAY(m, 30)
#define EPOCHA_CORE_DAYS_31(m) EPOCHA_CORE_DAYS_30(m), EPOCHA_CORE_DAY(m, 31)
EPOCHA_CORE_TABLE uint32_t month_and_day_of_march_day[366] = {
    EPOCHA_CORE_DAYS_31(3),  EPOCHA_CORE_DAYS_30(4),  EPOCHA_CORE_DAYS_31(5), EPOCHA_CORE_DAYS_30(6),
    EPOCHA_CORE_DAYS_31(7),  EPOCHA_CORE_DAYS_31(8),  EPOCHA_CORE_DAYS_30(9), EPOCHA_CORE_DAYS_31(10),
    EPOCHA_CORE_DAYS_30(11), EPOCHA_CORE_DAYS_31(12), EPOCHA_CORE_DAYS_31(1), EPOCHA_CORE_DAYS_29(2),
};
#undef EPOCHA_CORE_DAYS_31
#undef EPOCHA_CORE_DAYS_30
#undef EPOCHA_CORE_DAYS_29
#undef EPOCHA_CORE_DAY
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void month_of_march_day_from_table(value16 march_day, date* out) {
    uint32_t const month_and_day = month_and_day_of_march_day[march_day];
    out->month = (value8)(month_and_day & 0xFFU);
    out->day = (value8)(month_and_day >> 16);
}
#endif

/* as Neri and Schneider give them: the high half of 2141 * day + 197913 is
 * the month from March (3) to February (14), and its low half over 2141
 * the day of the month from 0; */
EPOCHA_CORE_EXACT_QUOTIENT(day_of_month, 2141U, 65535U, 31345U, 26, 32);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t march_month_and_remainder(value16 march_day) {
    return product16(march_day, 2141U) + UINT32_C(197913);
}
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void month_of_march_day_by_products(value16 march_day, date* out) {
    uint32_t const months = march_month_and_remainder(march_day);
    value8 const next_year = (value8)(march_day >= EPOCHA_CORE_MARCH_DAY_OF_JANUARY_1);
    out->month = (value8)((months >> 16) - 12U * next_year);
    out->day = (value8)((product16_high((uint16_t)months, 31345U) >> 10) + 1U);
}

/* The days of a March year before its month [3, 14]: 0 for March, 337 for
 * February. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint16_t days_before_march_month(uint16_t month) {
    return (uint16_t)((uint16_t)(month * 979U - 2919U) >> 5);
}

/* and on an 8-bit processor, the day of the month from the days before
 * the month, a product of 8 by 16 bits, in place of a second 16 x 16. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void month_of_march_day_by_days_before(value16 march_day, date* out) {
    value8 const march_month = (value8)(march_month_and_remainder(march_day) >> 16); /* [3, 14] */
    value8 const next_year = (value8)(march_day >= EPOCHA_CORE_MARCH_DAY_OF_JANUARY_1);
    out->day = (value8)(march_day - days_before_march_month((uint16_t)march_month) + 1U);
    out->month = (value8)(march_month - 12U * next_year);
}

/* The date of day [0, 365] of a March year, into *out: its month and day
 * of the month, and its year, the March year's or, for January and
 * February, the one after (march_year may be 2^16 - 1 or 2^32 - 1 for the
 * year -1, the sum wraps to 0). January and February close the March year
 * as a number, not a branch, which random dates would mispredict. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void date_in_march_year(value16 march_year, value16 march_day,
                                                                date* out) {
    month_of_march_day(march_day, out);
    out->year = (value16)(march_year + (value16)(march_day >= EPOCHA_CORE_MARCH_DAY_OF_JANUARY_1));
}

/* The March years from a multiple of 4 to a day counted from its March 1,
 * for every day up to 65535 on which the four-year rule holds, and the day
 * [0, 365] of the last one into *march_day, march_year_of_day. Four March
 * years hold 1461 days, the last of them ending in a leap day, so the year
 * of a day is the quotient of 4 * day + 3 by 1461, and the day of that year
 * a quarter of the rest: */

/* in one 32 x 32 -> 64-bit product; */
EPOCHA_CORE_EXACT_QUOTIENT(year_of_quarters, 1461U, UINT32_C(4) * 65535U + 3U, 2939745U, 32, 64);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION value16 march_year_by_one_product(value16 day, value16* march_day) {
    uint32_t const quarters = 4U * day + 3U;                                  /* [3, 262143] */
    value16 const years = (value16)multiply_high_bounded(quarters, 2939745U); /* [0, 179] */
    *march_day = (value16)((quarters - years * 1461U) >> 2);                  /* [0, 365] */
    return years;
}

/* in two steps whose products fit 32 bits: the four-year blocks, then the
 * years within the last one; */
EPOCHA_CORE_EXACT_QUOTIENT(four_years_of_day, 1461U, 65535U, 45934U, 26, 32);
EPOCHA_CORE_EXACT_QUOTIENT(year_of_quarters_in_four, 1461U, 4U * 1460U + 3U, 2871U, 22, 32);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION value16 march_year_by_two_products(value16 day, value16* march_day) {
    value16 const fours = (value16)(product16_high(day, 45934U) >> 10);             /* [0, 44] */
    value16 const quarters = (value16)((value16)(day - fours * 1461U) * 4U + 3U);   /* [3, 5843] */
    value16 const years_in_fours = (value16)(product16_high(quarters, 2871U) >> 6); /* [0, 3] */
    *march_day = (value16)((value16)(quarters - years_in_fours * 1461U) >> 2);      /* [0, 365] */
    return (value16)(fours * 4U + years_in_fours);
}

/* and on an 8-bit processor the four-year blocks by a product, and the
 * years within the last one by two conditional steps, of two years and of
 * one, each cheaper there than a second product. The leap year is the last
 * of the four, so 730 days are always its first two. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION value16 march_year_by_steps(value16 day, value16* march_day) {
    value16 const fours = (value16)(product16_high(day, 45934U) >> 10); /* [0, 44] */
    value16 rest = (value16)(day - fours * 1461U);                      /* [0, 1460] */
    value8 more = 0;                                                    /* years past the fours */
    if (rest >= 730U) {
        rest = (value16)(rest - 730U);
        more = 2U;
    }
    if (rest >= 365U) { /* rest: [0, 730] */
        rest = (value16)(rest - 365U);
        ++more;
    }
    *march_day = rest;
    return (value16)(fours * 4U + more);
}

/* The date of a day counted from March 1 of base_year, a multiple of 4
 * (1900 or 1968), for every day up to 65535 on which the four-year rule
 * holds. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void date_of_day(value16 day, value16 base_year, date* out) {
    value16 march_day = 0;
    value16 const years = march_year_of_day(day, &march_day);
    date_in_march_year((value16)(base_year + years), march_day, out);
}

/* The hour, minute and second of a split count into *out, time_of_day: */

/* from the second of the day; */
EPOCHA_CORE_EXACT_QUOTIENT(hour_of_second, 3600U, 86399U, 37283U, 27, 32);
EPOCHA_CORE_EXACT_QUOTIENT(minute_of_in_hour, 60U, 3599U, 2185U, 17, 32);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void time_of_day_by_seconds(split_count const* s, fields* out) {
    uint32_t const second = s->steps * 128U + s->low; /* [0, 86399] */
    uint32_t const hour = second * 37283U >> 27;      /* [0, 23] */
    uint32_t const in_hour = second - hour * 3600U;   /* [0, 3599] */
    uint32_t const minute = in_hour * 2185U >> 17;    /* [0, 59] */
    out->hour = (uint16_t)hour;
    out->minute = (uint16_t)minute;
    out->second = (uint16_t)(in_hour - minute * 60U);
}

/* and on an 8-bit processor in 16 bits: the second of the day over 16 is
 * below 5400, and its hour is that over 225; the rest of the hour is below
 * 2^12. */
EPOCHA_CORE_EXACT_QUOTIENT(hour_of_sixteenths, 225U, 5399U, 4661U, 20, 32);
EPOCHA_CORE_EXACT_QUOTIENT(minute_of_in_hour_by_sixteenths, 60U, 3599U, 4370U, 18, 32);
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void time_of_day_by_sixteenths(split_count const* s, fields* out) {
    uint16_t const sixteenths = (uint16_t)(s->steps * 8U + (s->low >> 4)); /* [0, 5399] */
    uint16_t const hour = (uint16_t)(product16_high(sixteenths, 4661U) >> 4);
    uint16_t const in_hour = (uint16_t)((uint16_t)(sixteenths - hour * 225U) * 16U + (s->low & 15U));
    uint16_t const minute = (uint16_t)(product16_high(in_hour, 4370U) >> 2);
    out->hour = hour;
    out->minute = minute;
    out->second = (uint16_t)(in_hour - minute * 60U);
}

/* The fields of a split count and the date of its day, into *out. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void fields_of(split_count const* s, date const* d, fields* out) {
    out->year = (uint16_t)d->year;
    out->month = (uint16_t)d->month;
    out->day = (uint16_t)d->day;
    time_of_day(s, out);
}

/* The fields of a count into *out, and its day: [652, 50363] from
 * 1900-03-01, a Thursday, what its weekday comes from. */
EPOCHA_CORE_SHARED_STEP value16 unpack_with_day(int32_t t, fields* out) {
    split_count s = {0, 0, 0};
    date d = {0, 0, 0};
    split_signed(t, &s);
    date_of_day(s.day, 1900U, &d);
    fields_of(&s, &d, out);
    return s.day;
}

/* The fields of a count into *out. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void unpack(int32_t t, fields* out) {
    (void)unpack_with_day(t, out);
}

/* The fields of an unsigned count, from 1970-01-01 00:00:00 to 2106-02-07
 * 06:28:15, into *out. From 2100-03-01 on the four-year rule's days run one
 * behind the calendar's, as it puts a February 29 in 2100, so a day is
 * skipped there: one comparison, where the century rule in full would cost
 * a product and more. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void unpack_unsigned(uint32_t t, fields* out) {
    split_count s = {0, 0, 0};
    date d = {0, 0, 0};
    split_unsigned(t, &s);
    s.day = (value16)(s.day + (value16)(s.day >= EPOCHA_CORE_DAY_OF_2100_03_01)); /* [671, 50382] */
    date_of_day(s.day, 1968U, &d);
    fields_of(&s, &d, out);
}

/* day % 7 for a day up to 57343: the quotient is day * 74899 / 2^19, with
 * the 17-bit factor as 2^16 + 9363, and day + day * 9363 / 2^16 fits 16
 * bits. From 1900-03-01, a Thursday, it indexes the day names; moved on by
 * 4, it counts from Sunday. */
EPOCHA_CORE_EXACT_QUOTIENT(week_of_day, 7U, 57343U, 74899U, 19, 64);
EPOCHA_CORE_ASSERT(week_sum_fits, UINT32_C(57343) + ((UINT32_C(57343) * 9363U) >> 16) <= 0xFFFFU);
EPOCHA_CORE_SHARED_STEP value8 remainder_of_week(value16 day) {
    value16 const weeks = (value16)((value16)(day + product16_high(day, 9363U)) >> 3);
    return (value8)(day - weeks * 7U);
}

/* ---- Packing */

/* The days before month [1, 13] of a year, 13 standing for the whole year,
 * modulo 2^16, days_before_month: */

#if EPOCHA_PATH != EPOCHA_PATH_8BIT
/* from a table of them less one, where flash allows (on an 8-bit processor
 * its 128 bytes cost more than the formula's few steps save): row r for
 * the years y with y % 4 == r, row 0 the leap years, each of 16 entries so
 * that the row and the month make one index. The one is added back here
 * and its callers take it away again, so that the compiler folds both,
 * and the day of the month (from 1) adds to the entry to give the day of
 * the year (from 0) with no step of its own; */
EPOCHA_CORE_TABLE uint16_t days_before_month_less_one[4 * 16] = {
    0xFFFF, 30, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365, 0, 0, 0,
    0xFFFF, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333, 364, 0, 0, 0,
    0xFFFF, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333, 364, 0, 0, 0,
    0xFFFF, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333, 364, 0, 0, 0,
};
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint16_t days_before_month_from_table(uint16_t month, uint32_t year) {
    return (uint16_t)(days_before_month_less_one[(year & 3U) * 16U + month - 1U] + 1U);
}
#endif

/* and by formula: 0 for January, 31 for February, and from March on 59,
 * the days before the month in a March year, and the leap day. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint16_t days_before_month_by_formula(uint16_t month, uint32_t year) {
    if (month <= 2) return month == 1 ? 0U : 31U;
    return (uint16_t)(59U + days_before_march_month(month) + (is_fourth_year(year) ? 1U : 0U));
}

/* The values of struct tm's members for a count: its fields with the year
 * from 1900 and the month from 0, the weekday from Sunday and the day of
 * the year from January 1. Each in the narrowest type that holds its
 * range, for struct tm has int members in most C libraries and int8_t and
 * int16_t ones in avr-libc's. */
typedef struct tm_values {
    int16_t year;     /* [1, 138] */
    int8_t month;     /* [0, 11] */
    int8_t day;       /* [1, 31] */
    int8_t hour;      /* [0, 23] */
    int8_t minute;    /* [0, 59] */
    int8_t second;    /* [0, 59] */
    int8_t weekday;   /* [0, 6], Sunday first */
    int16_t year_day; /* [0, 365], January 1 first */
} tm_values;

EPOCHA_CORE_FUNCTION void unpack_tm(int32_t t, tm_values* out) {
    fields f; /* all written by unpack_with_day */
    value16 const day = unpack_with_day(t, &f);
    out->year = (int16_t)(f.year - 1900U);
    out->month = (int8_t)(f.month - 1U);
    out->day = (int8_t)f.day;
    out->hour = (int8_t)f.hour;
    out->minute = (int8_t)f.minute;
    out->second = (int8_t)f.second;
    /* 1900-03-01 is a Thursday, weekday 4 from Sunday. */
    out->weekday = (int8_t)remainder_of_week((value16)(day + 4U));
    out->year_day = (int16_t)(days_before_month(f.month, f.year) + f.day - 1U);
}

/* The days from 1970-01-01 to January 1 of a year from 1901 to 2106,
 * counted from 1900 [1, 206], as a 16-bit number modulo 2^16 (signed before
 * 1970): 365 a year and a leap day for each fourth year between,
 * floor((year - 69) / 4) = (year + 3) / 4 - 18. */
EPOCHA_CORE_FUNCTION uint16_t days_before_year_from_1900(uint16_t from_1900) {
    return (uint16_t)(from_1900 * 365U - 25550U + ((from_1900 + 3U) >> 2) - 18U);
}

/* The 16 bits of v taken as a signed number, in 32 bits modulo 2^32. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t sign_extended(uint16_t v) {
    return ((uint32_t)v ^ 0x8000U) - 0x8000U;
}

/* (month - 1) / 12 for months [1, 65535], as (month - 1) * 43691 / 2^19. */
EPOCHA_CORE_EXACT_QUOTIENT(years_of_months, 12U, 65534U, 43691U, 19, 32);

/*
 * The days from 1970-01-01 to the date of the fields by the four-year
 * rule, modulo 2^32, days_of_fields, and whether that date comes after
 * February 2100 (*after_2100), where the Gregorian calendar has one day
 * fewer. Months 1 to 13 have their days before them (13 the whole year);
 * any other month is first carried into the year, so that no table entry
 * outside the twelve months and the year is read, and the date is the one
 * of the month carried into the year. The day of the year (day - 1 plus
 * the days of the months before) is formed modulo 2^16: day 0 wraps to
 * 65535, and the sum wraps with it, so day 0 of any month but January is
 * the last day before it.
 */

/* With the year in 32 bits, and the values in 32 bits, not the record's
 * 16, so that the compiler knows their widths from the start and extends
 * none of them again; */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t days_with_32_bit_year(uint32_t year, uint32_t month,
                                                                       uint32_t day, value8* after_2100) {
    if (month - 1U >= 13U) {
        if (month == 0) {
            year -= 1U; /* year 0 becomes -1 modulo 2^32 */
            month = 12;
        } else {
            uint32_t const carried = (month - 1U) * 43691U >> 19;
            year += carried;
            month -= carried * 12U;
        }
    }
    /* year: [-1, 70996] modulo 2^32; month: [1, 13] */
    uint16_t const day_of_year = (uint16_t)(day + days_before_month((uint16_t)month, year) - 1U);
    /* The days from 1970 to January 1 of the year: with y = year - 1970,
     * 365 * y + floor((y + 1) / 4) = floor((1461 * y + 1) / 4), one
     * product and one shift of a signed number. */
    uint32_t const days_of_years = floor_quarter(year * 1461U - UINT32_C(2878169)); /* y: [-1971, 69026] */
    /* The year as a signed number, so that -1 is before. */
    *after_2100 = (value8)(to_signed(year * 16U + month) > (int32_t)(UINT32_C(2100) * 16U + 2U));
    return days_of_years + day_of_year;
}

/* and on an 8-bit processor with the year modulo 2^16, where `over` says
 * by how many 2^16 years it went past, and 16-bit steps for the years 1901
 * to 2106; */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t days_with_16_bit_year(uint16_t year, uint16_t month,
                                                                       uint16_t day, value8* after_2100) {
    int8_t over = 0;
    if ((uint16_t)(month - 1U) >= 13U) {
        if (month == 0) {
            if (year == 0) over = -1;
            --year;
            month = 12;
        } else {
            uint16_t const carried = (uint16_t)(product16_high((uint16_t)(month - 1U), 43691U) >> 3);
            if ((uint16_t)(year + carried) < year) over = 1;
            year = (uint16_t)(year + carried);
            month = (uint16_t)(month - carried * 12U);
        }
    }
    uint16_t const day_of_year = (uint16_t)(day + days_before_month(month, year) - 1U);
    /* The days from 1970 to January 1 of the year: in the years 1901 to
     * 2106 a 16-bit number, signed before 1970; for any other, of the year
     * in full, as days_with_32_bit_year counts them. */
    uint32_t days;
    uint16_t const from_1900 = (uint16_t)(year - 1900U);
    if ((uint16_t)(from_1900 - 1U) < 206U && over == 0) {
        uint16_t const before = days_before_year_from_1900(from_1900);
        days = from_1900 < 70U ? sign_extended(before) : before;
    } else {
        uint32_t const whole_year = year + (uint32_t)((int32_t)over * 65536);
        days = floor_quarter(whole_year * 1461U - UINT32_C(2878169));
    }
    *after_2100 = (value8)(over >= 0 && (over > 0 || year > 2100U || (year == 2100U && month > 2U)));
    return days + day_of_year;
}

/* The count of the fields modulo 2^32, everything summed into it wrapping
 * modulo 2^32, with hour * 3600 exact and minute * 60 formed modulo 2^16:
 * the Gregorian count where `unsigned_range` is 1, which takes away the
 * day that the four-year rule puts at 2100-02-29, and else the count
 * exact for the fields of every signed 32-bit count, count_of_fields: */

/* with the time of day summed first, so that one value, not three, waits
 * for the days; */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t count_of_fields_by_sum(value16 year, value16 month,
                                                                        value16 day, value16 hour,
                                                                        value16 minute, value16 second,
                                                                        value8 unsigned_range) {
    uint32_t const seconds = product16(hour, 3600U) + (uint16_t)(minute * 60U) + second;
    value8 after_2100 = 0;
    uint32_t const days = days_of_fields(year, month, day, &after_2100);
    return (days - (value8)(after_2100 & unsigned_range)) * (uint32_t)EPOCHA_SECONDS_PER_DAY + seconds;
}

/* and with the days in hours first, where a product is a helper's loop
 * over the bits of a factor (RISC-V without M, the MSP430) or takes
 * several steps (AVR): days * 24 is two shifts, and one product by 3600
 * takes the place of two, by 86400 and by 3600. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t count_of_fields_by_hours(value16 year, value16 month,
                                                                          value16 day, value16 hour,
                                                                          value16 minute, value16 second,
                                                                          value8 unsigned_range) {
    value8 after_2100 = 0;
    uint32_t const days = days_of_fields(year, month, day, &after_2100);
    return ((days - (value8)(after_2100 & unsigned_range)) * 24U + hour) * 3600U + (uint16_t)(minute * 60U) +
           second;
}

/* Packing takes the six values of the fields, not their record, so that a
 * record that the caller passed by value stays where the call put it. */

/* The count of the fields, exact for the fields of every signed 32-bit
 * count. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int32_t pack(value16 year, value16 month, value16 day, value16 hour,
                                                     value16 minute, value16 second) {
    return to_signed(count_of_fields(year, month, day, hour, minute, second, 0));
}

/* The same for the fields of every unsigned count: 2100 is a common year,
 * so that within the widths the count is the Gregorian one for a year (the
 * month carried into it) up to 2199. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION uint32_t pack_unsigned(value16 year, value16 month, value16 day,
                                                               value16 hour, value16 minute, value16 second) {
    return count_of_fields(year, month, day, hour, minute, second, 1);
}

/* ---- Fields of any value, as timegm takes them */

/* floor(n / 12) for every int32_t n, as floor(floor(n / 4) / 3), each on an
 * unsigned value moved up by a multiple of the divisor. */
EPOCHA_CORE_EXACT_QUOTIENT(third_of_quarters, 3U, UINT32_C(0x7FFFFFFF), UINT64_C(0xAAAAAAAB), 33, 64);
EPOCHA_CORE_FUNCTION int32_t floor_twelfth(int32_t n) {
    uint32_t const quarters = ((uint32_t)n ^ UINT32_C(0x80000000)) >> 2; /* floor(n / 4) + 2^29 */
    uint32_t const moved = quarters + UINT32_C(0x40000000);              /* floor(n / 4) + 3 * 2^29 */
    uint32_t const third = (uint32_t)(((uint64_t)moved * UINT64_C(0xAAAAAAAB)) >> 33);
    return (int32_t)third - INT32_C(0x20000000);
}

/* y / 100 as y * 42949673 / 2^32, exact below 2^30. */
EPOCHA_CORE_EXACT_QUOTIENT(centuries_of_years, 100U, UINT32_C(0x3FFFFFFF), 42949673U, 32, 64);

/* The days from 0000-03-01 to March 1 of March year y, for y in [0, 2^26),
 * the March year plus 400 * k years for a k that keeps it non-negative: 365
 * a year and a leap day for each fourth year, but for each century year,
 * but for each fourth. */
EPOCHA_CORE_FUNCTION int64_t days_to_march_year(uint32_t y) {
    uint32_t const centuries = (uint32_t)(((uint64_t)y * UINT32_C(42949673)) >> 32);
    return (int64_t)y * 365 + (y >> 2) - centuries + (centuries >> 2);
}

/* Years added to a March year to keep it non-negative: a multiple of 400,
 * the length of the Gregorian cycle, above 2^24 + 1970. */
#define EPOCHA_CORE_CYCLE_YEARS UINT32_C(16800000)

/* A year more than 2^24 years from 1970 is more than 5 * 10^14 seconds away,
 * which no time of day of int fields can bring back into the signed 32-bit
 * range. */
#define EPOCHA_CORE_FAR_YEARS INT64_C(16777216)

/* The days from 1970-01-01 to the first day of a month of any value,
 * counted from 0, of a year within EPOCHA_CORE_FAR_YEARS of 1970, in the
 * proleptic Gregorian calendar: a month outside [0, 11] moves into the
 * years before or after, as timegm moves it. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int64_t days_to_month(int64_t year, int32_t month) {
    int32_t const carried = floor_twelfth(month);
    int32_t const month_index = to_signed((uint32_t)month - (uint32_t)carried * 12U); /* [0, 11] */
    int64_t const full_year = year + carried;
    /* The March year and its month, 3 (March) to 14 (February). */
    int64_t const march_year = month_index < 2 ? full_year - 1 : full_year;
    uint16_t const march_month = (uint16_t)(month_index < 2 ? month_index + 13 : month_index + 1);
    int64_t const days_of_years =
        days_to_march_year((uint32_t)(march_year + (int64_t)EPOCHA_CORE_CYCLE_YEARS)) -
        days_to_march_year(UINT32_C(1969) + EPOCHA_CORE_CYCLE_YEARS);
    /* 1969-03-01 is 306 days before 1970-01-01. */
    return days_of_years + days_before_march_month(march_month) - 306;
}

/* The count of fields of any value, with tm_year counted from 1900 and
 * tm_mon from 0 as struct tm counts them, carried as timegm carries them
 * (a month outside [0, 11] moves into the years before or after, the rest
 * add linearly), in the proleptic Gregorian calendar; or -1 where that
 * count lies outside the signed 32-bit range. */
EPOCHA_CORE_OUT_OF_LINE_FUNCTION int32_t count_of_any_fields(int32_t year, int32_t month, int32_t day,
                                                             int32_t hour, int32_t minute, int32_t second) {
    /* The year of the month carried in: the month moves it by at most
     * 2^31 / 12 years either way. */
    int64_t const full_year = (int64_t)year + 1900 + floor_twelfth(month);

    /* The time of day and the days, however large: |seconds| < 2^48. */
    int64_t const seconds = (int64_t)second + (int64_t)minute * 60 + (int64_t)hour * 3600 +
                            ((int64_t)day - 1) * EPOCHA_SECONDS_PER_DAY;
    if (full_year < 1970 - EPOCHA_CORE_FAR_YEARS || full_year > 1970 + EPOCHA_CORE_FAR_YEARS) return -1;

    int64_t const t = days_to_month((int64_t)year + 1900, month) * EPOCHA_SECONDS_PER_DAY + seconds;
    if (t < INT32_MIN || t > INT32_MAX) return -1;
    return (int32_t)t;
}

/* The same for fields in their calendar ranges (a second of 60 too) in the
 * years 1901 to 2038, with no 64-bit arithmetic; any other fields go to
 * count_of_any_fields. The days from 1970-01-01 fit 16 bits, taken as a
 * signed number, and a count from one of the two years at the ends that
 * lies outside the range wraps to the other sign. */
EPOCHA_CORE_FUNCTION int32_t count_of_tm_fields(int32_t year, int32_t month, int32_t day, int32_t hour,
                                                int32_t minute, int32_t second) {
    if ((uint32_t)year - 1U < 138U && (uint32_t)month < 12U && (uint32_t)day - 1U < 31U &&
        (uint32_t)hour < 24U && (uint32_t)minute < 60U && (uint32_t)second <= 60U) {
        uint16_t const y = (uint16_t)year; /* [1, 138] from 1900 */
        uint16_t const day_of_year =
            (uint16_t)(days_before_month((uint16_t)(month + 1), y) + (uint16_t)(day - 1));
        uint16_t const days = (uint16_t)(days_before_year_from_1900(y) + day_of_year);
        uint32_t const count = (sign_extended(days) * 24U + (uint16_t)hour) * 3600U +
                               (uint16_t)((uint16_t)minute * 60U + (uint16_t)second);
        int32_t const t = to_signed(count);
        if ((year == 1 && t >= 0) || (year == 138 && t < 0)) return -1;
        return t;
    }
    return count_of_any_fields(year, month, day, hour, minute, second);
}

/* ---- 64-bit counts, for the years 0000 to 9999 */

/* y / 100 for y [0, 9999], as y * 5243 / 2^19, here and in the texts. */
EPOCHA_CORE_EXACT_QUOTIENT(hundreds, 100U, 9999U, 5243U, 19, 32);

/* Whether a year [0, 9999] is a leap year by the whole Gregorian rule:
 * every fourth year, but a century year only where its century is a
 * multiple of four (2000, not 1900 or 2100). */
EPOCHA_CORE_FUNCTION int is_gregorian_leap(value16 year) {
    value16 const centuries = (value16)(product16(year, 5243U) >> 19);
    return is_fourth_year((value16)(centuries * 100U) == year ? centuries : year);
}

/* The days of month [1, 12] of a year [0, 9999]: February's by the
 * Gregorian rule, and every other's from the days before the months of a
 * March year. */
EPOCHA_CORE_FUNCTION value8 days_in_month(value8 month, value16 year) {
    if (month == 2U) return (value8)(is_gregorian_leap(year) ? 29U : 28U);
    /* January as the month 13 of the March year before. */
    uint16_t const march_month = (uint16_t)(month < 3U ? month + 12U : month);
    return (value8)(days_before_march_month((uint16_t)(march_month + 1U)) -
                    days_before_march_month(march_month));
}

/* Whether the date and time of day are ones of the calendar: month [1,
 * 12], a day that the month has in that year, hour [0, 23], minute [0, 59]
 * and second [0, 60] (60 carries into the next minute when packed, as
 * there are no leap seconds here). */
EPOCHA_CORE_FUNCTION int is_calendar_time(value16 year, value16 month, value16 day, value16 hour,
                                          value16 minute, value16 second) {
    return year <= 9999U && (uint16_t)(month - 1U) < 12U && day >= 1U &&
           day <= days_in_month((value8)month, year) && hour <= 23U && minute <= 59U && second <= 60U;
}

/* 0000-01-01 00:00:00 and 9999-12-31 23:59:59. */
#define EPOCHA_CORE_FIRST_TIME64 EPOCHA_FIRST_TIME64
#define EPOCHA_CORE_LAST_TIME64 EPOCHA_LAST_TIME64
/* The last 128-second step from the first time, and the last day. */
#define EPOCHA_CORE_LAST_STEP64 UINT32_C(2465386874)
#define EPOCHA_CORE_LAST_DAY64 UINT32_C(3652424)
/* The days from (-400)-03-01, the start of a 400-year cycle, to 0000-01-01:
 * a cycle less January and February of the leap year 0. */
#define EPOCHA_CORE_DAYS_TO_YEAR_0 (146097U - 60U)

EPOCHA_CORE_ASSERT(last_step64, (uint64_t)(EPOCHA_CORE_LAST_TIME64 - EPOCHA_CORE_FIRST_TIME64) >> 7 ==
                                        EPOCHA_CORE_LAST_STEP64 &&
                                    EPOCHA_CORE_LAST_STEP64 / 675U == EPOCHA_CORE_LAST_DAY64);
/* The day of a step, and the 400-year cycle of 4 * day + 3 (the cycles
 * counted from (-400)-03-01); then, as in march_year_by_one_product, the
 * year in the century from year_of_quarters. */
EPOCHA_CORE_EXACT_QUOTIENT(day_of_steps64, 675U, EPOCHA_CORE_LAST_STEP64, UINT32_C(3257812231), 41, 64);
EPOCHA_CORE_EXACT_QUOTIENT(cycle_of_quarters, 146097U,
                           (EPOCHA_CORE_LAST_DAY64 + EPOCHA_CORE_DAYS_TO_YEAR_0) * 4U + 3U, 15051803U, 41,
                           64);
EPOCHA_CORE_ASSERT(cycle_of_quarters_bounded,
                   (((EPOCHA_CORE_LAST_DAY64 + EPOCHA_CORE_DAYS_TO_YEAR_0) * 4U + 3U) >> 16) +
                           (15051803U >> 16) + 1U <=
                       0x10000U);

/* The fields of a 64-bit count in [EPOCHA_CORE_FIRST_TIME64,
 * EPOCHA_CORE_LAST_TIME64], into *out, and 1; any other count gives 0 and
 * leaves *out alone. The seconds from 0000-01-01 are below 2^39, so their
 * 128-second steps fit 32 bits, and all the rest is 32-bit arithmetic. */
EPOCHA_CORE_FUNCTION int unpack64(int64_t t, fields* out) {
    if (t < EPOCHA_CORE_FIRST_TIME64 || t > EPOCHA_CORE_LAST_TIME64) return 0;
    uint64_t const from_start = (uint64_t)t - (uint64_t)EPOCHA_CORE_FIRST_TIME64;
    uint32_t const steps = (uint32_t)(from_start >> 7);
    uint32_t const day = multiply_high(steps, UINT32_C(3257812231)) >> 9; /* [0, 3652424] */
    split_count s = {0, 0, 0};
    s.steps = (value16)(steps - day * 675U);
    s.low = (value8)(from_start & 127U);

    /* Four times the day and 3, over 146097, is the cycle, and the rest
     * over 4 the day of its century; the same again with 1461 is the year
     * of the century and the day of that year. r | 3 is 4 * (r / 4) + 3. */
    uint32_t const quarters = (day + EPOCHA_CORE_DAYS_TO_YEAR_0) * 4U + 3U;
    uint32_t const centuries = multiply_high_bounded(quarters, 15051803U) >> 9; /* [3, 103] */
    uint32_t const in_century = (quarters - centuries * 146097U) | 3U;          /* [3, 146099] */
    uint32_t const years = multiply_high_bounded(in_century, 2939745U);         /* [0, 99] */
    uint32_t const march_day = (in_century - years * 1461U) >> 2;               /* [0, 365] */
    /* The March year less 400; 2^32 - 1 for January and February of year 0. */
    uint32_t const march_year = centuries * 100U + years - 400U;
    date d = {0, 0, 0};
    date_in_march_year((value16)march_year, (value16)march_day, &d);
    fields_of(&s, &d, out);
    return 1;
}

/* The count of fields of every value, exact: six 16-bit fields reach no
 * further than the year 70996, 2^41 seconds. */
EPOCHA_CORE_FUNCTION int64_t pack64(value16 year, value16 month, value16 day, value16 hour, value16 minute,
                                    value16 second) {
    int64_t const days = days_to_month((int64_t)year, (int32_t)month - 1) + (int64_t)day - 1;
    return days * EPOCHA_SECONDS_PER_DAY + (int64_t)((uint32_t)hour * 3600U) +
           (int64_t)((uint32_t)minute * 60U + second);
}

/* The fields of the one time T with start <= T < start + 2^32 and T = count
 * modulo 2^32, as unpack64 gives them. A start past the last time has no
 * T in range, and any other start plus less than 2^32 stays far from
 * INT64_MAX. */
EPOCHA_CORE_FUNCTION int unpack_since(uint32_t count, int64_t start, fields* out) {
    if (start > EPOCHA_CORE_LAST_TIME64) return 0;
    uint32_t const ahead = count - (uint32_t)((uint64_t)start & 0xFFFFFFFFU);
    return unpack64(start + (int64_t)ahead, out);
}

EPOCHA_CORE_END

#endif /* EPOCHA_CORE_CALENDAR_H */
