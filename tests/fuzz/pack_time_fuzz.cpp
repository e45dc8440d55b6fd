// SPDX-License-Identifier: MIT
// pack_time on arbitrary fields: no undefined behaviour and no table read
// outside its entries (the sanitizers watch), the same count every time,
// seconds and hours that add straight into the count, months that carry
// into the year, and real dates that unpack back to themselves.
#include "fuzz_check.hpp"

#include <epocha/unix_time.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A real date by <chrono>'s calendar, not the library's.
bool is_real_date_inside_the_range(epocha::time_fields const& f) {
    if (f.year <= 1901 || f.year >= 2038) return false;  // whole years only
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
    // <chrono> keeps a month and a day in a byte: larger values wrap there.
    if (f.month > 12 || f.day > 31) return false;
    using namespace std::chrono;
    return year_month_day{year{f.year}, month{f.month}, day{f.day}}.ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::uint16_t values[6] = {};
    std::memcpy(values, data, size < sizeof values ? size : sizeof values);
    epocha::time_fields const f{values[0], values[1], values[2], values[3], values[4], values[5]};

    auto const t = static_cast<std::uint32_t>(epocha::pack_time(f));
    fuzz_check(static_cast<std::uint32_t>(epocha::pack_time(f)) == t, "same count every time");

    if (f.second < 0xFFFF) {
        epocha::time_fields later = f;
        ++later.second;
        fuzz_check(static_cast<std::uint32_t>(epocha::pack_time(later)) == t + 1U,
                   "a second more is one more");
    }
    if (f.hour < 0xFFFF) {
        epocha::time_fields later = f;
        ++later.hour;
        fuzz_check(static_cast<std::uint32_t>(epocha::pack_time(later)) == t + 3600U,
                   "an hour more is 3600 more");
    }
    // Month m + 12 is month m of the next year. Where one side is January
    // and the other month 13, month 13 adds a year's days to the 16-bit day
    // of the year, so the day must be real and leave room for them.
    bool const through_month_13 = f.month == 1 || f.month == 13;
    if (f.month >= 1 && f.month <= 0xFFFF - 12 && f.year < 0xFFFF &&
        (!through_month_13 || (f.day >= 1 && f.day < 0xFFFF - 366))) {
        epocha::time_fields a_year_on = f;
        a_year_on.month = static_cast<std::uint16_t>(f.month + 12);
        epocha::time_fields next_year = f;
        ++next_year.year;
        fuzz_check(epocha::pack_time(a_year_on) == epocha::pack_time(next_year),
                   "month m + 12 is month m of the next year");
    }
    if (is_real_date_inside_the_range(f)) {
        fuzz_check(epocha::unpack_time(static_cast<std::int32_t>(t)) == f, "a real date unpacks to itself");
    }
    return 0;
}
