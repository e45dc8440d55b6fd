// SPDX-License-Identifier: MIT
// Proofs, at compile time, of every step of the core that stands in for a
// division or a table: each over its whole domain, each way a path takes it
// (the ways of other paths too where this path compiles them), and every
// form of the month lengths against the one list of them,
// EPOCHA_MONTH_DAYS_LIST. The same lines are the C interface's, so this
// translation unit, built for each arithmetic path (core_tests_<path>),
// proves them for C as well. A proof that fails stops the build.
#include <epocha/core/definitions.h>
#include <epocha/unix_time.hpp>

#include <cstdint>

namespace epocha::core {
namespace {

constexpr std::uint8_t month_days_list[12] = {EPOCHA_MONTH_DAYS_LIST};

// The days of a month [1, 12] by the list, February of a leap year with 29.
constexpr std::uint32_t month_length(std::uint32_t month, bool leap) {
    return month_days_list[month - 1] + (leap && month == 2 ? 1U : 0U);
}

// The days before a month [1, 13] of a year by the list, 13 the whole year.
constexpr std::uint32_t days_before(std::uint32_t month, bool leap) {
    std::uint32_t days = 0;
    for (std::uint32_t m = 1; m < month; ++m) days += month_length(m, leap);
    return days;
}

// The calendar month [1, 12] of a March month [3, 14].
constexpr std::uint32_t calendar_month(std::uint32_t march_month) {
    return march_month > 12 ? march_month - 12 : march_month;
}

// ---- The days before each month

constexpr bool days_before_month_holds() {
    for (std::uint32_t year = 1968; year < 1972; ++year) {
        bool const leap = year % 4 == 0;
        for (std::uint16_t month = 1; month <= 13; ++month) {
            if (days_before_month_by_formula(month, year) != days_before(month, leap)) return false;
#if EPOCHA_PATH != EPOCHA_PATH_8BIT
            if (days_before_month_from_table(month, year) != days_before(month, leap)) return false;
#endif
        }
    }
    return true;
}
static_assert(days_before_month_holds(), "the days before each month, by table and by formula");

// (979 m - 2919) >> 5: the days of a March year before its month, March
// (3) to February (14).
constexpr bool days_before_march_month_holds() {
    std::uint32_t before = 0;
    for (std::uint16_t m = 3; m <= 14; ++m) {
        if (days_before_march_month(m) != before) return false;
        before += month_length(calendar_month(m), true);
    }
    return before == 366;
}
static_assert(days_before_march_month_holds(), "(979 m - 2919) >> 5 over every month");

constexpr bool days_in_month_holds() {
    constexpr std::uint16_t kYears[] = {1900, 1970, 1972, 2000, 2100, 9999};
    for (std::uint16_t const year : kYears) {
        bool const leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        for (std::uint32_t month = 1; month <= 12; ++month) {
            if (days_in_month(static_cast<value8>(month), year) != month_length(month, leap)) return false;
        }
    }
    return true;
}
static_assert(days_in_month_holds(), "the days of every month");

constexpr bool gregorian_leap_holds() {
    for (std::uint16_t year = 0; year <= 9999; ++year) {
        bool const leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        if ((is_gregorian_leap(year) != 0) != leap) return false;
    }
    return true;
}
static_assert(gregorian_leap_holds(), "the Gregorian rule over the years 0000 to 9999");

// ---- The month and day of each day of a March year

// Every way the paths take, for every day [0, 365], against a walk through
// the list from March 1.
template <void (*Way)(value16, date*)>
constexpr bool month_of_march_day_holds() {
    std::uint32_t march_day = 0;
    for (std::uint32_t m = 3; m <= 14; ++m) {
        std::uint32_t const month = calendar_month(m);
        for (std::uint32_t day = 1; day <= month_length(month, true); ++day, ++march_day) {
            date d{};
            Way(static_cast<value16>(march_day), &d);
            if (d.month != month || d.day != day) return false;
        }
    }
    return march_day == 366;
}
static_assert(month_of_march_day_holds<month_of_march_day_by_products>(),
              "2141 d + 197913, Neri and Schneider");
static_assert(month_of_march_day_holds<month_of_march_day_by_days_before>(),
              "the month, then the days before it");
#if EPOCHA_TABLES
static_assert(month_of_march_day_holds<month_of_march_day_from_table>(), "the table of every day");
#endif

// ---- The March year of a day

// Every way, for every day [0, 65535] from a March 1 of a year divisible
// by 4: (4 d + 3) / 1461 years, and a quarter of the rest the day.
template <value16 (*Way)(value16, value16*)>
constexpr bool march_year_of_day_holds() {
    for (std::uint32_t day = 0; day <= 0xFFFF; ++day) {
        value16 march_day = 0;
        value16 const years = Way(static_cast<value16>(day), &march_day);
        if (years != (4 * day + 3) / 1461 || march_day != (4 * day + 3) % 1461 / 4) return false;
    }
    return true;
}
static_assert(march_year_of_day_holds<march_year_by_one_product>(), "(4 d + 3) / 1461 in one product");
static_assert(march_year_of_day_holds<march_year_by_two_products>(), "the same in two");
static_assert(march_year_of_day_holds<march_year_by_steps>(), "the four-year blocks and two steps");

// ---- The day of a count

// The 8-bit way: for every `top` that a count of either range gives, the
// estimate is at most 3 days short of the day of every steps count with
// that top, and never past it. The steps (from_start >> 7) + steps_to_start
// with a given top lie in [top * 1024 + c, top * 1024 + 1023 + c], c the
// low 10 bits of steps_to_start, and their day grows with them, so the ends
// decide.
constexpr bool day_estimate_holds(std::uint32_t steps_to_start) {
    std::uint32_t const low = steps_to_start & 1023;
    std::uint32_t const first_top = steps_to_start >> 10;
    std::uint32_t const last_top = first_top + ((std::uint32_t{0xFFFFFFFF} >> 7) >> 10);
    for (std::uint32_t top = first_top; top <= last_top; ++top) {
        std::uint32_t const estimate = day_estimate_of_top(static_cast<value16>(top));
        std::uint32_t const first_day = (top * 1024 + low) / 675;
        std::uint32_t const last_day = (top * 1024 + 1023 + low) / 675;
        if (estimate > first_day || last_day > estimate + 3) return false;
    }
    return last_top <= 0xFFFF;
}
static_assert(day_estimate_holds(EPOCHA_CORE_STEPS_TO_START), "the day from whole bytes, signed counts");
static_assert(day_estimate_holds(EPOCHA_CORE_UNSIGNED_STEPS_TO_START), "and unsigned counts");

// ---- The time of day

template <void (*Way)(split_count const*, fields*)>
constexpr bool time_of_day_holds() {
    for (std::uint32_t second = 0; second < 86400; ++second) {
        split_count const s{0, static_cast<value16>(second >> 7), static_cast<value8>(second & 127)};
        fields f{};
        Way(&s, &f);
        if (f.hour != second / 3600 || f.minute != second / 60 % 60 || f.second != second % 60) return false;
    }
    return true;
}
static_assert(time_of_day_holds<time_of_day_by_seconds>(), "hour and minute from the second of the day");
static_assert(time_of_day_holds<time_of_day_by_sixteenths>(), "and from its sixteenths");

// ---- The weekday and the years before a year

constexpr bool remainder_of_week_holds() {
    for (std::uint32_t day = 0; day <= 57343; ++day) {
        if (remainder_of_week(static_cast<value16>(day)) != day % 7) return false;
    }
    return true;
}
static_assert(remainder_of_week_holds(), "day % 7 up to 57343");

// The days from 1970-01-01 to January 1 of each year 1901 to 2106 by the
// four-year rule, modulo 2^16.
constexpr bool days_before_year_holds() {
    std::int32_t days = 0;  // to January 1 of 1970
    for (std::uint16_t from_1900 = 70; from_1900 <= 206; ++from_1900) {
        if (days_before_year_from_1900(from_1900) != static_cast<std::uint16_t>(days)) return false;
        days += from_1900 % 4 == 0 ? 366 : 365;
    }
    days = 0;
    for (std::uint16_t from_1900 = 69; from_1900 >= 1; --from_1900) {
        days -= from_1900 % 4 == 0 ? 366 : 365;
        if (days_before_year_from_1900(from_1900) != static_cast<std::uint16_t>(days)) return false;
    }
    return true;
}
static_assert(days_before_year_holds(), "the days before each year from 1901 to 2106");

}  // namespace
}  // namespace epocha::core
