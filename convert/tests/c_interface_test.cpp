// SPDX-License-Identifier: MIT
// The C library through its header: results against values worked out by
// hand, the NUL and the length of every text and nothing written past the
// room its declaration gives, and the struct tm functions.
#include <epocha/unix_time.h>
#include <epocha/unix_time.hpp>

#include "known_dates.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using epocha::testing::int32_max;
using epocha::testing::int32_min;

constexpr char unwritten = '#';

// Room for a text of `Room` bytes and a few more that must stay unwritten.
template <std::size_t Room>
struct guarded_text {
    std::array<char, Room + 4> bytes;
    guarded_text() { bytes.fill(unwritten); }

    // The text, with a failure where its NUL or the bytes after are wrong.
    [[nodiscard]] std::string_view check(std::size_t length) const {
        EXPECT_LT(length, Room);
        EXPECT_EQ(bytes[length], '\0');
        for (std::size_t i = Room; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], unwritten) << "byte " << i;
        return {bytes.data(), length};
    }
};

// Whether record f holds the date known by hand of c.
template <typename Known>
void expect_fields(epocha_time_fields const& f, Known const& c) {
    EXPECT_EQ(f.year, c.year);
    EXPECT_EQ(f.month, c.month);
    EXPECT_EQ(f.day, c.day);
    EXPECT_EQ(f.hour, c.hour);
    EXPECT_EQ(f.minute, c.minute);
    EXPECT_EQ(f.second, c.second);
}

TEST(CInterface, UnpacksAndPacksCountsKnownByHand) {
    for (auto const& c : epocha::testing::known_dates) {
        SCOPED_TRACE(c.t);
        epocha_time_fields const f = epocha_unpack_time(c.t);
        expect_fields(f, c);
        EXPECT_EQ(epocha_pack_time(f), c.t);
    }
}

TEST(CInterface, PacksFieldsBeyondTheirRangesAndWraps) {
    const struct {
        char const* what;
        epocha_time_fields fields;
        std::int32_t t;
    } kCases[] = {
        {"hour 25 on December 31", {1970, 12, 31, 25, 0, 0}, 31539600},
        {"January 32", {1970, 1, 32, 0, 0, 0}, 2678400},
        {"month 13 of a leap year", {1972, 13, 1, 0, 0, 0}, 94694400},
        {"month 0 of 1970", {1970, 0, 31, 0, 0, 0}, -86400},
        {"month 26 from 1970 to leap February", {1970, 26, 29, 0, 0, 0}, 68169600},
        // minute * 60 is formed in 16 bits: 1093 * 60 = 65580 = 65536 + 44.
        {"minute 1093", {1970, 1, 1, 0, 1093, 0}, 44},
        // The day of the year is 16 bits: day 0 of January is day 65535.
        {"day 0 of January", {1970, 1, 0, 0, 0, 0}, 1367256704},
        {"one second past the range", {2038, 1, 19, 3, 14, 8}, int32_min},
        {"2049", {2049, 1, 1, 0, 0, 0}, -1801895296},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(epocha_pack_time(c.fields), c.t);
        EXPECT_EQ(epocha_pack_time_from(&c.fields), c.t);
    }
}

