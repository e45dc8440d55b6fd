// SPDX-License-Identifier: MIT
// Both interfaces over every one of the 2^32 signed 32-bit counts, in one
// pass, against references that share none of the library's code:
//  - the fields of unpacking, C and C++, against the C++20 calendar, and
//    packing them back, C and C++;
//  - the date text, C and C++, against the calendar's text;
//  - epocha_gmtime_r against the calendar's fields, weekday and day of the
//    year, and epocha_timegm of its struct tm back to the count;
//  - the ISO 8601 text of the count, C (and C++ at the first second of
//    each minute), against the calendar's fields, and reading it back;
//  - decimal text, C and C++, against std::to_chars, and reading it back;
//    the two-digit text, against the same decimal digits (number_text is
//    the decimal text in a width: every width is checked for numbers of
//    every length below).
// Then the same 2^32 bits read as an unsigned count: unpacking, C and C++,
// against the calendar, and packing back.
// The C++ interface, the two-digit text and the ISO 8601 text are checked
// at every count where the build takes the processor's own path, and on the
// sample where it forces one.
// The calendar is asked for the fields of each minute and for the text,
// weekday and day of the year of each day; the text of a minute is its
// day's with the hour and minute put in, and the fields and text of each
// second are the minute's with the second put in (there are no leap
// seconds). No lock is taken, so the range is split over one thread per
// processor that the process may run on, or checked on one where there are
// no threads (WASI).
//
// Then generated inputs that no sweep of counts reaches, for both
// interfaces: records that reach every wrap of packing's 16-bit day of the
// year and minute * 60, every month carried into the year and the 32-bit
// sum, against the packing rule written out plainly (pack_reference.hpp);
// every text of up to three bytes of any value and numbers around every
// limit, against a reader written out plainly; every width of number_text.
//
// Built once for each arithmetic path of the core (EPOCHA_PATH forced), so
// that every path is checked over every count. With --sampled, every
// 4099th count and fewer generated inputs, for slow machines and
// emulators; --slice=k/n checks the k-th of n parts of the counts.
#include <epocha/unix_time.h>
#include <epocha/unix_time.hpp>

#include "chrono_reference.hpp"
#include "every_count.hpp"
#include "pack_reference.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

using epocha::time_fields;
using epocha::testing::draw;

constexpr std::int64_t first_count = std::numeric_limits<std::int32_t>::min();
// The start of the minute that holds first_count; every minute starts a
// multiple of 60 seconds after it.
constexpr std::int64_t first_minute_start = first_count - 52;  // -2147483700, a multiple of 60
// Where the two digits of the hour, minute and second stand in the date text.
constexpr std::size_t hour_position = 11;
constexpr std::size_t minute_position = 14;
constexpr std::size_t second_position = 17;

static_assert(sizeof(time_fields) == 12 && sizeof(epocha_time_fields) == 12);
static_assert(first_minute_start % 60 == 0 && first_minute_start <= first_count &&
              first_minute_start + 60 > first_count);

using date_text = std::array<char, 24>;
using iso_date_text = std::array<char, 20>;

template <std::size_t N>
void put_two_digits(std::array<char, N>& text, std::size_t at, unsigned n) {
    text[at] = static_cast<char>('0' + n / 10);
    text[at + 1] = static_cast<char>('0' + n % 10);
}

// "yyyy-mm-ddThh:mm:ssZ" of a minute's fields, the second left to put in.
iso_date_text iso_of(time_fields const& f) {
    iso_date_text text{};
    char buffer[64];
    static_cast<void>(std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02uT%02u:%02u:00Z", unsigned{f.year},
                                    unsigned{f.month}, unsigned{f.day}, unsigned{f.hour},
                                    unsigned{f.minute}));
    std::memcpy(text.data(), buffer, text.size());
    return text;
}

