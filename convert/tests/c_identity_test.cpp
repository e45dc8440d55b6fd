// SPDX-License-Identifier: MIT
// The C library, built by the C compiler, against the C++ library: the same
// results, byte for byte, for
//  - every one of the 2^32 counts: unpacking, packing back, the date text,
//    decimal and two-digit text (the sample reads the decimal text back
//    too);
//  - generated records that reach every wrap of packing's 16-bit day of the
//    year and minute * 60, every month carried into the year, and the
//    32-bit sum;
//  - generated texts: every text of up to three bytes of any value, and
//    numbers around every limit in decimal and hexadecimal with signs,
//    spaces and leading zeros;
//  - every width of number_text for numbers of every length.
// With --sampled, every 4099th count and the texts of up to two bytes, for
// slow machines and emulators; --slice=k/n checks the k-th of n parts of the
// counts.
#include <epocha/unix_time.h>
#include <epocha/unix_time.hpp>

#include "every_count.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using epocha::testing::draw;
using epocha::testing::failure_log;

failure_log failures;
std::int64_t stride = 1;
bool sampled = false;

bool same_fields(epocha_time_fields const& c, epocha::time_fields const& cxx) {
    return c.year == cxx.year && c.month == cxx.month && c.day == cxx.day && c.hour == cxx.hour &&
           c.minute == cxx.minute && c.second == cxx.second;
}

// A C text of `length` bytes and its NUL against the C++ text.
template <std::size_t Capacity>
bool same_text(char const* c, std::size_t length, epocha::fixed_text<Capacity> const& cxx) {
    return length == cxx.length && c[length] == '\0' && std::memcmp(c, cxx.bytes.data(), length) == 0;
}

std::uint64_t check_counts(std::int32_t first, std::int32_t last) {
    std::uint64_t checked = 0;
    for (std::int64_t count = first; count <= last; count += stride) {
        auto const t = static_cast<std::int32_t>(count);
        epocha_time_fields const fields = epocha_unpack_time(t);
        if (!same_fields(fields, epocha::unpack_time(t))) failures.report("unpack_time", t);
        if (epocha_pack_time(fields) != t) failures.report("pack_time of unpack_time", t);

        char text[25];
        std::size_t length = epocha_format_time(t, text);
        if (!same_text(text, length, epocha::format_time(t))) failures.report("format_time", t);

        length = epocha_decimal_text(t, text);
        if (!same_text(text, length, epocha::decimal_text(t))) failures.report("decimal_text", t);
        if (sampled && epocha_text_to_long(text, length) != t)
            failures.report("text_to_long of decimal_text", t);

        length = epocha_two_digit_text(t, text);
        if (!same_text(text, length, epocha::two_digit_text(t))) failures.report("two_digit_text", t);
        checked += 5;
    }
    return checked;
}

// ---- Generated sets

std::uint64_t generated = 0;

void check_pack(epocha_time_fields const& f) {
    ++generated;
    epocha::time_fields const cxx{f.year, f.month, f.day, f.hour, f.minute, f.second};
    if (epocha_pack_time(f) != epocha::pack_time(cxx)) {
        failures.report("pack_time of generated fields, year", f.year);
        std::printf("  fields %u-%u-%u %u:%u:%u\n", unsigned{f.year}, unsigned{f.month}, unsigned{f.day},
                    unsigned{f.hour}, unsigned{f.minute}, unsigned{f.second});
    }
}

void check_reading(std::string_view s) {
    ++generated;
    if (epocha_text_to_long(s.data(), s.size()) != epocha::text_to_long(s)) {
        failures.report("text_to_long of a generated text of length", static_cast<std::int64_t>(s.size()));
        std::printf("  text \"%s\"\n", std::string{s}.c_str());
    }
}