bool same(epocha_time_fields const& a, epocha_time_fields const& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A record with every byte set, so that a member left unwritten shows.
epocha_time_fields unwritten_fields() {
    epocha_time_fields f;
    std::memset(&f, 0xA5, sizeof f);
    return f;
}

TEST(CInterface, FormsByAddressGiveWhatTheFormsByValueGive) {
    for (auto const& c : epocha::testing::known_dates) {
        SCOPED_TRACE(c.t);
        epocha_time_fields f = unwritten_fields();
        epocha_unpack_time_to(c.t, &f);
        expect_fields(f, c);
        EXPECT_EQ(epocha_pack_time_from(&f), c.t);
        EXPECT_EQ(epocha_pack_time64_from(&f), c.t);
        if (c.t >= 0) {
            epocha_time_fields u = unwritten_fields();
            epocha_unpack_time_unsigned_to(static_cast<std::uint32_t>(c.t), &u);
            EXPECT_TRUE(same(u, f));
            EXPECT_EQ(epocha_pack_time_unsigned_from(&u), static_cast<std::uint32_t>(c.t));
        }
    }
    // Across both ranges, a prime step apart, with every kind of second,
    // day and year on the way: by address as by value, each record whole.
    for (std::int64_t t = int32_min; t <= int32_max; t += 86413) {
        auto const count = static_cast<std::int32_t>(t);
        SCOPED_TRACE(count);
        epocha_time_fields f = unwritten_fields();
        epocha_unpack_time_to(count, &f);
        ASSERT_TRUE(same(f, epocha_unpack_time(count)));
        ASSERT_EQ(epocha_pack_time_from(&f), epocha_pack_time(f));
        ASSERT_EQ(epocha_pack_time64_from(&f), epocha_pack_time64(f));
        auto const unsigned_count = static_cast<std::uint32_t>(t - int32_min);
        epocha_time_fields u = unwritten_fields();
        epocha_unpack_time_unsigned_to(unsigned_count, &u);
        ASSERT_TRUE(same(u, epocha_unpack_time_unsigned(unsigned_count)));
        ASSERT_EQ(epocha_pack_time_unsigned_from(&u), epocha_pack_time_unsigned(u));
        ASSERT_EQ(epocha_pack_time_unsigned_from(&u), unsigned_count);
    }
}

TEST(CInterface, FormatsTheDateTextInTwentyFourCharacters) {
    const struct {
        std::int32_t t;
        std::string_view text;
    } kCases[] = {
        {0, "Thu Jan  1 00:00:00 1970"},
        {86400, "Fri Jan  2 00:00:00 1970"},
        {6 * 86400 + 1, "Wed Jan  7 00:00:01 1970"},
        {-1, "Wed Dec 31 23:59:59 1969"},
        {951782400, "Tue Feb 29 00:00:00 2000"},
        {1234567890, "Fri Feb 13 23:31:30 2009"},
        {int32_max, "Tue Jan 19 03:14:07 2038"},
        {int32_min, "Fri Dec 13 20:45:52 1901"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.t);
        guarded_text<25> out;
        std::size_t const length = epocha_format_time(c.t, out.bytes.data());
        EXPECT_EQ(length, 24U);
        EXPECT_EQ(out.check(length), c.text);
    }
}

TEST(CInterface, WritesNumberTexts) {
    const struct {
        std::int32_t n;
        std::string_view decimal;
    } kDecimals[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {100000, "100000"},
        {int32_max, "2147483647"},
        {int32_min, "-2147483648"},
    };
    for (auto const& c : kDecimals) {
        SCOPED_TRACE(c.n);
        guarded_text<12> out;
        EXPECT_EQ(out.check(epocha_decimal_text(c.n, out.bytes.data())), c.decimal);
    }
    // Every length, where a number has a digit more than the one before.
    for (std::int64_t power = 1; power <= 1000000000; power *= 10) {
        for (std::int64_t const n : {power, power - 1, -power, 1 - power}) {
            SCOPED_TRACE(n);
            guarded_text<12> out;
            EXPECT_EQ(out.check(epocha_decimal_text(static_cast<std::int32_t>(n), out.bytes.data())),
                      std::to_string(n));
        }
    }

    const struct {
        std::int32_t n;
        std::int16_t width;
        std::string_view text;
    } kPadded[] = {
        {1, 2, " 1"},
        {1970, 4, "1970"},
        {12345, 4, "12345"},
        {123, 10, "       123"},
        {5, 32767, "         5"},
        {5, -32768, "5"},
        {-7, 3, " -7"},
        {int32_min, 0, "-214748364"},
        {int32_min, 11, "-214748364"},
        {int32_max, 10, "2147483647"},
    };
    for (auto const& c : kPadded) {
        SCOPED_TRACE(testing::Message() << c.n << " in " << c.width);
        guarded_text<11> out;
        EXPECT_EQ(out.check(epocha_number_text(c.n, c.width, out.bytes.data())), c.text);
    }

    const struct {
        std::int32_t n;
        std::string_view text;
    } kTwoDigits[] = {
        {0, "00"},   {5, "05"},  {59, "59"},   {99, "99"},        {100, "10"},
        {123, "12"}, {-5, "-5"}, {-123, "-1"}, {int32_min, "-2"},
    };
    for (auto const& c : kTwoDigits) {
        SCOPED_TRACE(c.n);
        guarded_text<3> out;
        std::size_t const length = epocha_two_digit_text(c.n, out.bytes.data());
        EXPECT_EQ(length, 2U);
        EXPECT_EQ(out.check(length), c.text);
    }
}

TEST(CInterface, ReadsNumberTextOfTheLengthGiven) {
    const struct {
        std::string_view text;
        std::int32_t value;
    } kCases[] = {
        {" 123", 123},      {"123 ", 0},
        {"12a", 0},         {"+7", 7},
        {"-0", 0},          {"$1A", 26},
        {"$ff", 255},       {"-$10", -16},
        {"\t5", 0},         {"", 0},
        {"   ", 0},         {"-", 0},
        {"$", 0},           {"2147483647", int32_max},
        {"2147483648", 0},  {"-2147483648", int32_min},
        {"-2147483649", 0}, {"$FFFFFFFF", -1},
        {"$100000000", 0},  {"000000000000042", 42},
        {"\xff", 0},        {{"1\0", 2}, 0},
        {"\xb3", 0},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(std::string{c.text});
        EXPECT_EQ(epocha_text_to_long(c.text.data(), c.text.size()), c.value);
    }
    // Only the bytes within the length count, and no text needs no bytes.
    EXPECT_EQ(epocha_text_to_long("12345", 3), 123);
    EXPECT_EQ(epocha_text_to_long(nullptr, 0), 0);
}

TEST(CInterface, TablesAndConstantsHoldTheirValues) {
    const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char const* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char const* const kWeekdays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    ASSERT_EQ(sizeof epocha_month_days, 12U);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(unsigned{epocha_month_days[m]}, kDays[m]);
        EXPECT_STREQ(epocha_month_names[m], kMonths[m]);
    }
    ASSERT_EQ(sizeof epocha_day_names, 7U * 4U);
    for (std::size_t d = 0; d < 7; ++d) EXPECT_STREQ(epocha_day_names[d], kWeekdays[d]);

    static_assert(EPOCHA_SECONDS_PER_MINUTE == 60 && EPOCHA_SECONDS_PER_HOUR == 3600);
    static_assert(EPOCHA_SECONDS_PER_DAY == 86400 && EPOCHA_SECONDS_PER_YEAR == 31536000);
    static_assert(EPOCHA_BASE_YEAR == 1970);
    static_assert(sizeof(epocha_time_fields) == 12);
}