epocha::testing::failure_log failures;
std::int64_t stride = 1;
bool sampled = false;
// The C++ interface and the two-digit text too. The build for the
// processor's own path checks both interfaces, one against the other, at
// every count; the builds that force a path check the C interface at every
// count, whose functions reach every part of the core that differs from
// path to path, and the rest on the sample (every_count_sampled_<path>).
#if defined(EPOCHA_EXPECTED_PATH)
bool whole_cxx_interface = false;
#else
bool whole_cxx_interface = true;
#endif

// What a day gives besides its fields: the weekday from Sunday and the day
// of the year from January 1, as struct tm has them.
struct day_facts {
    int weekday;
    int day_of_year;
};

day_facts facts_of_day(std::int64_t t) {
    using namespace std::chrono;
    sys_days const day = floor<days>(sys_seconds{seconds{t}});
    year_month_day const date{day};
    sys_days const new_year = date.year() / January / 1;
    return {static_cast<int>(weekday{day}.c_encoding()), static_cast<int>((day - new_year).count())};
}

// Texts are compared in buffers of 16 bytes that are zero past the text,
// in whole words: a comparison of a length known only at run time would
// cost more than all the rest.
using text16 = std::array<char, 16>;

// Checks the counts [first, last], minute by minute, and returns how many
// values it checked.
std::uint64_t check_counts(std::int32_t first, std::int32_t last) {
    std::uint64_t checked = 0;
    date_text text{};
    day_facts facts{};
    bool have_day = false;
    std::int64_t const first_start = first_minute_start + (first - first_minute_start) / 60 * 60;
    for (std::int64_t start = first_start; start <= last; start += 60) {
        std::int64_t const from = std::max<std::int64_t>(start, first);
        std::int64_t const to = std::min<std::int64_t>(start + 59, last);
        // A sample takes the counts of the stride that fall in this minute.
        std::int64_t const first_taken = from + (stride - (from - first_count) % stride) % stride;
        if (first_taken > to) continue;

        time_fields expected = epocha::testing::chrono_fields(start);
        if (expected.second != 0) failures.report("reference minute", start);
        if (!have_day || sampled || (expected.hour == 0 && expected.minute == 0)) {
            std::string const day_text = epocha::testing::chrono_text(start);
            if (day_text.size() != text.size()) failures.report("reference text", start);
            day_text.copy(text.data(), text.size());
            facts = facts_of_day(start);
            have_day = true;
        }
        put_two_digits(text, hour_position, expected.hour);
        put_two_digits(text, minute_position, expected.minute);
        iso_date_text iso{};
        if (whole_cxx_interface) iso = iso_of(expected);

        std::tm expected_tm{};
        expected_tm.tm_year = expected.year - 1900;
        expected_tm.tm_mon = expected.month - 1;
        expected_tm.tm_mday = expected.day;
        expected_tm.tm_hour = expected.hour;
        expected_tm.tm_min = expected.minute;
        expected_tm.tm_wday = facts.weekday;
        expected_tm.tm_yday = facts.day_of_year;

        for (std::int64_t t = first_taken; t <= to; t += stride) {
            auto const count = static_cast<std::int32_t>(t);
            auto const second = static_cast<std::uint16_t>(t - start);
            expected.second = second;
            expected_tm.tm_sec = second;
            put_two_digits(text, second_position, second);

            // Every operation first, each into a place of its own, then the
            // comparisons, oldest result first: a result read back right
            // after the narrow stores that wrote it would stall the
            // processor, and that would cost more than the operations.
            epocha_time_fields const c_fields = epocha_unpack_time(count);
            char c_date[25];
            std::size_t const c_date_length = epocha_format_time(count, c_date);
            std::tm tm;
            std::memset(&tm, 0x55, sizeof tm);
            bool const returned_tm = epocha_gmtime_r(count, &tm) == &tm;
            text16 c_decimal{};
            std::size_t const c_decimal_length = epocha_decimal_text(count, c_decimal.data());

            text16 decimal{};
            auto const [end, error] = std::to_chars(decimal.data(), decimal.data() + 12, count);
            auto const length = static_cast<std::size_t>(end - decimal.data());
            if (error != std::errc{}) failures.report("std::to_chars", t);

            // Comparisons of constant lengths, which compilers do in place;
            // both records are six 16-bit fields without padding.
            if (std::memcmp(&c_fields, &expected, sizeof c_fields) != 0)
                failures.report("epocha_unpack_time differs from the calendar", t);
            if (epocha_pack_time(c_fields) != count) failures.report("epocha_pack_time", t);
            if (c_date_length != 24 || std::memcmp(c_date, text.data(), text.size()) != 0 ||
                c_date[24] != '\0')
                failures.report("epocha_format_time differs from the calendar's text", t);
            // The members told apart in one sum of differences, which
            // compilers leave as it is (comparisons one by one they join
            // into wider loads, which stall on the narrower stores).
            unsigned const differences = static_cast<unsigned>(tm.tm_year ^ expected_tm.tm_year) |
                                         static_cast<unsigned>(tm.tm_mon ^ expected_tm.tm_mon) |
                                         static_cast<unsigned>(tm.tm_mday ^ expected_tm.tm_mday) |
                                         static_cast<unsigned>(tm.tm_hour ^ expected_tm.tm_hour) |
                                         static_cast<unsigned>(tm.tm_min ^ expected_tm.tm_min) |
                                         static_cast<unsigned>(tm.tm_sec ^ expected_tm.tm_sec) |
                                         static_cast<unsigned>(tm.tm_wday ^ expected_tm.tm_wday) |
                                         static_cast<unsigned>(tm.tm_yday ^ expected_tm.tm_yday) |
                                         static_cast<unsigned>(tm.tm_isdst);
            if (!returned_tm || differences != 0)
                failures.report("epocha_gmtime_r differs from the calendar", t);
            if (epocha_timegm(&tm) != count) failures.report("epocha_timegm of epocha_gmtime_r", t);
            if (c_decimal_length != length || c_decimal != decimal) failures.report("epocha_decimal_text", t);
            if (epocha_text_to_long(decimal.data(), length) != count)
                failures.report("epocha_text_to_long", t);

            if (whole_cxx_interface) {
                // The two-digit text is the first two characters of the
                // decimal text, or a zero and the digit; the core writes it
                // with the pieces of the date text and the decimal text.
                text16 two{decimal[0], decimal[1]};
                if (count >= 0 && count < 10) two = {'0', decimal[0]};
                text16 c_two{};
                if (epocha_two_digit_text(count, c_two.data()) != 2 || c_two != two)
                    failures.report("epocha_two_digit_text", t);
                time_fields const fields = epocha::unpack_time(count);
                epocha::fixed_text<24> const cxx_date = epocha::format_time(count);
                epocha::fixed_text<11> const cxx_decimal = epocha::decimal_text(count);
                epocha::fixed_text<2> const cxx_two = epocha::two_digit_text(count);
                if (epocha::text_to_long({decimal.data(), length}) != count)
                    failures.report("text_to_long of the decimal text", t);
                if (cxx_decimal.length != length ||
                    std::memcmp(cxx_decimal.bytes.data(), decimal.data(), length) != 0)
                    failures.report("decimal_text", t);
                if (cxx_two.length != 2 || std::memcmp(cxx_two.bytes.data(), two.data(), 2) != 0)
                    failures.report("two_digit_text", t);
                if (std::memcmp(&fields, &expected, sizeof fields) != 0)
                    failures.report("unpack_time differs from the calendar", t);
                if (epocha::pack_time(fields) != count) failures.report("pack_time of unpack_time", t);
                if (cxx_date.length != 24 ||
                    std::memcmp(cxx_date.bytes.data(), text.data(), text.size()) != 0)
                    failures.report("format_time differs from the calendar's text", t);

                put_two_digits(iso, 17, second);
                char c_iso[21];
                std::size_t const c_iso_length = epocha_iso_text(t, c_iso);
                std::int64_t c_read = 0;
                int const c_read_status = epocha_read_iso_time(iso.data(), iso.size(), &c_read);
                if (c_iso_length != 20 || std::memcmp(c_iso, iso.data(), iso.size()) != 0 ||
                    c_iso[20] != '\0')
                    failures.report("epocha_iso_text differs from the calendar", t);
                if (c_read_status != 1 || c_read != t) failures.report("epocha_read_iso_time", t);
                // The C++ forms differ from the C ones only in how they
                // return: checked at the first second of every minute.
                if (second == 0 || sampled) {
                    epocha::fixed_text<20> const cxx_iso = epocha::iso_text(t);
                    if (cxx_iso.length != 20 || cxx_iso.bytes != iso) failures.report("iso_text", t);
                    if (epocha::read_iso_time({iso.data(), iso.size()}) != t)
                        failures.report("read_iso_time", t);
                    checked += 2;
                }
            }
            checked += whole_cxx_interface ? 16 : 7;
        }
    }
    return checked;
}

