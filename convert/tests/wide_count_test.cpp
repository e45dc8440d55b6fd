// SPDX-License-Identifier: MIT
// Counts past 2038, in both interfaces: unsigned 32-bit counts, 64-bit
// counts for the years 0000 to 9999, a counter read through a window, the
// build time of __DATE__ and __TIME__, and the ISO 8601 text and its
// reader. Expected values come from the C++20 calendar (chrono_reference)
// or are worked out by hand; every unsigned count and the ISO text of every
// signed one are checked in every_count_test.
#include <epocha/unix_time.h>
#include <epocha/unix_time.hpp>

#include "chrono_reference.hpp"
#include "every_count.hpp"
#include "pack_reference.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace epocha {
namespace {

using testing::chrono_count;
using testing::chrono_fields;
using testing::draw;

constexpr std::int64_t kFirst = -62167219200;  // 0000-01-01 00:00:00
constexpr std::int64_t kLast = 253402300799;   // 9999-12-31 23:59:59

// Emulators, Wine and the sanitizers' build (EPOCHA_TESTS_SAMPLED) check
// every 61st day and fewer generated inputs; the other native builds check
// them all.
#if defined(EPOCHA_TESTS_SAMPLED)
constexpr std::int64_t kDayStep = 61;  // a prime: every day of the week and of the month comes up
constexpr int kScale = 6;              // 2^6 times fewer generated inputs
#else
constexpr std::int64_t kDayStep = 1;
constexpr int kScale = 0;
#endif

// The interfaces' results, one against the other.
epocha_time_fields to_c(time_fields f) {
    return {f.year, f.month, f.day, f.hour, f.minute, f.second};
}

std::optional<time_fields> c_unpack64(std::int64_t t) {
    epocha_time_fields const untouched{1, 2, 3, 4, 5, 6};
    epocha_time_fields out = untouched;
    if (epocha_unpack_time64(t, &out) == 1)
        return time_fields{out.year, out.month, out.day, out.hour, out.minute, out.second};
    EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << "failed, but wrote, at " << t;
    return std::nullopt;
}

std::optional<time_fields> c_unpack_since(std::uint32_t count, std::int64_t start) {
    epocha_time_fields const untouched{1, 2, 3, 4, 5, 6};
    epocha_time_fields out = untouched;
    if (epocha_unpack_time_since(count, start, &out) == 1)
        return time_fields{out.year, out.month, out.day, out.hour, out.minute, out.second};
    EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << "failed, but wrote, at " << start;
    return std::nullopt;
}

std::string c_iso_text(std::int64_t t) {
    char text[21];
    std::memset(text, 'x', sizeof text);
    std::size_t const length = epocha_iso_text(t, text);
    EXPECT_EQ(text[length], '\0');
    return {text, length};
}

// read_iso_time of both interfaces, which must agree; C leaves *out as it
// was where it fails.
std::optional<std::int64_t> read_iso_both(std::string_view s) {
    std::int64_t out = 12345;
    int const status = epocha_read_iso_time(s.data(), s.size(), &out);
    std::optional<std::int64_t> const cxx = read_iso_time(s);
    EXPECT_EQ(status == 1, cxx.has_value()) << s;
    if (status != 1) {
        EXPECT_EQ(out, 12345) << s;
        return std::nullopt;
    }
    EXPECT_EQ(out, cxx.value_or(0)) << s;
    return cxx;
}

std::optional<std::int64_t> read_compile_time_both(char const* date, char const* time) {
    std::int64_t out = 12345;
    int const status = epocha_read_compile_time(date, time, &out);
    std::optional<std::int64_t> const cxx = read_compile_time(date, time);
    EXPECT_EQ(status == 1, cxx.has_value()) << date << " " << time;
    if (status != 1) {
        EXPECT_EQ(out, 12345) << date << " " << time;
        return std::nullopt;
    }
    EXPECT_EQ(out, cxx.value_or(0)) << date << " " << time;
    return cxx;
}

// The calendar's count of any fields, past the year 32767 that
// std::chrono::year ends at too: the years beyond whole 400-year cycles,
// and 146097 days for each cycle.
std::int64_t calendar_count(time_fields f) {
    int const cycles = f.year / 400;
    f.year = static_cast<std::uint16_t>(f.year - cycles * 400);
    return chrono_count(f) + std::int64_t{cycles} * 146097 * 86400;
}

// "yyyy-mm-ddThh:mm:ssZ" of fields, written plainly.
std::string iso_of(time_fields const& f) {
    std::string text = "0000-00-00T00:00:00Z";
    auto const put = [&text](std::size_t at, unsigned n) {
        text[at] = static_cast<char>('0' + n / 10);
        text[at + 1] = static_cast<char>('0' + n % 10);
    };
    put(0, f.year / 100U);
    put(2, f.year % 100U);
    put(5, f.month);
    put(8, f.day);
    put(11, f.hour);
    put(14, f.minute);
    put(17, f.second);
    return text;
}

// The calendar's years and months, laid out once from <chrono>: the day,
// counted from 0000-01-01, on which each year from 0 to 10000 starts, and
// the day of the year on which each month starts, in a common and in a leap
// year. Small enough to stay in the cache, where a table of every day
// would not, so that random counts cost no memory latency.
struct calendar_table {
    std::vector<std::int32_t> year_start;
    std::array<std::array<std::uint16_t, 13>, 2> month_start{};
};

calendar_table const& calendar() {
    static calendar_table const table = [] {
        using namespace std::chrono;
        calendar_table t;
        sys_days const first = year{0} / January / 1;
        for (int y = 0; y <= 10000; ++y) {
            t.year_start.push_back(
                static_cast<std::int32_t>((sys_days{year{y} / January / 1} - first).count()));
        }
        for (std::size_t leap = 0; leap < 2; ++leap) {
            year const y{leap != 0 ? 2000 : 2001};
            for (unsigned m = 1; m <= 12; ++m) {
                auto const length = static_cast<unsigned>(year_month_day_last{y / month{m} / last}.day());
                t.month_start[leap][m] = static_cast<std::uint16_t>(t.month_start[leap][m - 1] + length);
            }
        }
        return t;
    }();
    return table;
}

// The fields of a count of the 64-bit range, from that table.
time_fields table_fields(std::int64_t t) {
    calendar_table const& c = calendar();
    std::int64_t const from = t - kFirst;
    auto const day = static_cast<std::int32_t>(from / 86400);
    auto const second = static_cast<std::uint32_t>(from % 86400);
    // A first guess of the year, then the table's.
    auto y = static_cast<std::size_t>(std::int64_t{day} * 400 / 146097);
    while (c.year_start[y + 1] <= day) ++y;
    while (c.year_start[y] > day) --y;
    auto const day_of_year = static_cast<std::uint16_t>(day - c.year_start[y]);
    auto const& months = c.month_start[c.year_start[y + 1] - c.year_start[y] == 366 ? 1 : 0];
    unsigned m = 1;
    while (months[m] <= day_of_year) ++m;
    return {static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(m),
            static_cast<std::uint16_t>(day_of_year - months[m - 1] + 1),
            static_cast<std::uint16_t>(second / 3600U),
            static_cast<std::uint16_t>(second / 60U % 60U),
            static_cast<std::uint16_t>(second % 60U)};
}

// ---- Compile-time use

static_assert(unpack_time_unsigned(0xFFFFFFFFU) == time_fields{2106, 2, 7, 6, 28, 15});
static_assert(pack_time_unsigned({2100, 3, 1, 0, 0, 0}) == 4107542400U);
static_assert(unpack_time64(-1) == time_fields{1969, 12, 31, 23, 59, 59});
static_assert(!unpack_time64(last_time64 + 1).has_value());
static_assert(pack_time64({9999, 12, 31, 23, 59, 59}) == 253402300799);
static_assert(unpack_time_since(0xFFFFFFFFU, 0) == time_fields{2106, 2, 7, 6, 28, 15});
static_assert(read_compile_time("Dec 24 2026", "15:04:05") == 1798124645);
static_assert(iso_text(1234567890).view() == "2009-02-13T23:31:30Z");
static_assert(read_iso_time("2009-02-14T00:31:30.5+01:00") == 1234567890);
static_assert(first_time64 == kFirst && last_time64 == kLast && EPOCHA_FIRST_TIME64 == kFirst &&
              EPOCHA_LAST_TIME64 == kLast);

// ---- Unsigned counts

struct known_time {
    std::uint32_t count;
    time_fields fields;
};

// Worked out by hand from the days of each year; the century year 2100 has
// no February 29.
constexpr known_time kUnsignedTimes[] = {
    {0, {1970, 1, 1, 0, 0, 0}},
    {2147483647, {2038, 1, 19, 3, 14, 7}},
    {2147483648U, {2038, 1, 19, 3, 14, 8}},
    {4107456000U, {2100, 2, 28, 0, 0, 0}},
    {4107542399U, {2100, 2, 28, 23, 59, 59}},
    {4107542400U, {2100, 3, 1, 0, 0, 0}},
    {4133894400U, {2100, 12, 31, 0, 0, 0}},
    {4133980800U, {2101, 1, 1, 0, 0, 0}},
    {4294967295U, {2106, 2, 7, 6, 28, 15}},
};

TEST(UnsignedCount, KnownTimes) {
    for (known_time const& k : kUnsignedTimes) {
        SCOPED_TRACE(k.count);
        EXPECT_EQ(unpack_time_unsigned(k.count), k.fields);
        epocha_time_fields const c = epocha_unpack_time_unsigned(k.count);
        EXPECT_EQ(std::memcmp(&c, &k.fields, sizeof c), 0);
        EXPECT_EQ(pack_time_unsigned(k.fields), k.count);
        EXPECT_EQ(epocha_pack_time_unsigned(to_c(k.fields)), k.count);
        EXPECT_EQ(unpack_time64(k.count), k.fields);
    }
}

// Within the widths of the contract (a day of the year and minute * 60
// below 2^16), unsigned packing is Gregorian for a carried year from 1901
// to 2199; before March 2100 the bits are pack_time's.
TEST(UnsignedCount, PackCarriesFieldsAcross2100) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same fields on every run
    std::mt19937 random{2100};
    for (int i = 0; i < 1 << (18 - kScale); ++i) {
        auto const year = static_cast<std::uint16_t>(1901 + draw(random) % 290);
        auto const month = static_cast<std::uint16_t>(draw(random) % 40);
        time_fields const f{year,
                            month,
                            static_cast<std::uint16_t>(draw(random) % 1000),
                            static_cast<std::uint16_t>(draw(random) % 0x10000),
                            static_cast<std::uint16_t>(draw(random) % 1092),
                            static_cast<std::uint16_t>(draw(random) % 0x10000)};
        int const carried_year = year + (month == 0 ? -1 : (month - 1) / 12);
        int const carried_month = month == 0 ? 12 : (month - 1) % 12 + 1;
        // Day 0 of January wraps the 16-bit day of the year, as in pack_time.
        if (carried_year < 1901 || carried_year > 2199 || (f.day == 0 && carried_month == 1)) continue;
        SCOPED_TRACE(::testing::Message() << year << "-" << month << "-" << f.day);
        auto const expected = static_cast<std::uint32_t>(chrono_count(f));
        ASSERT_EQ(pack_time_unsigned(f), expected);
        ASSERT_EQ(epocha_pack_time_unsigned(to_c(f)), expected);
        if (carried_year < 2100 || (carried_year == 2100 && carried_month <= 2)) {
            ASSERT_EQ(pack_time_unsigned(f), static_cast<std::uint32_t>(pack_time(f)));
        }
    }
    // Day 0 of March 2100 is February 28, and February 29 is March 1.
    EXPECT_EQ(pack_time_unsigned({2100, 3, 0, 0, 0, 0}), 4107456000U);
    EXPECT_EQ(pack_time_unsigned({2100, 2, 29, 0, 0, 0}), 4107542400U);
}

