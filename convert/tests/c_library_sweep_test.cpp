// Checks unpacking against the C library's gmtime_r and packing against its
// timegm: at every day boundary of the signed 32-bit range and a few seconds
// either side, and at pseudo-random counts.
#include <epocha/unix_time.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

namespace epocha {
namespace {

constexpr std::int64_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();

static_assert(sizeof(std::time_t) == 8, "the C library must reach past 2038 to be an oracle");

std::tm c_library_tm(std::int32_t t) {
    std::time_t const c = t;
    std::tm tm{};
    gmtime_r(&c, &tm);
    return tm;
}

time_fields fields_of(std::tm const& tm) {
    return {static_cast<std::uint16_t>(tm.tm_year + 1900), static_cast<std::uint16_t>(tm.tm_mon + 1),
            static_cast<std::uint16_t>(tm.tm_mday),        static_cast<std::uint16_t>(tm.tm_hour),
            static_cast<std::uint16_t>(tm.tm_min),         static_cast<std::uint16_t>(tm.tm_sec)};
}

// The counts of the sweep: each midnight of the range, two seconds either
// side of it, and noon; then pseudo-random counts from a fixed seed.
std::vector<std::int32_t> sweep_counts() {
    std::vector<std::int32_t> counts;
    for (std::int64_t midnight = int32_min - int32_min % 86400 - 86400; midnight <= int32_max + 86400;
         midnight += 86400) {
        for (std::int64_t const offset : {-2, -1, 0, 1, 2, 43200}) {
            std::int64_t const t = midnight + offset;
            if (t >= int32_min && t <= int32_max) counts.push_back(static_cast<std::int32_t>(t));
        }
    }
    counts.push_back(static_cast<std::int32_t>(int32_min));
    counts.push_back(static_cast<std::int32_t>(int32_max));
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same counts on every run
    std::mt19937 random{20261222};
    std::uniform_int_distribution<std::int32_t> any_count{std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max()};
    for (int i = 0; i < 1000000; ++i) counts.push_back(any_count(random));
    return counts;
}

// Stops at the first disagreement, so that a fault shows once, not a
// million times.
TEST(CLibrarySweep, UnpackAgreesWithGmtime) {
    for (std::int32_t const t : sweep_counts()) {
        std::tm const tm = c_library_tm(t);
        ASSERT_EQ(unpack_time(t), fields_of(tm)) << "t = " << t;
    }
}

TEST(CLibrarySweep, PackAgreesWithTimegmAndRoundTrips) {
    for (std::int32_t const t : sweep_counts()) {
        std::tm tm = c_library_tm(t);
        time_fields const fields = fields_of(tm);
        ASSERT_EQ(pack_time(fields), timegm(&tm)) << "t = " << t;
        ASSERT_EQ(pack_time(unpack_time(t)), t) << "t = " << t;
    }
}

TEST(CLibrarySweep, FormatAgreesWithAsctime) {
    for (std::int32_t const t : sweep_counts()) {
        std::tm const tm = c_library_tm(t);
        char buffer[26];
        ASSERT_NE(asctime_r(&tm, buffer), nullptr);
        std::string_view const expected{buffer, 24};  // without its newline
        ASSERT_EQ(format_time(t).view(), expected) << "t = " << t;
    }
}

// timegm normalises fields beyond their ranges, as pack_time carries them,
// as long as no 16-bit width wraps and the year stays within 1901 to 2099,
// where both have the same leap years.
TEST(CLibrarySweep, CarriesAgreeWithTimegm) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same fields on every run
    std::mt19937 random{1970};
    std::uniform_int_distribution<int> year{1902, 2098};
    std::uniform_int_distribution<int> month{0, 40};
    std::uniform_int_distribution<int> day{1, 400};
    std::uniform_int_distribution<int> hour{0, 500};
    std::uniform_int_distribution<int> minute{0, 1092};  // minute * 60 stays below 2^16
    std::uniform_int_distribution<int> second{0, 5000};
    for (int i = 0; i < 200000; ++i) {
        time_fields const f{
            static_cast<std::uint16_t>(year(random)),   static_cast<std::uint16_t>(month(random)),
            static_cast<std::uint16_t>(day(random)),    static_cast<std::uint16_t>(hour(random)),
            static_cast<std::uint16_t>(minute(random)), static_cast<std::uint16_t>(second(random))};
        std::tm tm{};
        tm.tm_year = f.year - 1900;
        tm.tm_mon = f.month - 1;
        tm.tm_mday = f.day;
        tm.tm_hour = f.hour;
        tm.tm_min = f.minute;
        tm.tm_sec = f.second;
        std::int64_t const expected = timegm(&tm);
        if (tm.tm_year + 1900 > 2099) continue;  // carried past the century
        auto const wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(expected));
        ASSERT_EQ(pack_time(f), wrapped) << f.year << '-' << f.month << '-' << f.day << ' ' << f.hour << ':'
                                         << f.minute << ':' << f.second;
    }
}

}  // namespace
}  // namespace epocha