// Checks the unsigned counts [first, last] as check_counts checks the
// signed ones: 0 starts a minute.
std::uint64_t check_unsigned_counts(std::uint32_t first, std::uint32_t last) {
    std::uint64_t checked = 0;
    auto const step = static_cast<std::uint64_t>(stride);
    for (std::uint64_t start = first - first % 60; start <= last; start += 60) {
        std::uint64_t const from = std::max<std::uint64_t>(start, first);
        std::uint64_t const to = std::min<std::uint64_t>(start + 59, last);
        std::uint64_t const first_taken = from + (step - from % step) % step;
        if (first_taken > to) continue;
        time_fields expected = epocha::testing::chrono_fields(static_cast<std::int64_t>(start));
        for (std::uint64_t t = first_taken; t <= to; t += step) {
            auto const count = static_cast<std::uint32_t>(t);
            expected.second = static_cast<std::uint16_t>(t - start);
            epocha_time_fields const c_fields = epocha_unpack_time_unsigned(count);
            if (std::memcmp(&c_fields, &expected, sizeof c_fields) != 0)
                failures.report("epocha_unpack_time_unsigned differs from the calendar",
                                static_cast<std::int64_t>(t));
            if (epocha_pack_time_unsigned(c_fields) != count)
                failures.report("epocha_pack_time_unsigned", static_cast<std::int64_t>(t));
            if (whole_cxx_interface) {
                time_fields const fields = epocha::unpack_time_unsigned(count);
                if (std::memcmp(&fields, &expected, sizeof fields) != 0)
                    failures.report("unpack_time_unsigned differs from the calendar",
                                    static_cast<std::int64_t>(t));
                if (epocha::pack_time_unsigned(fields) != count)
                    failures.report("pack_time_unsigned", static_cast<std::int64_t>(t));
            }
            checked += whole_cxx_interface ? 4 : 2;
        }
    }
    return checked;
}

