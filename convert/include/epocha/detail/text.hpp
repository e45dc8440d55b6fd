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
#include <cstring>
#include <string_view>
#include <type_traits>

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

// Index into day_names of the day that holds t: the day number, counted
// from 0 at 1970-01-01 and rounded toward minus infinity (the second before
// midnight belongs to the day before), modulo 7. The division is of the
// non-negative count of non_negative(), whose days moved on are taken off
// the remainder again.
constexpr std::size_t weekday_index(std::int32_t t) noexcept {
    auto const [seconds, blocks] = non_negative(t);
    std::uint32_t const days_moved = blocks * 1461;  // four-year blocks of 1461 days
    return (seconds / std::uint32_t{seconds_per_day} + 7 - days_moved % 7) % 7;
}

constexpr char digit(std::uint32_t d) noexcept {  // d: [0, 9]
    return static_cast<char>('0' + d);
}

// Copies n bytes from `from` to text[at]; at run time with memcpy, which
// compilers make a load and a store for a small constant n.
template <std::size_t N>
constexpr void put(std::array<char, N>& text, std::size_t at, char const* from, std::size_t n) noexcept {
    if (std::is_constant_evaluated()) {
        for (std::size_t i = 0; i < n; ++i) text[at + i] = from[i];
    } else {
        std::memcpy(&text[at], from, n);
    }
}

// The names of day_names or month_names side by side, each with the space
// that follows it in the date text, so that a name is copied from a fixed
// place in one step.
template <std::size_t N>
constexpr std::array<char, 4 * N> names_and_spaces(std::array<std::string_view, N> const& names) noexcept {
    std::array<char, 4 * N> packed{};
    for (std::size_t n = 0; n < N; ++n) {
        for (std::size_t i = 0; i < 3; ++i) packed[4 * n + i] = names[n][i];
        packed[4 * n + 3] = ' ';
    }
    return packed;
}
inline constexpr std::array<char, 28> day_names_and_spaces = names_and_spaces(day_names);
inline constexpr std::array<char, 48> month_names_and_spaces = names_and_spaces(month_names);

// "00", "01", ... "99": the two digits of every number below 100.
inline constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = digit(static_cast<std::uint32_t>(n / 10));
        pairs[2 * n + 1] = digit(static_cast<std::uint32_t>(n % 10));
    }
    return pairs;
}();

// Writes n, [0, 99], in two digits at text[at] and text[at + 1].
template <std::size_t N>
constexpr void put_two_digits(std::array<char, N>& text, std::size_t at, std::uint32_t n) noexcept {
    put(text, at, &digit_pairs[2 * std::size_t{n}], 2);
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
    // An unpacked count has a day [1, 31], an hour, minute and second of two
    // digits and a year [1901, 2038] of four, so every character has its
    // fixed place in "Www Mmm dd hh:mm:ss yyyy"; a one-digit day has a space
    // before it.
    time_fields const f = unpack_time(t);
    fixed_text<24> text;
    std::array<char, 24>& c = text.bytes;
    detail::put(c, 0, &detail::day_names_and_spaces[4 * detail::weekday_index(t)], 4);
    detail::put(c, 4, &detail::month_names_and_spaces[4 * (std::size_t{f.month} - 1)], 4);
    detail::put_two_digits(c, 8, f.day);
    if (f.day < 10) c[8] = ' ';
    c[10] = c[19] = ' ';
    detail::put_two_digits(c, 11, f.hour);
    c[13] = ':';
    detail::put_two_digits(c, 14, f.minute);
    c[16] = ':';
    detail::put_two_digits(c, 17, f.second);
    detail::put_two_digits(c, 20, f.year / 100U);
    detail::put_two_digits(c, 22, f.year % 100U);
    text.length = 24;
    return text;
}

}  // namespace epocha

#endif  // EPOCHA_DETAIL_TEXT_HPP
