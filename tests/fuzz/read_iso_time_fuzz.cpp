// SPDX-License-Identifier: MIT
// read_iso_time against a reading of the same grammar of its own, whose
// calendar is <chrono>'s: both must accept the same texts (only those whose
// time, the offset taken away, lies in the years 0000 to 9999), the C and
// the C++ interface must agree, and what is accepted must write back,
// through iso_text of the count moved by its offset, to the date and time
// written.
#include "fuzz_check.hpp"

#include <epocha/unix_time.h>
#include <epocha/unix_time.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool digits_at(std::string_view s, std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    }
    return true;
}

int value_at(std::string_view s, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (s[i] - '0');
    return value;
}

// The offset from UTC in seconds of a text that the grammar takes, or none
// where it takes the text not.
std::optional<int> reference_offset(std::string_view s) {
    if (s.size() < 20 || !digits_at(s, 0, 4) || s[4] != '-' || !digits_at(s, 5, 2) || s[7] != '-' ||
        !digits_at(s, 8, 2) || (s[10] != 'T' && s[10] != 't' && s[10] != ' ') || !digits_at(s, 11, 2) ||
        s[13] != ':' || !digits_at(s, 14, 2) || s[16] != ':' || !digits_at(s, 17, 2))
        return std::nullopt;
    using namespace std::chrono;
    year_month_day const date{year{value_at(s, 0, 4)}, month{static_cast<unsigned>(value_at(s, 5, 2))},
                              day{static_cast<unsigned>(value_at(s, 8, 2))}};
    if (!date.ok() || value_at(s, 11, 2) > 23 || value_at(s, 14, 2) > 59 || value_at(s, 17, 2) > 60)
        return std::nullopt;
    std::size_t at = 19;
    if (at < s.size() && s[at] == '.') {
        std::size_t const first = ++at;
        while (digits_at(s, at, 1)) ++at;
        if (at == first) return std::nullopt;
    }
    std::string_view const zone = s.substr(at);
    if (zone == "Z" || zone == "z") return 0;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !digits_at(zone, 1, 2) || zone[3] != ':' ||
        !digits_at(zone, 4, 2) || value_at(zone, 1, 2) > 23 || value_at(zone, 4, 2) > 59)
        return std::nullopt;
    int const minutes = value_at(zone, 1, 2) * 60 + value_at(zone, 4, 2);
    return zone[0] == '-' ? -minutes * 60 : minutes * 60;
}

// The count of a text that the grammar takes, by <chrono>'s calendar.
std::int64_t reference_count(std::string_view s, int offset) {
    using namespace std::chrono;
    year_month_day const date{year{value_at(s, 0, 4)}, month{static_cast<unsigned>(value_at(s, 5, 2))},
                              day{static_cast<unsigned>(value_at(s, 8, 2))}};
    return std::int64_t{sys_days{date}.time_since_epoch().count()} * 86400 +
           std::int64_t{value_at(s, 11, 2)} * 3600 + std::int64_t{value_at(s, 14, 2)} * 60 +
           value_at(s, 17, 2) - offset;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const text{reinterpret_cast<char const*>(data), size};
    std::optional<std::int64_t> const read = epocha::read_iso_time(text);
    std::int64_t c_read = 7;
    int const c_status = epocha_read_iso_time(text.data(), text.size(), &c_read);
    std::optional<int> offset = reference_offset(text);
    // 0000-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
    if (offset &&
        (reference_count(text, *offset) < -62167219200 || reference_count(text, *offset) > 253402300799))
        offset = std::nullopt;
    fuzz_check(read.has_value() == offset.has_value(), "read_iso_time takes what the grammar takes");
    fuzz_check(!read || *read == reference_count(text, *offset), "the count is the calendar's");
    fuzz_check(c_status == (read ? 1 : 0) && c_read == read.value_or(7), "both interfaces read alike");
    if (!read) return 0;

    // The local time written is the count moved by the offset; second 60
    // is the next minute's second 0, so its second before is :59.
    std::string expected{text.substr(0, 19)};
    expected[10] = 'T';
    expected += 'Z';
    std::int64_t local = *read + *offset;
    if (expected[17] == '6') {
        expected[17] = '5';
        expected[18] = '9';
        local -= 1;
    }
    fuzz_check(epocha::iso_text(local).view() == expected, "the count writes back to the date and time read");
    return 0;
}