// ---- Generated inputs

std::uint64_t generated = 0;

std::uint16_t u16(std::uint32_t v) {
    return static_cast<std::uint16_t>(v);
}

void check_pack(epocha_time_fields const& f) {
    ++generated;
    time_fields const cxx{f.year, f.month, f.day, f.hour, f.minute, f.second};
    std::int32_t const expected = epocha::testing::reference_pack(cxx);
    if (epocha::pack_time(cxx) != expected || epocha_pack_time(f) != expected) {
        failures.report("packing generated fields, year", f.year);
        std::printf("  fields %u-%u-%u %u:%u:%u: %ld and %ld, not %ld\n", unsigned{f.year}, unsigned{f.month},
                    unsigned{f.day}, unsigned{f.hour}, unsigned{f.minute}, unsigned{f.second},
                    static_cast<long>(epocha::pack_time(cxx)), static_cast<long>(epocha_pack_time(f)),
                    static_cast<long>(expected));
    }
}

void generate_records() {
    // Years around the ends of the range and of the 16-bit field, leap
    // years and the years after them.
    const std::uint16_t kYears[] = {0,    1,    3,    4,    1900, 1901, 1968, 1969,  1970,  1971,  1972,
                                    1973, 2000, 2037, 2038, 2039, 2049, 2100, 65532, 65533, 65534, 65535};
    const std::uint16_t kDays[] = {0, 1, 28, 29, 30, 31, 32, 365, 366, 65535};
    std::uint32_t const step = sampled ? 61 : 1;  // a prime
    // Every month, carried into every kind of year.
    for (std::uint32_t month = 0; month < 0x10000; month += step) {
        for (std::uint16_t const year : kYears) {
            for (std::uint16_t const day : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{65535}}) {
                check_pack({year, u16(month), day, 0, 0, 0});
            }
        }
    }
    // Every year with the months 0 to 15 and the days above.
    for (std::uint32_t year = 0; year < 0x10000; year += step) {
        for (std::uint16_t month = 0; month <= 15; ++month) {
            for (std::uint16_t const day : kDays) check_pack({u16(year), month, day, 0, 0, 0});
        }
    }
    // Every day of every month 0 to 14 of each kind of year: the 16-bit
    // day of the year wraps at a different day in each.
    for (std::uint32_t day = 0; day < 0x10000; day += step) {
        for (std::uint16_t month = 0; month <= 14; ++month) {
            for (std::uint16_t const year : kYears) check_pack({year, month, u16(day), 0, 0, 0});
        }
    }
    // Every hour, minute and second: minute * 60 wraps modulo 2^16.
    for (std::uint32_t v = 0; v < 0x10000; v += step) {
        for (std::uint16_t const year : {std::uint16_t{1970}, std::uint16_t{2038}, std::uint16_t{65535}}) {
            check_pack({year, 1, 1, u16(v), 0, 0});
            check_pack({year, 12, 31, 0, u16(v), 0});
            check_pack({year, 2, 29, 0, 0, u16(v)});
            check_pack({year, 13, 0, u16(v), u16(v), u16(v)});
        }
    }
    // And any fields at all.
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same fields on every run
    std::mt19937 random{20261224};
    for (int i = 0; i < (sampled ? 1 << 16 : 1 << 22); ++i) {
        auto const field = [&] { return u16(draw(random)); };
        check_pack({field(), field(), field(), field(), field(), field()});
    }
}