// The tables and constants of both libraries, entry by entry: one calendar.
TEST(CInterface, TablesAndConstantsAreTheCxxLibrarys) {
    ASSERT_EQ(std::size(epocha_month_days), epocha::month_days.size());
    for (std::size_t m = 0; m < epocha::month_days.size(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(epocha_month_days[m], epocha::month_days[m]);
        EXPECT_EQ(std::string_view{epocha_month_names[m]}, epocha::month_names[m]);
    }
    ASSERT_EQ(std::size(epocha_day_names), epocha::day_names.size());
    for (std::size_t d = 0; d < epocha::day_names.size(); ++d) {
        EXPECT_EQ(std::string_view{epocha_day_names[d]}, epocha::day_names[d]);
    }
    static_assert(EPOCHA_SECONDS_PER_MINUTE == epocha::seconds_per_minute &&
                  EPOCHA_SECONDS_PER_HOUR == epocha::seconds_per_hour &&
                  EPOCHA_SECONDS_PER_DAY == epocha::seconds_per_day &&
                  EPOCHA_SECONDS_PER_YEAR == epocha::seconds_per_year &&
                  EPOCHA_BASE_YEAR == epocha::base_year);
}

TEST(CInterface, GmtimeFillsEveryMember) {
    const struct {
        std::int32_t t;
        int year, month, day, hour, minute, second;  // as struct tm counts them
        int weekday, day_of_year;
    } kCases[] = {
        {0, 70, 0, 1, 0, 0, 0, 4, 0},                 // a Thursday
        {-1, 69, 11, 31, 23, 59, 59, 3, 364},         // Wednesday, the last day of a common year
        {68169600, 72, 1, 29, 0, 0, 0, 2, 59},        // 1972-02-29, a Tuesday
        {68256000, 72, 2, 1, 0, 0, 0, 3, 60},         // March 1 of a leap year
        {94694399, 72, 11, 31, 23, 59, 59, 0, 365},   // the last day of a leap year, a Sunday
        {951782400, 100, 1, 29, 0, 0, 0, 2, 59},      // 2000-02-29
        {1234567890, 109, 1, 13, 23, 31, 30, 5, 43},  // Friday 2009-02-13
        {int32_max, 138, 0, 19, 3, 14, 7, 2, 18},     // Tuesday 2038-01-19
        {int32_min, 1, 11, 13, 20, 45, 52, 5, 346},   // Friday 1901-12-13
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.t);
        std::tm out;
        std::memset(&out, 0x5A, sizeof out);  // nothing left over from before
        ASSERT_EQ(epocha_gmtime_r(c.t, &out), &out);
        EXPECT_EQ(out.tm_year, c.year);
        EXPECT_EQ(out.tm_mon, c.month);
        EXPECT_EQ(out.tm_mday, c.day);
        EXPECT_EQ(out.tm_hour, c.hour);
        EXPECT_EQ(out.tm_min, c.minute);
        EXPECT_EQ(out.tm_sec, c.second);
        EXPECT_EQ(out.tm_wday, c.weekday);
        EXPECT_EQ(out.tm_yday, c.day_of_year);
        EXPECT_EQ(out.tm_isdst, 0);
#if defined(__GLIBC__)
        EXPECT_EQ(out.tm_gmtoff, 0);  // the members glibc adds are zero
        EXPECT_EQ(out.tm_zone, nullptr);
#endif
    }
}

