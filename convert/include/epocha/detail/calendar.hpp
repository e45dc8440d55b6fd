// Unpacking and packing of Unix time; part of <epocha/unix_time.hpp>.
#ifndef EPOCHA_DETAIL_CALENDAR_HPP
#define EPOCHA_DETAIL_CALENDAR_HPP

#ifndef EPOCHA_UNIX_TIME_HPP
#error "include <epocha/unix_time.hpp> instead"
#endif

#include <cstddef>
#include <cstdint>

namespace epocha {
namespace detail {

inline constexpr std::uint32_t seconds_per_leap_year = 31622400;  // 366 days
// Any four years in a row hold exactly one leap year.
inline constexpr std::uint32_t seconds_per_four_years = 3 * seconds_per_year + seconds_per_leap_year;
inline constexpr std::size_t february = 1;
// The units in unsigned form, for the unsigned rest of unpack_time.
inline constexpr std::uint32_t minute_length = seconds_per_minute;
inline constexpr std::uint32_t hour_length = seconds_per_hour;
inline constexpr std::uint32_t day_length = seconds_per_day;
// January to June of a common year.
inline constexpr std::uint32_t days_before_july = 31 + 28 + 31 + 30 + 31 + 30;

static_assert(seconds_per_year == 365 * seconds_per_day);
static_assert(seconds_per_leap_year == 366U * seconds_per_day);

constexpr std::uint32_t year_seconds(std::int32_t years_since_base) noexcept {
    return is_leap_year(years_since_base) ? seconds_per_leap_year : std::uint32_t{seconds_per_year};
}

constexpr std::uint8_t month_length(std::size_t month_index, bool leap) noexcept {
    return static_cast<std::uint8_t>(month_days[month_index] + (leap && month_index == february ? 1 : 0));
}

// Subtracts unit from rest as often as it fits and returns how often: the
// quotient by repeated subtraction.
constexpr std::uint32_t take(std::uint32_t& rest, std::uint32_t unit) noexcept {
    std::uint32_t times = 0;
    while (rest >= unit) {
        rest -= unit;
        ++times;
    }
    return times;
}

// Floor of n / 4, for the negative years before 1970 as well.
constexpr std::int32_t floor_quarter(std::int32_t n) noexcept {
    return n >= 0 ? n / 4 : -((-n + 3) / 4);
}

}  // namespace detail

constexpr time_fields unpack_time(std::int32_t t) noexcept {
    using namespace detail;
    // Repeated subtraction throughout, never a division; each unit is first
    // taken in larger steps where that keeps the loops short.
    std::int32_t years = 0;  // since base_year

    // Before 1970, step back four whole years at a time until the rest is
    // non-negative; r stays in [INT32_MIN, 0) before each addition, so the
    // sum cannot overflow.
    std::int32_t r = t;
    while (r < 0) {
        years -= 4;
        r += std::int32_t{seconds_per_four_years};
    }

    auto rest = static_cast<std::uint32_t>(r);
    years += 4 * static_cast<std::int32_t>(take(rest, seconds_per_four_years));  // [0, 17] steps
    while (rest >= year_seconds(years)) {                                        // [0, 3] steps
        rest -= year_seconds(years);
        ++years;
    }
    // rest: [0, length of the year reached)

    bool const leap = is_leap_year(years);
    std::size_t month = 0;  // index, January = 0
    std::uint32_t const first_half_year = (days_before_july + (leap ? 1U : 0U)) * day_length;
    if (rest >= first_half_year) {
        rest -= first_half_year;
        month = 6;
    }
    while (month < month_days.size() - 1 && rest >= month_length(month, leap) * day_length) {
        rest -= month_length(month, leap) * day_length;
        ++month;
    }

    std::uint32_t const day = 7 * take(rest, 7 * day_length) + take(rest, day_length);  // [0, 30]
    std::uint32_t const hour = 6 * take(rest, 6 * hour_length) + take(rest, hour_length);
    std::uint32_t const minute = 8 * take(rest, 8 * minute_length) + take(rest, minute_length);

    return time_fields{
        .year = static_cast<std::uint16_t>(base_year + years),  // [1901, 2038]
        .month = static_cast<std::uint16_t>(month + 1),
        .day = static_cast<std::uint16_t>(day + 1),
        .hour = static_cast<std::uint16_t>(hour),      // [0, 23]
        .minute = static_cast<std::uint16_t>(minute),  // [0, 59]
        .second = static_cast<std::uint16_t>(rest),    // [0, 59]
    };
}

constexpr std::int32_t pack_time(time_fields fields) noexcept {
    using namespace detail;
    // Months 1 to 13 are summed through the table below (13 sums all twelve
    // entries); any other month is first carried into the year so that no
    // table entry outside the twelve is read.
    std::int32_t year = fields.year;
    std::uint16_t month = fields.month;
    if (month == 0) {
        year -= 1;
        month = 12;
    } else if (month >= 14) {
        year += (month - 1) / 12;
        month = static_cast<std::uint16_t>((month - 1) % 12 + 1);
    }
    std::int32_t const years = year - base_year;  // [-1971, 69026]
    bool const leap = is_leap_year(years);

    // Day of the year in 16 bits: day 0 wraps to 65535, and the sum wraps
    // with it, so day 0 of any month but January is the last day before it.
    auto day_of_year = static_cast<std::uint16_t>(fields.day - 1U);
    for (std::size_t m = 0; m + 1 < month; ++m) {
        day_of_year = static_cast<std::uint16_t>(day_of_year + month_length(m, leap));
    }

    // Everything below wraps modulo 2^32; minute * 60 wraps modulo 2^16 first.
    std::uint32_t t = fields.second;
    t += static_cast<std::uint16_t>(fields.minute * 60U);
    t += fields.hour * std::uint32_t{seconds_per_hour};
    t += day_of_year * std::uint32_t{seconds_per_day};
    t += static_cast<std::uint32_t>(years) * std::uint32_t{seconds_per_year};

    // The leap days of the years from 1970 up to the given one; the given
    // year's own February 29 was counted in the table sum already.
    std::int32_t const leap_days = floor_quarter(years + 2) - (leap ? 1 : 0);
    t += static_cast<std::uint32_t>(leap_days) * std::uint32_t{seconds_per_day};

    return static_cast<std::int32_t>(t);  // two's complement, exact in C++20
}

}  // namespace epocha

#endif  // EPOCHA_DETAIL_CALENDAR_HPP
