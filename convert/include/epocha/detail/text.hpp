// Date text and number-to-text forms, built from the library's own tables
// in fixed widths, nothing from the locale; part of <epocha/unix_time.hpp>.
#ifndef EPOCHA_DETAIL_TEXT_HPP
#define EPOCHA_DETAIL_TEXT_HPP

#ifndef EPOCHA_UNIX_TIME_HPP
#error "include <epocha/unix_time.hpp> instead"
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace epocha {
namespace detail {

// n right-aligned in `width` places, cut to its first Limit characters.
template <std::size_t Limit>
constexpr fixed_text<Limit> right_aligned(std::int32_t n, std::int32_t width) noexcept {
    fixed_text<11> const decimal = decimal_text(n);
    std::string_view const digits = decimal.view().substr(0, Limit);  // L'
    std::size_t places = Limit;
    if (width < std::int32_t{Limit}) places = width < 0 ? 0 : static_cast<std::size_t>(width);
    fixed_text<Limit> text;
    for (std::size_t pad = digits.size(); pad < places; ++pad) text.append(" ");
    text.append(digits);
    return text;
}

// Day number of t, counted from 0 at 1970-01-01, rounded toward minus
// infinity, so that the second before midnight belongs to the day before.
constexpr std::int32_t day_number(std::int32_t t) noexcept {
    std::int32_t days = t / seconds_per_day;
    if (t % seconds_per_day < 0) --days;
    return days;  // [-24856, 24855]
}

constexpr char digit(std::uint32_t d) noexcept {  // d: [0, 9]
    return static_cast<char>('0' + d);
}

}  // namespace detail

constexpr fixed_text<11> decimal_text(std::int32_t n) noexcept {
    // The magnitude in unsigned arithmetic, so -2147483648 is not negated
    // in a signed type.
    std::uint32_t magnitude = n < 0 ? 0U - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    std::array<char, 11> digits{};
    std::size_t first = digits.size();  // digits are written from the end
    do {
        digits[--first] = detail::digit(magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) digits[--first] = '-';

    fixed_text<11> text;
    text.append({digits.data() + first, digits.size() - first});
    return text;
}

constexpr fixed_text<10> number_text(std::int32_t n, std::int16_t width) noexcept {
    return detail::right_aligned<10>(n, width);
}

constexpr fixed_text<2> two_digit_text(std::int32_t n) noexcept {
    fixed_text<2> text = detail::right_aligned<2>(n, 2);
    if (text.bytes[0] == ' ') text.bytes[0] = '0';
    return text;
}

constexpr fixed_text<24> format_time(std::int32_t t) noexcept {
    using detail::digit;
    // An unpacked count has a day [1, 31], an hour, minute and second of two
    // digits and a year [1901, 2038] of four, so every character has its
    // fixed place in "Www Mmm dd hh:mm:ss yyyy"; a one-digit day has a space
    // before it.
    time_fields const f = unpack_time(t);
    std::int32_t weekday = detail::day_number(t) % 7;
    if (weekday < 0) weekday += 7;  // [0, 6]
    std::string_view const day_name = day_names[static_cast<std::size_t>(weekday)];
    std::string_view const month_name = month_names[f.month - 1U];

    fixed_text<24> text;
    std::array<char, 24>& c = text.bytes;
    for (std::size_t i = 0; i < 3; ++i) {
        c[i] = day_name[i];
        c[4 + i] = month_name[i];
    }
    c[3] = c[7] = c[10] = c[19] = ' ';
    c[8] = f.day < 10 ? ' ' : digit(f.day / 10U);
    c[9] = digit(f.day % 10U);
    c[11] = digit(f.hour / 10U);
    c[12] = digit(f.hour % 10U);
    c[13] = c[16] = ':';
    c[14] = digit(f.minute / 10U);
    c[15] = digit(f.minute % 10U);
    c[17] = digit(f.second / 10U);
    c[18] = digit(f.second % 10U);
    c[20] = digit(f.year / 1000U);
    c[21] = digit(f.year / 100U % 10U);
    c[22] = digit(f.year / 10U % 10U);
    c[23] = digit(f.year % 10U);
    text.length = 24;
    return text;
}

}  // namespace epocha

#endif  // EPOCHA_DETAIL_TEXT_HPP