// Fields of every scale, where the month carries the year past 65535 or
// before 0, against the rule written out plainly.
TEST(UnsignedCount, PackCarriesYearsOfEveryScale) {
    constexpr std::uint16_t kYears[] = {0, 1, 1900, 1969, 1970, 2099, 2100, 2101, 2199, 65534, 65535};
    constexpr std::uint16_t kMonths[] = {0, 1, 2, 3, 12, 13, 14, 15, 25, 26, 40, 4000, 65534, 65535};
    constexpr std::uint16_t kDays[] = {0, 1, 29, 65535};
    for (std::uint16_t const year : kYears) {
        for (std::uint16_t const month : kMonths) {
            for (std::uint16_t const day : kDays) {
                time_fields const f{year, month, day, 23, 59, 59};
                SCOPED_TRACE(::testing::Message() << year << "-" << month << "-" << day);
                EXPECT_EQ(pack_time_unsigned(f), testing::reference_pack_unsigned(f));
                EXPECT_EQ(epocha_pack_time_unsigned(to_c(f)), testing::reference_pack_unsigned(f));
                EXPECT_EQ(pack_time(f), testing::reference_pack(f));
            }
        }
    }
    // Month 14 of 65535 is February of 65536, a year the 16-bit year wraps.
    EXPECT_EQ(pack_time_unsigned({65535, 14, 1, 0, 0, 0}), 243223168U);
}

