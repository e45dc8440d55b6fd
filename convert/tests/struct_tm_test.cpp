// SPDX-License-Identifier: MIT
// epocha_gmtime_r and epocha_timegm against the C library's own:
//  - for every 4099th count, every member of gmtime_r's struct tm, and
//    timegm of that struct tm (every count is checked against the C++20
//    calendar in every_count_test.cpp, which takes no lock);
//  - for every day of the years 1900 to 2039 in every month, the shorter
//    months' days past their ends included, and for fields of any value,
//    in every scale up to the whole range of int: timegm's result where it
//    lies in the signed 32-bit range, else -1.
// With --sampled, fewer fields, for slow machines and emulators.
// Windows has neither gmtime_r nor timegm, and its own _gmtime64_s and
// _mkgmtime64 know no time before 1970: there the counts before 1970 are
// checked against the C++20 calendar, and fields only where their time is
// in 1970 or later and none is past 2^20, beyond which _mkgmtime64 errs.
#include <epocha/unix_time.h>

#include "chrono_reference.hpp"
#include "every_count.hpp"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

namespace {

using epocha::testing::draw;
using epocha::testing::failure_log;

failure_log failures;
constexpr std::int64_t stride = 4099;  // a prime: every remainder of a day, hour and minute comes up

// The C library's struct tm of t, where it has one.
std::optional<std::tm> library_gmtime(std::int64_t t) {
    std::tm out{};
#ifdef _WIN32
    __time64_t const moment = t;
    if (t < 0 || ::_gmtime64_s(&out, &moment) != 0) return std::nullopt;
#else
    auto const moment = static_cast<std::time_t>(t);
    if (::gmtime_r(&moment, &out) == nullptr) return std::nullopt;
#endif
    return out;
}

// The C library's timegm of tm: -1 where its time_t cannot hold the result
// (and for 1969-12-31 23:59:59), or on Windows for any time before 1970.
std::int64_t library_timegm(std::tm tm) {
#ifdef _WIN32
    return ::_mkgmtime64(&tm);
#else
    return ::timegm(&tm);
#endif
}

// The struct tm of t from the C++20 calendar, for counts the C library
// cannot take.
std::tm calendar_tm(std::int64_t t) {
    using namespace std::chrono;
    epocha::time_fields const f = epocha::testing::chrono_fields(t);
    sys_days const day = floor<days>(sys_seconds{seconds{t}});
    sys_days const new_year = year{f.year} / January / 1;
    std::tm out{};
    out.tm_year = f.year - 1900;
    out.tm_mon = f.month - 1;
    out.tm_mday = f.day;
    out.tm_hour = f.hour;
    out.tm_min = f.minute;
    out.tm_sec = f.second;
    out.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    out.tm_yday = static_cast<int>((day - new_year).count());
    return out;
}

bool same_members(std::tm const& a, std::tm const& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
           a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec && a.tm_wday == b.tm_wday &&
           a.tm_yday == b.tm_yday && a.tm_isdst == b.tm_isdst;
}

// Checks the counts of [first, last] that are a multiple of the stride
// past INT32_MIN, so that the parts of the range together take every
// stride-th count of it, whatever their bounds.
std::uint64_t check_counts(std::int32_t first, std::int32_t last) {
    constexpr std::int64_t range_start = std::numeric_limits<std::int32_t>::min();
    std::uint64_t checked = 0;
    std::int64_t const first_taken = first + (stride - (first - range_start) % stride) % stride;
    for (std::int64_t count = first_taken; count <= last; count += stride) {
        auto const t = static_cast<std::int32_t>(count);
        std::optional<std::tm> const library = library_gmtime(t);
        std::tm const expected = library ? *library : calendar_tm(t);
        std::tm ours;
        epocha_gmtime_r(t, &ours);
        if (!same_members(ours, expected)) failures.report("epocha_gmtime_r against gmtime_r", t);
        if (epocha_timegm(&expected) != t) failures.report("epocha_timegm of gmtime_r's struct tm", t);
        if (library && library_timegm(expected) != t) failures.report("the C library's own timegm", t);
        checked += 2;
    }
    return checked;
}

std::uint64_t fields_checked = 0;

void check_fields(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year;
    tm.tm_mon = month;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
#ifdef _WIN32
    // _mkgmtime64 gives wrong counts for fields of millions of days or
    // hours; below 2^20 it is right.
    for (int const field : {year, month, day, hour, minute, second}) {
        if (field > (1 << 20) || field < -(1 << 20)) return;
    }
#endif
    std::int64_t const library = library_timegm(tm);
    std::int32_t const ours = epocha_timegm(&tm);
#ifdef _WIN32
    if (library < 0 || library > INT32_MAX) return;
#endif
    ++fields_checked;
    bool const in_range = library >= INT32_MIN && library <= INT32_MAX;
    if (ours != (in_range ? library : -1)) {
        failures.report("epocha_timegm of fields, against timegm", ours);
        std::printf("  tm_year %d tm_mon %d tm_mday %d tm_hour %d tm_min %d tm_sec %d: timegm %lld\n", year,
                    month, day, hour, minute, second, static_cast<long long>(library));
    }
}

// Fields of every scale: each one within +-2^k for every k, the others
// in their calendar ranges or scaled too, so that large values cancel.
void generate_fields(int rounds) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same fields on every run
    std::mt19937 random{1901};
    auto const within = [&](int bits) {
        if (bits >= 31) return static_cast<int>(static_cast<std::int32_t>(draw(random)));
        auto const span = std::int64_t{1} << bits;
        return static_cast<int>(
            static_cast<std::int64_t>(draw(random) % static_cast<std::uint64_t>(2 * span + 1)) - span);
    };
    for (int round = 0; round < rounds; ++round) {
        int const bits = round % 32;
        int const year = 70 + within(round % 3 == 0 ? bits : 7);
        check_fields(year, within(bits), within(bits), within(5), within(6), within(6));
        check_fields(within(7) + 70, within(4), within(bits), within(bits), within(bits), within(bits));
        check_fields(within(bits), within(bits), within(bits), within(bits), within(bits), within(bits));
    }
    // Every day of every month of every year from 1900 to 2039, days 29 to
    // 31 of the shorter months included, at the first second and at the
    // second 60 of the last minute.
    for (int year = 0; year <= 139; ++year) {
        for (int month = 0; month < 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                check_fields(year, month, day, 0, 0, 0);
                check_fields(year, month, day, 23, 59, 60);
            }
        }
    }
    // Both ends of int in every field.
    int const kEnds[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    for (int const a : kEnds) {
        for (int const b : kEnds) {
            check_fields(a, b, 1, 0, 0, 0);
            check_fields(70, a, b, 0, 0, 0);
            check_fields(70, 0, a, b, 0, 0);
            check_fields(70, 0, 1, a, b, 0);
            check_fields(70, 0, 1, 0, a, b);
            check_fields(a, 0, 1, 0, 0, b);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // gmtime_r and timegm take a lock of the C library's (glibc's time zone
    // lock, even for UTC), so threads only wait on each other: one thread.
    epocha::testing::sweep how;
    how.threads = 1;
    bool sampled = false;
    if (!epocha::testing::read_sweep_arguments(argc, argv, how, "--sampled", sampled)) return 2;
    int const status = epocha::testing::check_every_count(failures, check_counts, how);
    generate_fields(sampled ? 1 << 14 : 1 << 20);
    std::printf("%llu sets of fields checked, %d failures in all\n",
                static_cast<unsigned long long>(fields_checked), failures.count());
    return status == 0 && failures.count() == 0 ? 0 : 1;
}
