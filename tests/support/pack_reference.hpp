// SPDX-License-Identifier: MIT
// The library's rules for packing fields of any value and for reading
// number text, written out plainly, with none of its arithmetic: month
// lengths summed in a loop, 64-bit counts reduced modulo 2^32 at the end,
// digits gathered in 64 bits. The checks over generated inputs compare
// every arithmetic path with these.
#ifndef TESTS_SUPPORT_PACK_REFERENCE_HPP
#define TESTS_SUPPORT_PACK_REFERENCE_HPP

#include <epocha/unix_time.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace epocha::testing {

inline std::int64_t floor_divide(std::int64_t a, std::int64_t b) {
    std::int64_t const q = a / b;
    return q * b > a ? q - 1 : q;
}

// The count of the fields modulo 2^32. A month of 0 is December of the year
// before and a month above 13 carries into the years after; months 1 to 13
// add the lengths of the months before them (13: the whole year), with
// February 29 in every fourth year. The day of the year, day - 1 and those
// days, is taken modulo 2^16, and so is minute * 60; the years add 365
// days each and a leap day for each February 29 between January 1, 1970
// and January 1 of the year.
inline std::int32_t reference_pack(time_fields const& f) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t year = f.year;
    std::int64_t month = f.month;
    if (month == 0) {
        year -= 1;
        month = 12;
    } else if (month > 13) {
        year += (month - 1) / 12;
        month = (month - 1) % 12 + 1;
    }
    bool const leap = year - floor_divide(year, 4) * 4 == 0;
    std::int64_t before = 0;
    for (std::int64_t m = 1; m < month; ++m) before += lengths[m - 1] + (m == 2 && leap ? 1 : 0);
    std::int64_t const day_of_year = (f.day - 1 + before) & 0xFFFF;
    std::int64_t const y = year - 1970;
    std::int64_t const days_of_years = 365 * y + floor_divide(y + 1, 4);
    std::int64_t const t = (days_of_years + day_of_year) * 86400 + std::int64_t{f.hour} * 3600 +
                           ((std::int64_t{f.minute} * 60) & 0xFFFF) + f.second;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(t)));
}

// The unsigned count of the fields modulo 2^32: as reference_pack, but a
// day fewer for a date after February 2100, the month carried into the
// year, where the four-year rule has a February 29 that the Gregorian
// calendar lacks.
inline std::uint32_t reference_pack_unsigned(time_fields const& f) {
    std::int64_t year = f.year;
    std::int64_t month = f.month;
    if (month == 0) {
        year -= 1;
        month = 12;
    } else if (month > 13) {
        year += (month - 1) / 12;
        month = (month - 1) % 12 + 1;
    }
    bool const after_february_2100 = year > 2100 || (year == 2100 && month > 2);
    return static_cast<std::uint32_t>(reference_pack(f)) - (after_february_2100 ? 86400U : 0U);
}

// Number text: spaces, an optional sign, then decimal digits or "$" and
// hexadecimal digits to the end; decimal within the signed 32-bit range
// after the sign, hexadecimal of at most 8 significant digits taken as a
// 32-bit pattern and then negated by "-". Anything else reads as 0.
inline std::int32_t reference_read(std::string_view s) {
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    bool const hexadecimal = i < s.size() && s[i] == '$';
    if (hexadecimal) ++i;
    std::string_view digits = s.substr(i);
    if (digits.empty()) return 0;
    std::string_view const allowed = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.find_first_not_of(allowed) != std::string_view::npos) return 0;
    std::size_t const first_significant = digits.find_first_not_of('0');
    digits =
        first_significant == std::string_view::npos ? std::string_view{} : digits.substr(first_significant);
    if (digits.size() > (hexadecimal ? 8U : 10U)) return 0;
    std::uint64_t value = 0;
    for (char const c : digits) {
        unsigned const d =
            c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
        value = value * (hexadecimal ? 16U : 10U) + d;
    }
    if (!hexadecimal && value > 2147483647U + (negative ? 1U : 0U)) return 0;
    if (negative) value = (std::uint64_t{1} << 32) - value;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace epocha::testing

#endif  // TESTS_SUPPORT_PACK_REFERENCE_HPP