// ---- 64-bit counts

// The table against the calendar's own conversion, on days across it.
TEST(Count64, TableIsTheCalendars) {
    for (std::int64_t t = kFirst; t <= kLast; t += 86400 * 97 + 4099)
        ASSERT_EQ(table_fields(t), chrono_fields(t)) << t;
    EXPECT_EQ(table_fields(kLast), chrono_fields(kLast));
    EXPECT_EQ(calendar().year_start.back(), 3652425);  // 10000 years of 365.2425 days
}

// The first and last second of every day of the years 0000 to 9999, in
// both interfaces, with the ISO text and its reading back (on a sample,
// of every 61st day).
TEST(Count64, EveryDay) {
    for (std::int64_t start = kFirst; start < kLast; start += 86400 * kDayStep) {
        for (std::int64_t const t : {start, start + 86399}) {
            time_fields const expected = table_fields(t);
            std::optional<time_fields> const fields = unpack_time64(t);
            epocha_time_fields c{};
            int const status = epocha_unpack_time64(t, &c);
            std::string const iso = iso_of(expected);
            char c_iso[21];
            std::size_t const c_iso_length = epocha_iso_text(t, c_iso);
            std::int64_t c_read = 0;
            int const c_read_status = epocha_read_iso_time(iso.data(), iso.size(), &c_read);
            if (fields != expected || status != 1 || std::memcmp(&c, &expected, sizeof c) != 0 ||
                pack_time64(expected) != t || epocha_pack_time64(to_c(expected)) != t ||
                iso_text(t).view() != iso || c_iso_length != 20 || iso != c_iso || read_iso_time(iso) != t ||
                c_read_status != 1 || c_read != t) {
                FAIL() << "at " << t << ", " << iso;
            }
        }
    }
}