void check_number_text(std::int32_t n, std::int16_t width) {
    ++generated;
    char text[11];
    std::size_t const length = epocha_number_text(n, width, text);
    if (!same_text(text, length, epocha::number_text(n, width))) {
        failures.report("number_text, width", width);
        std::printf("  number %ld\n", static_cast<long>(n));
    }
}

constexpr std::uint32_t every_16_bits = 0x10000;

std::uint16_t u16(std::uint32_t v) {
    return static_cast<std::uint16_t>(v);
}

void generate_records() {
    // Years around the ends of the range and of the 16-bit field, leap
    // years and the years after them.
    const std::uint16_t kYears[] = {0,    1,    3,    4,    1900, 1901, 1968, 1969,  1970,  1971,  1972,
                                    1973, 2000, 2037, 2038, 2039, 2049, 2100, 65532, 65533, 65534, 65535};
    const std::uint16_t kDays[] = {0, 1, 28, 29, 30, 31, 32, 365, 366, 65535};
    // Every month, carried into every kind of year.
    for (std::uint32_t month = 0; month < every_16_bits; ++month) {
        for (std::uint16_t const year : kYears) {
            for (std::uint16_t const day : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{65535}}) {
                check_pack({year, u16(month), day, 0, 0, 0});
            }
        }
    }
    // Every year with the months 0 to 15 and the days above.
    for (std::uint32_t year = 0; year < every_16_bits; ++year) {
        for (std::uint16_t month = 0; month <= 15; ++month) {
            for (std::uint16_t const day : kDays) check_pack({u16(year), month, day, 0, 0, 0});
        }
    }
    // Every day of every month 0 to 14 of each kind of year: the 16-bit
    // day of the year wraps at a different day in each.
    for (std::uint32_t day = 0; day < every_16_bits; ++day) {
        for (std::uint16_t month = 0; month <= 14; ++month) {
            for (std::uint16_t const year : kYears) check_pack({year, month, u16(day), 0, 0, 0});
        }
    }
    // Every hour, minute and second: minute * 60 wraps modulo 2^16.
    for (std::uint32_t v = 0; v < every_16_bits; ++v) {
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
    for (int i = 0; i < (1 << 22); ++i) {
        auto const field = [&] { return u16(draw(random)); };
        check_pack({field(), field(), field(), field(), field(), field()});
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
    for (int i = 0; i < (1 << 20); ++i) {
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

void generate_number_widths() {
    // Numbers of every length from one to eleven characters, both signs.
    const std::int32_t kNumbers[] = {
        0,          1,          -1,         9,          -9,          10,
        99,         -99,        100,        12345,      -12345,      999999999,
        -99999999,  1000000000, -999999999, 2147483647, -2147483647, -2147483647 - 1,
        1234567890, -123456789};
    for (std::int32_t const n : kNumbers) {
        for (std::int32_t width = std::numeric_limits<std::int16_t>::min();
             width <= std::numeric_limits<std::int16_t>::max(); ++width) {
            check_number_text(n, static_cast<std::int16_t>(width));
        }
    }
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same numbers on every run
    std::mt19937 random{42};
    for (int i = 0; i < (1 << 22); ++i) {
        auto const n = static_cast<std::int32_t>(draw(random) >> (draw(random) & 31)) * (i % 2 == 0 ? 1 : -1);
        check_number_text(n, static_cast<std::int16_t>(static_cast<std::int32_t>(draw(random) % 40) - 12));
    }
}

}  // namespace

int main(int argc, char** argv) {
    epocha::testing::sweep how;
    if (!epocha::testing::read_sweep_arguments(argc, argv, how, "--sampled", sampled)) return 2;
    if (sampled) stride = 4099;  // a prime: every remainder of a day, hour and minute comes up
    int const status = epocha::testing::check_every_count(failures, check_counts, how);
    generate_records();
    generate_texts();
    generate_number_widths();
    std::printf("%llu generated values checked, %d failures in all\n",
                static_cast<unsigned long long>(generated), failures.count());
    return status == 0 && failures.count() == 0 ? 0 : 1;
}
