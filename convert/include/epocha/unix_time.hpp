// SPDX-License-Identifier: MIT
// Conversion between signed 32-bit Unix time and calendar fields.
//
// Unix time is a count of seconds since 1970-01-01 00:00:00. No time zone,
// daylight saving or leap second enters anywhere. Calendar fields are the
// year, month, day, hour, minute and second of that count.
//
//   epocha::time_fields f = epocha::unpack_time(1234567890);
//   // f == {2009, 2, 13, 23, 31, 30}
//   epocha::format_time(1234567890).view();   // "Fri Feb 13 23:31:30 2009"
//   epocha::pack_time(f);                     // 1234567890
//
// Every signed 32-bit count unpacks to its true date, from
// -2147483648 (1901-12-13 20:45:52) to 2147483647 (2038-01-19 03:14:07), and
// packs back to itself. Over that range the leap rule "every fourth year,
// starting with 1972" is exact: the only century year inside it, 2000, is a
// leap year.
//
// Nothing fails and nothing reports an error: unreadable number text reads
// as 0, and packing takes fields outside their calendar ranges as written
// (hour 24 is midnight of the next day, month 13 January of the next year).
//
// Every operation is constexpr, so results can be pinned at compile time:
//
//   static_assert(epocha::pack_time({2009, 2, 13, 23, 31, 30}) == 1234567890);
//   static_assert(epocha::format_time(0).view() == "Thu Jan  1 00:00:00 1970");
//
// The library is headers only and needs C++20: this one, and the core in
// core/ that the C interface <epocha/unix_time.h> shares, written once in
// the common subset of C99 and C++20. Every operation here is a thin layer
// over it. It owns no state: every table is read-only and every operation
// works on its arguments and locals only, so any number of threads may
// convert at once.
//
// It suits a microcontroller as it is: no operation divides (a processor
// without a divide instruction, such as a Cortex-M0, calls no division
// helper), allocates, throws or needs the C++ runtime, and every table is
// a constant, in read-only memory (flash, on a microcontroller with one
// address space).
#ifndef EPOCHA_UNIX_TIME_HPP
#define EPOCHA_UNIX_TIME_HPP

#include <epocha/core/definitions.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace epocha {

// Calendar fields. After unpack_time every field is inside the range given;
// pack_time accepts any value and lets it carry (see pack_time).
struct time_fields {
    std::uint16_t year;    // [1901, 2038] after unpack_time, [1970, 2106] and [0, 9999] after the others
    std::uint16_t month;   // [1, 12], January = 1
    std::uint16_t day;     // [1, 31]
    std::uint16_t hour;    // [0, 23]
    std::uint16_t minute;  // [0, 59]
    std::uint16_t second;  // [0, 59]

    friend constexpr bool operator==(time_fields const&, time_fields const&) = default;
};

}  // namespace epocha

// The core works on this record itself.
#define EPOCHA_CORE_FIELDS ::epocha::time_fields
#include <epocha/core/calendar.h>
#include <epocha/core/text.h>

namespace epocha {

inline constexpr std::int32_t seconds_per_minute = EPOCHA_SECONDS_PER_MINUTE;
inline constexpr std::int32_t seconds_per_hour = EPOCHA_SECONDS_PER_HOUR;
inline constexpr std::int32_t seconds_per_day = EPOCHA_SECONDS_PER_DAY;
inline constexpr std::int32_t seconds_per_year = EPOCHA_SECONDS_PER_YEAR;  // 365 days
inline constexpr std::uint16_t base_year = EPOCHA_BASE_YEAR;               // year of count 0

// Days in each month, January first, of a common year. February of a leap
// year has one day more; the operations add it themselves, the table always
// reads 28.
inline constexpr std::array<std::uint8_t, 12> month_days{EPOCHA_MONTH_DAYS_LIST};

namespace detail {
// Views of the core's table of names, which the date text takes.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> views_of(char const (&names)[Count][4]) noexcept {
    std::array<std::string_view, Count> views{};
    for (std::size_t k = 0; k < Count; ++k) views[k] = std::string_view{names[k], 3};
    return views;
}
}  // namespace detail

inline constexpr std::array<std::string_view, 12> month_names = detail::views_of(core::month_names);

// Entry k names the weekday of every day whose number, counted from 0 at
// 1970-01-01 (a Thursday), leaves the non-negative remainder k modulo 7.
inline constexpr std::array<std::string_view, 7> day_names = detail::views_of(core::day_names);

// Year y counted from base_year (y = year - 1970, negative before 1970) is a
// leap year when y + 2 is divisible by 4.
[[nodiscard]] constexpr bool is_leap_year(std::int32_t years_since_base) noexcept {
    // 1970 - 2 is a multiple of 4, and so is 2^32: the wrapped unsigned
    // value has the same remainder as the floored one.
    return core::is_fourth_year(static_cast<std::uint32_t>(years_since_base) + 2U) != 0;
}