void check_reading(std::string_view s) {
    ++generated;
    std::int32_t const expected = epocha::testing::reference_read(s);
    if (epocha::text_to_long(s) != expected || epocha_text_to_long(s.data(), s.size()) != expected) {
        failures.report("reading a generated text of length", static_cast<std::int64_t>(s.size()));
        std::printf("  text \"%s\"\n", std::string{s}.c_str());
    }
}

void generate_texts() {
    // Every text of up to three bytes, of any byte values.
    std::array<char, 3> bytes{};
    check_reading({});
    for (std::uint32_t n = 0; n < (sampled ? 1U << 16 : 1U << 24); ++n) {
        bytes[0] = static_cast<char>(n & 0xFF);
        bytes[1] = static_cast<char>(n >> 8 & 0xFF);
        bytes[2] = static_cast<char>(n >> 16);
        if (n < 0x100) check_reading({bytes.data(), 1});
        if (n < 0x10000) check_reading({bytes.data(), 2});
        if (!sampled) check_reading({bytes.data(), 3});
    }
    // Numbers around every limit, and every one of these with the prefixes
    // and suffixes below.
    const std::string_view kNumbers[] = {
        "0",          "1",          "9",          "10",         "99999",       "100000",
        "999999999",  "1000000000", "2147483647", "2147483648", "2147483649",  "2147483650",
        "2999999999", "4294967295", "4294967296", "9999999999", "10000000000", "21474836470",
        "$0",         "$1",         "$f",         "$F",         "$7FFFFFFF",   "$80000000",
        "$ffffffff",  "$FFFFFFFF",  "$100000000", "$0FFFFFFFF", "$1A",         "$g",
        "$",          "",           "12a",        "1 2",        "0x10",        "\x80",
        "1\t",        "\t1",        "+",          "-",          "+-1",         "--1",
        "$-1",        "1$",         "$$1",        "1e5",
        "\3771",  // the byte 0xFF before a digit
        "1\xff",
    };
    const std::string_view kPrefixes[] = {"",   " ", "   ",         "-",    "+", " -",
                                          " +", "0", "00000000000", "-000", "\t"};
    const std::string_view kSuffixes[] = {"", " ", "0", std::string_view{"\0", 1}, "x"};
    for (std::string_view const number : kNumbers) {
        for (std::string_view const prefix : kPrefixes) {
            for (std::string_view const suffix : kSuffixes) {
                std::string text{prefix};
                text += number;
                text += suffix;
                check_reading(text);
            }
        }
    }
    // Decimal and hexadecimal texts of every length with leading zeros.
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same texts on every run
    std::mt19937 random{7};
    for (int i = 0; i < (sampled ? 1 << 14 : 1 << 20); ++i) {
        std::uint32_t const v = draw(random) >> (draw(random) & 31);
        char text[40];
        int const zeros = static_cast<int>(draw(random) % 12);
        char const* const sign = i % 3 == 0 ? "-" : i % 3 == 1 ? "+" : "";
        if (i % 2 == 0) {
            static_cast<void>(
                std::snprintf(text, sizeof text, "%s%0*lu", sign, zeros + 1, static_cast<unsigned long>(v)));
        } else {
            static_cast<void>(
                std::snprintf(text, sizeof text, "%s$%0*lX", sign, zeros + 1, static_cast<unsigned long>(v)));
        }
        check_reading(text);
    }
}

