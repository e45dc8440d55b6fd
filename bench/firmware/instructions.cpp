// SPDX-License-Identifier: MIT
// A firmware that calls each library operation and the C library's
// counterpart on the same inputs, for bench/firmware_instructions.sh to
// count the instructions of every call in an emulator's trace.
//
// The trace is cut up by address: a call is counted from the entry of a
// function named ours_* or of a C library function (gmtime_r, mktime,
// asctime_r, strtol, snprintf) up to the first instruction back in
// run_measurements, so it holds the function and all that it calls. Every
// such call is made straight from run_measurements, and between two calls
// to a phase_* marker all calls belong to the operation the marker names.
// The firmware checks that both sides agree, and fails the run otherwise.
#include <epocha/unix_time.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "firmware.h"

// noipa: the compiler may neither inline these nor specialise them for
// the arguments it sees, so each is the operation as a caller gets it.
extern "C" {
[[gnu::noipa]] epocha::time_fields ours_unpack_time(std::int32_t t) {
    return epocha::unpack_time(t);
}
[[gnu::noipa]] std::int32_t ours_pack_time(epocha::time_fields f) {
    return epocha::pack_time(f);
}
[[gnu::noipa]] epocha::fixed_text<24> ours_format_time(std::int32_t t) {
    return epocha::format_time(t);
}
[[gnu::noipa]] std::int32_t ours_text_to_long(std::string_view s) {
    return epocha::text_to_long(s);
}
[[gnu::noipa]] epocha::fixed_text<11> ours_decimal_text(std::int32_t n) {
    return epocha::decimal_text(n);
}
[[gnu::noipa]] epocha::fixed_text<10> ours_number_text(std::int32_t n, std::int16_t width) {
    return epocha::number_text(n, width);
}
[[gnu::noipa]] epocha::fixed_text<2> ours_two_digit_text(std::int32_t n) {
    return epocha::two_digit_text(n);
}
// Shows what the method counts for a function that only returns: 1.
[[gnu::noipa]] std::int32_t ours_nothing(std::int32_t n) {
    return n;
}

[[gnu::noipa]] void phase_unpack_time() {}
[[gnu::noipa]] void phase_pack_time() {}
[[gnu::noipa]] void phase_format_time() {}
[[gnu::noipa]] void phase_text_to_long() {}
[[gnu::noipa]] void phase_decimal_text() {}
[[gnu::noipa]] void phase_number_text() {}
[[gnu::noipa]] void phase_two_digit_text() {}
[[gnu::noipa]] void phase_calibration() {}
[[gnu::noipa]] void phase_end() {}

[[gnu::noipa]] bool run_measurements();
}

namespace {

struct sample {
    std::int32_t count;
    std::string_view text;  // the count in decimal
};

// Over the whole signed range, each end, both sides of 0, a leap day.
constexpr std::array<sample, 8> samples{{
    {-2147483647 - 1, "-2147483648"},
    {-1073741824, "-1073741824"},
    {-86401, "-86401"},
    {-1, "-1"},
    {0, "0"},
    {951782400, "951782400"},  // 2000-02-29 00:00:00
    {1234567890, "1234567890"},
    {2147483647, "2147483647"},
}};

constexpr int number_width = 10;

bool failed = false;

void expect(bool holds, char const* what, std::int32_t count) {
    if (holds) return;
    char line[80];
    std::snprintf(line, sizeof line, "disagree: %s for %ld\n", what, static_cast<long>(count));
    firmware_write_text(line);
    failed = true;
}

bool same_text(std::string_view ours, char const* theirs) {
    return ours == std::string_view(theirs, ours.size()) && theirs[ours.size()] == '\0';
}

bool same_fields(epocha::time_fields const& f, std::tm const& tm) {
    return f.year == tm.tm_year + 1900 && f.month == tm.tm_mon + 1 && f.day == tm.tm_mday &&
           f.hour == tm.tm_hour && f.minute == tm.tm_min && f.second == tm.tm_sec;
}

}  // namespace

bool run_measurements() {
    std::array<epocha::time_fields, samples.size()> fields{};
    std::array<std::tm, samples.size()> broken{};

    phase_unpack_time();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::time_t const t = samples[i].count;
        fields[i] = ours_unpack_time(samples[i].count);
        gmtime_r(&t, &broken[i]);
        expect(same_fields(fields[i], broken[i]), "unpack_time and gmtime_r", samples[i].count);
    }

    phase_pack_time();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::tm tm{};
        tm.tm_year = fields[i].year - 1900;
        tm.tm_mon = fields[i].month - 1;
        tm.tm_mday = fields[i].day;
        tm.tm_hour = fields[i].hour;
        tm.tm_min = fields[i].minute;
        tm.tm_sec = fields[i].second;
        std::int32_t const ours = ours_pack_time(fields[i]);
        std::time_t const theirs = mktime(&tm);
        expect(ours == samples[i].count, "pack_time and the count", samples[i].count);
        expect(theirs == samples[i].count, "mktime and the count", samples[i].count);
    }

    phase_format_time();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::time_t const t = samples[i].count;
        std::tm tm{};
        char theirs[26];
        epocha::fixed_text<24> const ours = ours_format_time(samples[i].count);
        gmtime_r(&t, &tm);
        asctime_r(&tm, theirs);
        theirs[24] = '\0';  // drops the line feed
        expect(same_text(ours.view(), theirs), "format_time and asctime_r", samples[i].count);
    }

    phase_text_to_long();
    for (sample const& s : samples) {
        std::int32_t const ours = ours_text_to_long(s.text);
        long const theirs = std::strtol(s.text.data(), nullptr, 10);
        expect(ours == s.count && theirs == s.count, "text_to_long and strtol", s.count);
    }

    char theirs[16];
    phase_decimal_text();
    for (sample const& s : samples) {
        epocha::fixed_text<11> const ours = ours_decimal_text(s.count);
        std::snprintf(theirs, sizeof theirs, "%ld", static_cast<long>(s.count));
        expect(same_text(ours.view(), theirs), "decimal_text and snprintf %ld", s.count);
    }

    phase_number_text();
    for (sample const& s : samples) {
        epocha::fixed_text<10> const ours = ours_number_text(s.count, number_width);
        std::snprintf(theirs, sizeof theirs, "%*ld", number_width, static_cast<long>(s.count));
        // number_text keeps the first 10 characters of a longer number.
        theirs[number_width] = '\0';
        expect(same_text(ours.view(), theirs), "number_text and snprintf %10ld", s.count);
    }

    phase_two_digit_text();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int32_t const minute = fields[i].minute;
        epocha::fixed_text<2> const ours = ours_two_digit_text(minute);
        std::snprintf(theirs, sizeof theirs, "%02ld", static_cast<long>(minute));
        expect(same_text(ours.view(), theirs), "two_digit_text and snprintf %02ld", minute);
    }

    phase_calibration();
    for (sample const& s : samples) expect(ours_nothing(s.count) == s.count, "nothing", s.count);

    phase_end();
    return !failed;
}

extern "C" int firmware_main() {
    return run_measurements() ? 0 : 1;
}