// The fields of Unix time t, with no division: the same steps for every
// count, negative ones included (on an 8-bit processor a few short loops
// stand in for products).
[[nodiscard]] constexpr time_fields unpack_time(std::int32_t t) noexcept {
    time_fields f;
    core::unpack(t, &f);
    return f;
}

// The Unix time of the given fields, the inverse of unpack_time for every
// signed 32-bit count.
//
// Fields are not validated; values outside their calendar ranges carry over:
// second 60 is the next minute, hour 25 on December 31 is 01:00 on January 1,
// day 32 of January is February 1, month 13 is January of the next year,
// month 0 December of the year before and month 14 February of the next year.
//
// Widths are part of the contract, so results far outside the calendar are
// reproducible: the day of the year (day - 1 plus the days of the months
// before) and minute * 60 are formed modulo 2^16, and everything summed into
// the count wraps modulo 2^32, so a date after 2038-01-19 03:14:07 packs into
// a negative count (2049-01-01 gives -1801895296).
[[nodiscard]] constexpr std::int32_t pack_time(time_fields fields) noexcept {
    return core::pack(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
}

// ---- Past 2038
//
// An unsigned 32-bit count runs from 1970-01-01 00:00:00 to 2106-02-07
// 06:28:15, and a 64-bit one here through the years 0000 to 9999 (those
// that ISO 8601 and RFC 3339 write in four digits), in the proleptic
// Gregorian calendar. From 2100 on the century rule counts: 2100 has no
// February 29.

// The fields of unsigned Unix time t, as cheap as unpack_time.
[[nodiscard]] constexpr time_fields unpack_time_unsigned(std::uint32_t t) noexcept {
    time_fields f;
    core::unpack_unsigned(t, &f);
    return f;
}

// The unsigned Unix time of the fields modulo 2^32, the inverse of
// unpack_time_unsigned for every unsigned count. Fields carry and wrap as
// in pack_time; for a date before 2100-03-01 the bits are pack_time's.
[[nodiscard]] constexpr std::uint32_t pack_time_unsigned(time_fields fields) noexcept {
    return core::pack_unsigned(fields.year, fields.month, fields.day, fields.hour, fields.minute,
                               fields.second);
}

// The first and the last 64-bit count that unpack_time64 takes:
// 0000-01-01 00:00:00 and 9999-12-31 23:59:59.
inline constexpr std::int64_t first_time64 = EPOCHA_FIRST_TIME64;
inline constexpr std::int64_t last_time64 = EPOCHA_LAST_TIME64;

// The fields of 64-bit Unix time t, or none outside [first_time64,
// last_time64].
[[nodiscard]] constexpr std::optional<time_fields> unpack_time64(std::int64_t t) noexcept {
    time_fields f{};
    if (core::unpack64(t, &f) == 0) return std::nullopt;
    return f;
}

// The 64-bit Unix time of the fields, exact for every value of every field,
// carried as timegm carries them: second 60 is the next minute, day 0 the
// last day of the month before, month 0 December of the year before, month
// 14 February of the next year. It never fails: six 16-bit fields always
// fit.
[[nodiscard]] constexpr std::int64_t pack_time64(time_fields fields) noexcept {
    return core::pack64(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
}

// A 32-bit counter read through a window of 2^32 seconds that opens at
// `start`: the fields of the one time T with start <= T < start + 2^32 and
// T = count modulo 2^32, or none where T lies outside the years 0000 to
// 9999. Start -2^31 reads the count as signed, start 0 as unsigned.
//   unpack_time_since(0xFFFFFFFF, -2147483648) // 1969-12-31 23:59:59
//   unpack_time_since(0xFFFFFFFF, 0)           // 2106-02-07 06:28:15
[[nodiscard]] constexpr std::optional<time_fields> unpack_time_since(std::uint32_t count,
                                                                     std::int64_t start) noexcept {
    time_fields f{};
    if (core::unpack_since(count, start, &f) == 0) return std::nullopt;
    return f;
}

// The 64-bit count of the build time from the texts of __DATE__ ("Dec 24
// 2026", a day below 10 after a space: "Dec  4 2026") and __TIME__
// ("15:04:05"), or none where either is not such a text of a real date and
// time. The macros give the build machine's local time; GCC and clang give
// UTC where SOURCE_DATE_EPOCH is set.
//   constexpr auto built = epocha::read_compile_time(__DATE__, __TIME__);
[[nodiscard]] constexpr std::optional<std::int64_t> read_compile_time(std::string_view date,
                                                                      std::string_view time) noexcept {
    std::int64_t t = 0;
    if (core::read_compile_time(date.data(), date.size(), time.data(), time.size(), &t) == 0)
        return std::nullopt;
    return t;
}

// A text of at most Capacity bytes held by value; nothing is allocated.
// bytes[0, length) hold the text; the bytes after it are left as they are
// (all of them are set in a constant expression).
template <std::size_t Capacity>
struct fixed_text {
    static_assert(Capacity <= 255, "texts hold at most 255 bytes");

    std::array<char, Capacity> bytes;
    std::uint8_t length = 0;

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {bytes.data(), length}; }

    // Appends as much of s as still fits.
    constexpr void append(std::string_view s) noexcept {
        // A plain loop: the pieces are a few bytes long, and a call to
        // memmove would cost more than the copy.
        std::size_t const n = s.size() < Capacity - length ? s.size() : Capacity - length;
        for (std::size_t i = 0; i < n; ++i) bytes[length + i] = s[i];
        length = static_cast<std::uint8_t>(length + n);
    }
};

namespace detail {
// A text for an operation to write: its bytes are set in a constant
// expression, which must read no byte that was never set, and left for
// the operation to write at run time, so that no store is spent on them.
template <std::size_t Capacity>
constexpr void clear_in_constant_expression(fixed_text<Capacity>& text) noexcept {
    if (std::is_constant_evaluated()) text.bytes.fill('\0');
}
}  // namespace detail

// The date text of t in 24 characters: weekday, month, day of the month
// right-aligned in two places, hh:mm:ss, year in four places.
//   format_time(0)  == "Thu Jan  1 00:00:00 1970"
//   format_time(-1) == "Wed Dec 31 23:59:59 1969"
[[nodiscard]] constexpr fixed_text<24> format_time(std::int32_t t) noexcept {
    fixed_text<24> text;
    detail::clear_in_constant_expression(text);
    core::format_time(t, text.bytes.data());
    text.length = 24;
    return text;
}

// n in signed decimal, in full: "-2147483648" is the longest, 11 characters.
[[nodiscard]] constexpr fixed_text<11> decimal_text(std::int32_t n) noexcept {
    fixed_text<11> text;
    detail::clear_in_constant_expression(text);
    text.length = static_cast<std::uint8_t>(core::write_decimal(n, text.bytes.data()));
    return text;
}

// n in decimal right-aligned in `width` places (at most 10), padded with
// spaces. A longer number takes the room it needs but is cut to its first
// 10 characters: number_text(1, 2) == " 1", number_text(-2147483648, 0) ==
// "-214748364".
[[nodiscard]] constexpr fixed_text<10> number_text(std::int32_t n, std::int16_t width) noexcept {
    fixed_text<10> text;
    detail::clear_in_constant_expression(text);
    text.length = static_cast<std::uint8_t>(core::write_number(n, width, text.bytes.data()));
    return text;
}

// n in two places with a leading zero: 5 gives "05", 59 gives "59"; a
// longer number is cut to its first two characters (123 gives "12").
[[nodiscard]] constexpr fixed_text<2> two_digit_text(std::int32_t n) noexcept {
    fixed_text<2> text;
    detail::clear_in_constant_expression(text);
    core::write_two_digits(n, text.bytes.data());
    text.length = 2;
    return text;
}

// The ISO 8601 text of 64-bit Unix time t, in the form of RFC 3339:
//   iso_text(1234567890) == "2009-02-13T23:31:30Z"
// Every count from first_time64 to last_time64 has one; any other gives
// the empty text.
[[nodiscard]] constexpr fixed_text<20> iso_text(std::int64_t t) noexcept {
    fixed_text<20> text;
    detail::clear_in_constant_expression(text);
    text.length = static_cast<std::uint8_t>(core::write_iso(t, text.bytes.data()));
    return text;
}

// Reads the date-time of RFC 3339, strictly, and gives its 64-bit count:
// yyyy-mm-dd, then "T", "t" or one space, hh:mm:ss (second 60 carries into
// the next minute), an optional fraction ("." and one or more digits,
// dropped toward the past), then "Z", "z" or an offset +hh:mm or -hh:mm,
// which is taken away. The day must exist in its month and year, hours are
// [00, 23] and minutes [00, 59] in the time and in the offset. Nothing may
// stand before or after; any other text gives none.
//   read_iso_time("2009-02-14T00:31:30.5+01:00") == 1234567890
[[nodiscard]] constexpr std::optional<std::int64_t> read_iso_time(std::string_view s) noexcept {
    std::int64_t t = 0;
    if (core::read_iso(s.data(), s.size(), &t) == 0) return std::nullopt;
    return t;
}

// Reads number text: leading spaces (code 32 only), an optional "+" or "-",
// then decimal digits or "$" and hexadecimal digits, running to the end of
// the text. Decimal must fit the signed 32-bit range after the sign; hex
// takes at most 32 significant bits as a two's-complement pattern, which a
// "-" then negates ("$FFFFFFFF" is -1, "-$10" is -16). Any other text, the
// empty text and trailing spaces included, reads as 0.
[[nodiscard]] constexpr std::int32_t text_to_long(std::string_view s) noexcept {
    return core::read_number(s.data(), s.size());
}

}  // namespace epocha

// The names of the core's steps are undone.
#include <epocha/core/names.h>

#endif  // EPOCHA_UNIX_TIME_HPP
