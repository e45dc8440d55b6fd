// SPDX-License-Identifier: MIT
#include <epocha/unix_time.hpp>

#include "known_dates.hpp"
#include "print_fields.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace epocha {
namespace {

using testing::int32_max;
using testing::int32_min;

// A few of the rows at compile time: both operations are constexpr.
static_assert(unpack_time(0) == time_fields{1970, 1, 1, 0, 0, 0});
static_assert(unpack_time(68169600) == time_fields{1972, 2, 29, 0, 0, 0});
static_assert(unpack_time(int32_max) == time_fields{2038, 1, 19, 3, 14, 7});
static_assert(unpack_time(int32_min) == time_fields{1901, 12, 13, 20, 45, 52});
static_assert(pack_time({2009, 2, 13, 23, 31, 30}) == 1234567890);
static_assert(pack_time({1969, 12, 31, 23, 59, 59}) == -1);
static_assert(pack_time({2049, 1, 1, 0, 0, 0}) == -1801895296);  // wraps

time_fields fields_of(testing::known_date const& d) {
    return {d.year, d.month, d.day, d.hour, d.minute, d.second};
}

TEST(UnpackTime, GivesTheCalendarFields) {
    for (auto const& c : testing::known_dates) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(unpack_time(c.t), fields_of(c));
    }
}

TEST(PackTime, GivesTheCountBack) {
    for (auto const& c : testing::known_dates) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(pack_time(fields_of(c)), c.t);
    }
}

TEST(PackTime, CarriesFieldsBeyondTheirRanges) {
    const struct {
        char const* what;
        time_fields fields;
        std::int32_t t;
    } kCases[] = {
        {"second 60", {1970, 1, 1, 0, 0, 60}, 60},
        {"minute 60", {1970, 1, 1, 0, 60, 0}, 3600},
        {"hour 24", {1970, 1, 1, 24, 0, 0}, 86400},
        {"hour 25 on December 31", {1970, 12, 31, 25, 0, 0}, 31539600},
        {"hour 25 on 1969-12-31", {1969, 12, 31, 25, 0, 0}, 3600},
        {"January 32", {1970, 1, 32, 0, 0, 0}, 2678400},
        {"February 29 of a common year", {1970, 2, 29, 0, 0, 0}, 5097600},
        {"day 0 of March", {1970, 3, 0, 0, 0, 0}, 5097600 - 86400},
        {"month 13", {1970, 13, 1, 0, 0, 0}, 31536000},
        {"month 13 of a leap year", {1972, 13, 1, 0, 0, 0}, 94694400},
        {"month 0", {1971, 0, 1, 0, 0, 0}, 28857600},
        {"month 0 of 1970", {1970, 0, 31, 0, 0, 0}, -86400},
        {"month 14", {1970, 14, 1, 0, 0, 0}, 34214400},
        {"month 25", {1970, 25, 1, 0, 0, 0}, 63072000},
        {"month 26 from 1970 to leap February", {1970, 26, 29, 0, 0, 0}, 68169600},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pack_time(c.fields), c.t);
    }
}

TEST(PackTime, WrapsInTheDocumentedWidths) {
    const struct {
        char const* what;
        time_fields fields;
        std::int32_t t;
    } kCases[] = {
        // minute * 60 is formed in 16 bits: 1093 * 60 = 65580 = 65536 + 44.
        {"minute 1093", {1970, 1, 1, 0, 1093, 0}, 44},
        {"minute 65535", {1970, 1, 1, 0, 65535, 0}, 65476},
        // The day of the year is 16 bits: day 0 of January is day 65535.
        {"day 0 of January", {1970, 1, 0, 0, 0, 0}, 1367256704},
        {"day 65535 of February", {1970, 2, 65535, 0, 0, 0}, 29 * 86400},
        // Sums into the count wrap in 32 bits.
        {"one second past the range", {2038, 1, 19, 3, 14, 8}, int32_min},
        {"2049", {2049, 1, 1, 0, 0, 0}, -1801895296},
        {"end of 2099", {2099, 12, 31, 23, 59, 59}, -192522497},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pack_time(c.fields), c.t);
    }
}

// The table is public: a caller may walk it, so it holds the twelve months
// and nothing after them.
TEST(MonthDays, HoldsTheTwelveMonthsOfACommonYear) {
    unsigned const kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    ASSERT_EQ(month_days.size(), std::size(kDays));
    for (std::size_t m = 0; m < std::size(kDays); ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(unsigned{month_days[m]}, kDays[m]);
    }
}

// The public constants, written out: a minute of 60 seconds, an hour of 60
// minutes, a day of 24 hours, a year of 365 days, and the year of count 0.
TEST(Constants, HoldTheirValues) {
    EXPECT_EQ(seconds_per_minute, 60);
    EXPECT_EQ(seconds_per_hour, 3600);
    EXPECT_EQ(seconds_per_day, 86400);
    EXPECT_EQ(seconds_per_year, 31536000);
    EXPECT_EQ(base_year, 1970);
}

TEST(LeapYear, IsEveryFourthYearFrom1972) {
    const struct {
        std::int32_t year;
        bool leap;
    } kCases[] = {
        {1901, false}, {1904, true}, {1968, true}, {1969, false}, {1970, false},
        {1971, false}, {1972, true}, {2000, true}, {2038, false}, {2040, true},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(is_leap_year(c.year - base_year), c.leap);
    }
    EXPECT_FALSE(is_leap_year(int32_max));  // no overflow at the ends
    EXPECT_TRUE(is_leap_year(int32_min + 2));
}

}  // namespace
}  // namespace epocha
