// SPDX-License-Identifier: MIT
// Unix times and their calendar fields, worked out by hand, for the tests
// of both libraries.
#ifndef TESTS_SUPPORT_KNOWN_DATES_HPP
#define TESTS_SUPPORT_KNOWN_DATES_HPP

#include <cstdint>
#include <limits>

namespace epocha::testing {

struct known_date {
    std::int32_t t;
    std::uint16_t year, month, day, hour, minute, second;
};

inline constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();

// Counts and their calendar fields, worked out by hand from day counts:
// 1970 and 1971 have 365 days, 1972 has 366, and so on.
inline constexpr known_date known_dates[] = {
    {0, 1970, 1, 1, 0, 0, 0},
    {59, 1970, 1, 1, 0, 0, 59},
    {60, 1970, 1, 1, 0, 1, 0},
    {3599, 1970, 1, 1, 0, 59, 59},
    {3600, 1970, 1, 1, 1, 0, 0},
    {86399, 1970, 1, 1, 23, 59, 59},
    {86400, 1970, 1, 2, 0, 0, 0},
    {2678399, 1970, 1, 31, 23, 59, 59},  // a count that fills January...
    {2678400, 1970, 2, 1, 0, 0, 0},      // ...moves on to February 1
    {5097599, 1970, 2, 28, 23, 59, 59},  // 1970 is a common year
    {5097600, 1970, 3, 1, 0, 0, 0},
    {31535999, 1970, 12, 31, 23, 59, 59},
    {31536000, 1971, 1, 1, 0, 0, 0},
    {68083200, 1972, 2, 28, 0, 0, 0},  // the first leap year
    {68169600, 1972, 2, 29, 0, 0, 0},
    {68255999, 1972, 2, 29, 23, 59, 59},
    {68256000, 1972, 3, 1, 0, 0, 0},
    {94651200, 1972, 12, 31, 12, 0, 0},
    {94694399, 1972, 12, 31, 23, 59, 59},
    {94694400, 1973, 1, 1, 0, 0, 0},
    {951782400, 2000, 2, 29, 0, 0, 0},  // 2000 is a leap year
    {951868800, 2000, 3, 1, 0, 0, 0},
    {978264000, 2000, 12, 31, 12, 0, 0},
    {978307199, 2000, 12, 31, 23, 59, 59},
    {978307200, 2001, 1, 1, 0, 0, 0},
    {1234567890, 2009, 2, 13, 23, 31, 30},
    {2145916800, 2038, 1, 1, 0, 0, 0},
    {int32_max, 2038, 1, 19, 3, 14, 7},
    {-1, 1969, 12, 31, 23, 59, 59},
    {-60, 1969, 12, 31, 23, 59, 0},
    {-86400, 1969, 12, 31, 0, 0, 0},
    {-86401, 1969, 12, 30, 23, 59, 59},
    {-31536000, 1969, 1, 1, 0, 0, 0},
    {-31536001, 1968, 12, 31, 23, 59, 59},
    {-58060800, 1968, 2, 29, 0, 0, 0},  // 1968 is a leap year
    {-58060801, 1968, 2, 28, 23, 59, 59},
    {-63158400, 1968, 1, 1, 0, 0, 0},
    {-2145916800, 1902, 1, 1, 0, 0, 0},
    {int32_min, 1901, 12, 13, 20, 45, 52},
};

}  // namespace epocha::testing

#endif  // TESTS_SUPPORT_KNOWN_DATES_HPP