void check_number_text(std::int32_t n, std::int16_t width) {
    ++generated;
    std::string const decimal = std::to_string(n);
    std::string expected = decimal.substr(0, 10);
    std::size_t const places = static_cast<std::size_t>(std::clamp<int>(width, 0, 10));
    if (expected.size() < places) expected.insert(0, places - expected.size(), ' ');
    char text[11];
    std::size_t const length = epocha_number_text(n, width, text);
    if (epocha::number_text(n, width).view() != expected || std::string_view{text, length} != expected ||
        text[length] != '\0') {
        failures.report("number_text, width", width);
        std::printf("  number %ld\n", static_cast<long>(n));
    }
}

void generate_number_widths() {
    // Numbers of every length from one to eleven characters, both signs,
    // in every width.
    const std::int32_t kNumbers[] = {
        0,          1,          -1,         9,          -9,          10,
        99,         -99,        100,        12345,      -12345,      999999999,
        -99999999,  1000000000, -999999999, 2147483647, -2147483647, -2147483647 - 1,
        1234567890, -123456789};
    for (std::int32_t const n : kNumbers) {
        for (std::int32_t width = std::numeric_limits<std::int16_t>::min();
             width <= std::numeric_limits<std::int16_t>::max(); width += sampled ? 7 : 1) {
            check_number_text(n, static_cast<std::int16_t>(width));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    epocha::testing::sweep how;
    if (!epocha::testing::read_sweep_arguments(argc, argv, how, "--sampled", sampled)) return 2;
    if (sampled) {
        stride = 4099;  // a prime: every remainder of a day, hour and minute comes up
        whole_cxx_interface = true;
    }
    std::printf("arithmetic path %d\n", EPOCHA_PATH);
    int const status = epocha::testing::check_every_count(failures, check_counts, how);
    std::printf("the same bits as unsigned counts:\n");
    int const unsigned_status = epocha::testing::check_every_count(
        failures,
        [](std::int32_t first, std::int32_t last) {
            return check_unsigned_counts(static_cast<std::uint32_t>(first) ^ 0x80000000U,
                                         static_cast<std::uint32_t>(last) ^ 0x80000000U);
        },
        how);
    generate_records();
    generate_texts();
    generate_number_widths();
    std::printf("%llu generated values checked, %d failures in all\n",
                static_cast<unsigned long long>(generated), failures.count());
    return status == 0 && unsigned_status == 0 && failures.count() == 0 ? 0 : 1;
}
