// SPDX-License-Identifier: MIT
// Checks every one of the 2^32 signed 32-bit counts:
//  - unpack_time(t) equals the fields of t by the C++20 calendar;
//  - pack_time(unpack_time(t)) == t;
//  - format_time(t) equals the calendar's date text of t.
// The calendar is asked for the fields of each minute and for the text of
// each day; the text of a minute is its day's with the hour and minute put
// in, and the fields and text of each second are the minute's with the
// second put in (there are no leap seconds). The range is split over one
// thread per processor that the process may run on, or checked on one
// where there are no threads (WASI).
#include <epocha/unix_time.hpp>

#include "chrono_reference.hpp"
#include "every_count.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

using epocha::time_fields;

constexpr std::int64_t first_count = std::numeric_limits<std::int32_t>::min();
// The start of the minute that holds first_count; every minute starts a
// multiple of 60 seconds after it.
constexpr std::int64_t first_minute_start = first_count - 52;  // -2147483700, a multiple of 60
// Where the two digits of the hour, minute and second stand in the date text.
constexpr std::size_t hour_position = 11;
constexpr std::size_t minute_position = 14;
constexpr std::size_t second_position = 17;

static_assert(sizeof(time_fields) == 12);
static_assert(first_minute_start % 60 == 0 && first_minute_start <= first_count &&
              first_minute_start + 60 > first_count);

using date_text = std::array<char, 24>;

void put_two_digits(date_text& text, std::size_t at, unsigned n) {
    text[at] = static_cast<char>('0' + n / 10);
    text[at + 1] = static_cast<char>('0' + n % 10);
}

epocha::testing::failure_log failures;

// Checks the counts [first, last], minute by minute, and returns how many
// it checked.
std::uint64_t check_counts(std::int32_t first, std::int32_t last) {
    std::uint64_t checked = 0;
    date_text text{};
    bool have_text = false;
    for (std::int64_t start = first_minute_start + (first - first_minute_start) / 60 * 60; start <= last;
         start += 60) {
        time_fields expected = epocha::testing::chrono_fields(start);
        if (expected.second != 0) failures.report("reference minute", start);
        if (!have_text || (expected.hour == 0 && expected.minute == 0)) {
            std::string const day_text = epocha::testing::chrono_text(start);
            if (day_text.size() != text.size()) failures.report("reference text", start);
            day_text.copy(text.data(), text.size());
            have_text = true;
        }
        put_two_digits(text, hour_position, expected.hour);
        put_two_digits(text, minute_position, expected.minute);

        std::int64_t const from = std::max<std::int64_t>(start, first);
        std::int64_t const to = std::min<std::int64_t>(start + 59, last);
        auto second = static_cast<std::uint16_t>(from - start);
        auto tens = static_cast<char>('0' + second / 10);
        auto ones = static_cast<char>('0' + second % 10);
        for (std::int64_t t = from; t <= to; ++t, ++second) {
            auto const count = static_cast<std::int32_t>(t);
            expected.second = second;
            text[second_position] = tens;
            text[second_position + 1] = ones;
            if (++ones > '9') {
                ones = '0';
                ++tens;
            }

            // Comparisons of constant lengths, which compilers do in place;
            // time_fields is six 16-bit fields without padding.
            time_fields const fields = epocha::unpack_time(count);
            if (std::memcmp(&fields, &expected, sizeof fields) != 0) {
                failures.report("unpack_time differs from the calendar", t);
            }
            if (epocha::pack_time(fields) != count) failures.report("round trip", t);
            if (std::memcmp(epocha::format_time(count).bytes.data(), text.data(), text.size()) != 0) {
                failures.report("format_time differs from the calendar's text", t);
            }
        }
        checked += static_cast<std::uint64_t>(to - from + 1);
    }
    return checked;
}

}  // namespace

int main() {
    return epocha::testing::check_every_count(failures, check_counts);
}