std::tm tm_of(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

TEST(CInterface, TimegmCarriesFieldsOfAnyValue) {
    const struct {
        char const* what;
        std::tm tm;
        std::int32_t t;
    } kCases[] = {
        {"1970-01-01", tm_of(1970, 1, 1, 0, 0, 0), 0},
        {"second 60", tm_of(1970, 1, 1, 0, 0, 60), 60},
        {"second -1", tm_of(1970, 1, 1, 0, 0, -1), -1},
        {"month 13 of 1969", tm_of(1969, 13, 1, 0, 0, 0), 0},
        {"month 0 of 1970", tm_of(1970, 0, 1, 0, 0, 0), -2678400},
        {"month -11 of 1971", tm_of(1971, -11, 1, 0, 0, 0), 0},
        {"day 0 of March 2000", tm_of(2000, 3, 0, 0, 0, 0), 951782400},
        {"day 366 of 1972", tm_of(1972, 1, 366, 0, 0, 0), 94608000},
        {"hour -1", tm_of(1970, 1, 1, -1, 0, 0), -3600},
        {"hour 24 of 1969-12-31", tm_of(1969, 12, 31, 24, 0, 0), 0},
        // Fields that cancel: -1000000 minutes and 16666 hours 40 minutes.
        {"minutes against hours", tm_of(1970, 1, 1, 16666, -1000000, 2400), 0},
        {"2038-01-19 03:14:07", tm_of(2038, 1, 19, 3, 14, 7), int32_max},
        {"1901-12-13 20:45:52", tm_of(1901, 12, 13, 20, 45, 52), int32_min},
        // 1901-12-13 is 347 days after 1900-12-31.
        {"day 378 of December 1900", tm_of(1900, 12, 378, 20, 45, 52), int32_min},
        {"12000 months after January 1000", tm_of(1000, 12001, 1, 0, 0, 0), 946684800},
        // 47482 days from 1970 to 2100 (32 leap days), then January and a
        // February of 28 days: 2100 is no leap year.
        {"2100-03-01 less 47541 days", tm_of(2100, 3, 1 - 47541, 0, 0, 0), 0},
        // A year far out that a month of nearly -2^31 brings back to 1970:
        // -2147483640 months are 178956970 years.
        {"month -2147483640 of year 178958940", tm_of(178958940, -2147483639, 1, 0, 0, 0), 0},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        std::tm const before = c.tm;
        EXPECT_EQ(epocha_timegm(&c.tm), c.t);
        EXPECT_TRUE(before.tm_year == c.tm.tm_year && before.tm_mon == c.tm.tm_mon &&
                    before.tm_mday == c.tm.tm_mday && before.tm_hour == c.tm.tm_hour &&
                    before.tm_min == c.tm.tm_min && before.tm_sec == c.tm.tm_sec &&
                    before.tm_wday == c.tm.tm_wday && before.tm_yday == c.tm.tm_yday &&
                    before.tm_isdst == c.tm.tm_isdst)
            << "changed *tm";
    }
}

TEST(CInterface, TimegmGivesMinusOneOutsideTheRange) {
    const struct {
        char const* what;
        std::tm tm;
    } kCases[] = {
        {"2038-01-19 03:14:08", tm_of(2038, 1, 19, 3, 14, 8)},
        {"1901-12-13 20:45:51", tm_of(1901, 12, 13, 20, 45, 51)},
        {"2038-12-31", tm_of(2038, 12, 31, 23, 59, 59)},
        {"1901-01-01", tm_of(1901, 1, 1, 0, 0, 0)},
        {"1900-01-01", tm_of(1900, 1, 1, 0, 0, 0)},
        {"2039-01-01", tm_of(2039, 1, 1, 0, 0, 0)},
        {"a minute and the largest second", tm_of(1970, 1, 1, 0, 1, INT_MAX)},
        {"the largest day", tm_of(1970, 1, INT_MAX, 0, 0, 0)},
        {"the smallest hour", tm_of(1970, 1, 1, INT_MIN, 0, 0)},
        {"the smallest month", tm_of(1970, INT_MIN + 1, 1, 0, 0, 0)},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(epocha_timegm(&c.tm), -1);
    }
    // Year 1900 + INT_MAX and INT_MIN, whatever the other fields say.
    std::tm far = tm_of(1970, 1, 1, 0, 0, 0);
    far.tm_year = INT_MAX;
    EXPECT_EQ(epocha_timegm(&far), -1);
    far.tm_year = INT_MIN;
    far.tm_mon = INT_MIN;
    far.tm_mday = INT_MIN;
    EXPECT_EQ(epocha_timegm(&far), -1);
}

TEST(CInterface, TimegmReadsNeitherWeekdayNorDayOfYearNorDaylightSaving) {
    std::tm tm = tm_of(2009, 2, 13, 23, 31, 30);
    tm.tm_wday = 0;
    tm.tm_yday = 300;
    tm.tm_isdst = 1;
    EXPECT_EQ(epocha_timegm(&tm), 1234567890);
}

}  // namespace