TEST(Count64, RandomCounts) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same counts on every run
    std::mt19937_64 random{64};
    std::uniform_int_distribution<std::int64_t> count{kFirst, kLast};
    for (int i = 0; i < 1 << (26 - kScale); ++i) {
        std::int64_t const t = count(random);
        time_fields const expected = table_fields(t);
        std::optional<time_fields> const fields = unpack_time64(t);
        epocha_time_fields c{};
        int const status = epocha_unpack_time64(t, &c);
        if (fields != expected || status != 1 || std::memcmp(&c, &expected, sizeof c) != 0 ||
            pack_time64(expected) != t) {
            FAIL() << "at " << t;
        }
    }
}

// Both ends, one past each, and the ends of int64_t: outside, nothing, and
// the C record untouched.
TEST(Count64, Ends) {
    EXPECT_EQ(unpack_time64(kFirst), (time_fields{0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(unpack_time64(kLast), (time_fields{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(c_unpack64(kFirst), (time_fields{0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(c_unpack64(kLast), (time_fields{9999, 12, 31, 23, 59, 59}));
    for (std::int64_t const t : {kFirst - 1, kLast + 1, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_FALSE(unpack_time64(t).has_value()) << t;
        EXPECT_FALSE(c_unpack64(t).has_value()) << t;
        EXPECT_EQ(iso_text(t).length, 0) << t;
        EXPECT_EQ(c_iso_text(t), "") << t;
    }
    EXPECT_EQ(iso_text(kFirst).view(), "0000-01-01T00:00:00Z");
    EXPECT_EQ(iso_text(kLast).view(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(iso_text(std::numeric_limits<std::int32_t>::min()).view(), "1901-12-13T20:45:52Z");
    EXPECT_EQ(iso_text(-1).view(), "1969-12-31T23:59:59Z");
    EXPECT_EQ(iso_text(4294967295).view(), "2106-02-07T06:28:15Z");
}

// Fields of every scale, carried as timegm carries them, against the
// calendar; year 0 with month 0 reaches back into the year -1.
TEST(Count64, PackFieldsOfEveryScale) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same fields on every run
    std::mt19937 random{1601};
    auto const field = [&](int i) {
        // Whole 16-bit values, calendar-sized ones and small ones.
        std::uint32_t const v = draw(random);
        switch (i % 3) {
            case 0:
                return static_cast<std::uint16_t>(v);
            case 1:
                return static_cast<std::uint16_t>(v % 64);
            default:
                return static_cast<std::uint16_t>(v >> (v & 15));
        }
    };
    for (int i = 0; i < 1 << (20 - kScale); ++i) {
        time_fields const f{field(i), field(i + 1), field(i), field(i + 2), field(i + 1), field(i)};
        std::int64_t const expected = calendar_count(f);
        ASSERT_EQ(pack_time64(f), expected) << f.year << "-" << f.month << "-" << f.day;
        ASSERT_EQ(epocha_pack_time64(to_c(f)), expected);
    }
    for (time_fields const f :
         {time_fields{0, 0, 0, 0, 0, 0}, time_fields{65535, 65535, 65535, 65535, 65535, 65535},
          time_fields{0, 1, 1, 0, 0, 0}, time_fields{2100, 2, 29, 0, 0, 0}}) {
        EXPECT_EQ(pack_time64(f), calendar_count(f));
    }
    // 0000-00-00: December 0 of the year -1 is November 30.
    EXPECT_EQ(pack_time64({0, 0, 0, 0, 0, 0}), kFirst - std::int64_t{32} * 86400);
}

// ---- A counter read through a window

TEST(Window, SignedAndUnsignedReadings) {
    for (std::uint32_t const count :
         {0U, 1U, 0x7FFFFFFFU, 0x80000000U, 0xFFFFFFFFU, 1234567890U, 4107542400U}) {
        auto const as_signed = static_cast<std::int32_t>(count);
        EXPECT_EQ(unpack_time_since(count, std::numeric_limits<std::int32_t>::min()), unpack_time(as_signed));
        EXPECT_EQ(unpack_time_since(count, 0), unpack_time_unsigned(count));
        EXPECT_EQ(c_unpack_since(count, std::numeric_limits<std::int32_t>::min()), unpack_time(as_signed));
        EXPECT_EQ(c_unpack_since(count, 0), unpack_time_unsigned(count));
    }
}

// Any window: the time is the one in [start, start + 2^32) with the
// count's low 32 bits, found here by stepping whole 2^32 from the count.
TEST(Window, AnyStart) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same windows on every run
    std::mt19937_64 random{136};
    std::uniform_int_distribution<std::int64_t> start_of{kFirst - (std::int64_t{1} << 33), kLast};
    for (int i = 0; i < 1 << (18 - kScale); ++i) {
        std::int64_t const start = start_of(random);
        auto const count = static_cast<std::uint32_t>(random());
        std::int64_t t = static_cast<std::int64_t>(count) + (start >> 32 << 32);
        while (t < start) t += std::int64_t{1} << 32;
        while (t >= start + (std::int64_t{1} << 32)) t -= std::int64_t{1} << 32;
        std::optional<time_fields> expected;
        if (t >= kFirst && t <= kLast) expected = chrono_fields(t);
        ASSERT_EQ(unpack_time_since(count, start), expected) << count << " from " << start;
        ASSERT_EQ(c_unpack_since(count, start), expected) << count << " from " << start;
    }
}

TEST(Window, Ends) {
    auto const low = [](std::int64_t t) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t)); };
    constexpr std::int64_t span = std::int64_t{1} << 32;
    EXPECT_EQ(unpack_time_since(low(kLast), kLast), (time_fields{9999, 12, 31, 23, 59, 59}));
    EXPECT_FALSE(unpack_time_since(low(kLast + 1), kLast).has_value());
    EXPECT_EQ(unpack_time_since(low(kFirst), kFirst - span + 1), (time_fields{0, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(unpack_time_since(low(kFirst - 1), kFirst - span).has_value());
    for (std::int64_t const start :
         {kLast + 1, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_FALSE(unpack_time_since(0, start).has_value()) << start;
        EXPECT_FALSE(c_unpack_since(0xFFFFFFFFU, start).has_value()) << start;
    }
    // A device whose window opens at its build time reads its counter
    // for 136 years after it.
    constexpr std::int64_t built = 1798124645;  // 2026-12-24 15:04:05
    EXPECT_EQ(unpack_time_since(low(built + span - 1), built), chrono_fields(built + span - 1));
    EXPECT_EQ(unpack_time_since(low(built + span), built), chrono_fields(built));
}

// ---- The build time

TEST(CompileTime, ReadsTheMacrosTexts) {
    struct case_ {
        char const* date;
        char const* time;
        std::int64_t expected;
    };
    const case_ kCases[] = {
        {"Dec 24 2026", "15:04:05", 1798124645}, {"Dec  4 2026", "09:05:07", 1796375107},
        {"Jan  1 1970", "00:00:00", 0},          {"Feb 29 2024", "00:00:00", 1709164800},
        {"Dec 31 2016", "23:59:60", 1483228800},  // carried into the next minute
        {"Jan  1 0000", "00:00:00", kFirst},     {"Dec 31 9999", "23:59:59", kLast},
    };
    for (case_ const& c : kCases) EXPECT_EQ(read_compile_time_both(c.date, c.time), c.expected) << c.date;
    // The texts of this build: a date and time after this library was written.
    std::optional<std::int64_t> const built = read_compile_time_both(__DATE__, __TIME__);
    ASSERT_TRUE(built.has_value()) << __DATE__ << " " << __TIME__;
    EXPECT_GT(*built, 1798070400);  // 2026-12-24
}

TEST(CompileTime, RefusesOtherTexts) {
    const char* const kDates[] = {
        "Dec 4 2026",    // one digit without its space
        "Dec 04 2026",   // a leading zero
        "Dec  0 2026",   // day 0
        "Dec 32 2026",   // no such day
        "Apr 31 2026",   // nor this
        "Feb 29 2025",   // no leap year
        "Feb 29 2100",   // a century year that is none
        "dec 24 2026",   // the names are capitalized
        "Dez 24 2026",   // no such month
        "Dec 24 20x6",   // a year of four digits
        "Dec-24 2026",   // spaces between
        "Dec 24 2026 ",  // nothing after
        " Dec 24 2026",  // nor before
        "Dec 24 26",     // the whole year
        "Bar 24 2026",   // a name that only ends as one does
        "Mbr 24 2026",
        "??? ?? ????",  // what a compiler gives that has no date
        "",
    };
    for (char const* date : kDates) EXPECT_EQ(read_compile_time_both(date, "12:00:00"), std::nullopt) << date;
    const char* const kTimes[] = {"24:00:00",  "12:60:00", "12:00:61", "1:00:00", "12-00-00",
                                  "12:00:00 ", "12:00",    "??:??:??", ""};
    for (char const* time : kTimes)
        EXPECT_EQ(read_compile_time_both("Dec 24 2026", time), std::nullopt) << time;
    std::int64_t out = 7;
    EXPECT_EQ(epocha_read_compile_time(nullptr, "12:00:00", &out), 0);
    EXPECT_EQ(epocha_read_compile_time("Dec 24 2026", nullptr, &out), 0);
    EXPECT_EQ(out, 7);
    // A text cut short by its end, not by a NUL, is refused too.
    EXPECT_EQ(read_compile_time(std::string_view{"Dec 24 2026", 10}, "12:00:00"), std::nullopt);
}

// ---- ISO 8601 text

TEST(IsoText, KnownTimes) {
    struct case_ {
        std::int64_t t;
        std::string_view text;
    };
    constexpr case_ kCases[] = {
        {0, "1970-01-01T00:00:00Z"},           {1234567890, "2009-02-13T23:31:30Z"},
        {1709164800, "2024-02-29T00:00:00Z"},  {4107542399, "2100-02-28T23:59:59Z"},
        {4107542400, "2100-03-01T00:00:00Z"},  {-62135596800, "0001-01-01T00:00:00Z"},
        {-2208988801, "1899-12-31T23:59:59Z"}, {951782400, "2000-02-29T00:00:00Z"},
    };
    for (case_ const& c : kCases) {
        EXPECT_EQ(iso_text(c.t).view(), c.text);
        EXPECT_EQ(c_iso_text(c.t), c.text);
        EXPECT_EQ(read_iso_both(c.text), c.t);
    }
}

TEST(IsoReading, AcceptsTheProfile) {
    struct case_ {
        std::string_view text;
        std::int64_t t;
    };
    constexpr case_ kCases[] = {
        {"2009-02-13T23:31:30Z", 1234567890},
        {"2009-02-13t23:31:30z", 1234567890},
        {"2009-02-13 23:31:30Z", 1234567890},
        {"2009-02-13T23:31:30.999999999Z", 1234567890},  // toward the past
        {"2009-02-13T23:31:30.0Z", 1234567890},
        {"2009-02-14T00:31:30+01:00", 1234567890},
        {"2009-02-12T23:32:30-23:59", 1234567890},
        {"2009-02-13T23:31:30-00:00", 1234567890},
        {"2016-12-31T23:59:60Z", 1483228800},  // the next minute
        {"1969-12-31T23:59:59.5Z", -1},
        {"2100-02-28T23:59:59Z", 4107542399},
        {"0000-01-01T00:00:00Z", kFirst},
        {"0000-01-01T00:00:00-00:01", kFirst + 60},
        {"0000-01-01T23:59:00+23:59", kFirst},
        {"9999-12-31T23:59:59Z", kLast},
        {"9999-12-31T23:59:59.9+00:00", kLast},
        {"9999-12-31T23:58:60Z", kLast - 59},
        {"9999-12-31T00:00:59-23:59", kLast},
        {"2000-02-29T00:00:00Z", 951782400},
    };
    for (case_ const& c : kCases) EXPECT_EQ(read_iso_both(c.text), c.t) << c.text;
    // A fraction of any length.
    EXPECT_EQ(read_iso_both("2009-02-13T23:31:30." + std::string(300, '9') + "Z"), 1234567890);
}

// One text for each rule of the grammar.
TEST(IsoReading, RefusesEverythingElse) {
    const std::string_view kRefused[] = {
        "",
        "2009-02-13T23:31:30",    // no zone
        "2009-02-13T23:31Z",      // no seconds
        "2009-02-13",             // no time
        "209-02-13T23:31:30Z",    // three digits of year
        "02009-02-13T23:31:30Z",  // five
        "+2009-02-13T23:31:30Z",  // a sign
        "2009/02/13T23:31:30Z",   // other separators
        "2009-2-13T23:31:30Z",    // one digit of month
        "2009-00-13T23:31:30Z",   // month 0
        "2009-13-13T23:31:30Z",   // month 13
        "2009-02-00T23:31:30Z",   // day 0
        "2009-01-32T23:31:30Z",   // day 32
        "2009-04-31T23:31:30Z",   // a day that April lacks
        "2009-02-29T23:31:30Z",   // February 29 of a common year
        "1900-02-29T23:31:30Z",   // and of a century year
        "2100-02-29T23:31:30Z",
        "2009-02-13X23:31:30Z",      // another separator of date and time
        "2009-02-13  23:31:30Z",     // two spaces
        "2009-02-1323:31:30Z",       // none
        "2009-02-13T24:00:00Z",      // hour 24
        "2009-02-13T23:60:00Z",      // minute 60
        "2009-02-13T23:31:61Z",      // second 61
        "2009-02-13T23:31:3Z",       // one digit of second
        "2009-02-13T23.31.30Z",      // other separators of the time
        "2009-02-13T23:31:30.Z",     // a point without digits
        "2009-02-13T23:31:30,5Z",    // a comma
        "2009-02-13T23:31:30.5",     // a fraction, and no zone
        "2009-02-13T23:31:30.5.5Z",  // two fractions
        "2009-02-13T23:31:30ZZ",     // something after
        "2009-02-13T23:31:30Z ",
        " 2009-02-13T23:31:30Z",      // something before
        "2009-02-13T23:31:30UTC",     // a zone by name
        "2009-02-13T23:31:30+01",     // an offset without minutes
        "2009-02-13T23:31:30+0100",   // or without its colon
        "2009-02-13T23:31:30+1:00",   // one digit of hour
        "2009-02-13T23:31:30+24:00",  // offset hour 24
        "2009-02-13T23:31:30+01:60",  // offset minute 60
        "2009-02-13T23:31:30+01:00:00",
        "2009-02-13T23:31:30 +01:00",
        "0000-01-01T00:00:00+00:01",  // an offset that carries it before 0000,
        "0000-01-01T00:00:00+23:59",
        "9999-12-31T23:59:59-00:01",  // or past 9999,
        "9999-12-31T23:59:59-23:59",
        "9999-12-31T23:59:60Z",                          // and so does a second 60
        "2009-0:-13T23:31:30Z",                          // a digit and a byte past '9'
        "2009-02+13T23:31:30Z",                          // a byte after '-' where '-' stands
        "2009-02-13T23:31:30Z0000000000000000000",       // a valid text and 19 bytes more
        "2009-02-13T23:31:30\342\210\22201:00",          // a minus sign that is not '-'
        "\357\274\222009-02-13T23:31:30Z",               // a digit that is not ASCII
        std::string_view{"2009-02-13T23:31:30Z\0", 21},  // a NUL after
        std::string_view{"2009-02-13T23:31:3\0Z", 20},
    };
    for (std::string_view const text : kRefused) EXPECT_EQ(read_iso_both(text), std::nullopt) << text;
    std::int64_t out = 7;
    EXPECT_EQ(epocha_read_iso_time(nullptr, 0, &out), 0);
    EXPECT_EQ(out, 7);
    // A text cut short by its length: the bytes after it are not read.
    EXPECT_EQ(read_iso_time(std::string_view{"2009-02-13T23:31:30Z", 19}), std::nullopt);
}

}  // namespace
}  // namespace epocha
