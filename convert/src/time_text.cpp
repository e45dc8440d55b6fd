// Date text and number-to-text forms. Built from the library's own tables in
// fixed widths; nothing depends on the locale.
#include <epocha/unix_time.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace epocha {
namespace {

// n right-aligned in `width` places, cut to its first Limit characters.
template <std::size_t Limit>
fixed_text<Limit> right_aligned(std::int32_t n, std::int32_t width) noexcept {
    fixed_text<11> const decimal = decimal_text(n);
    std::string_view const digits = decimal.view().substr(0, Limit);  // L'
    auto const places = static_cast<std::size_t>(std::clamp<std::int32_t>(width, 0, std::int32_t{Limit}));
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

}  // namespace

fixed_text<11> decimal_text(std::int32_t n) noexcept {
    // The magnitude in unsigned arithmetic, so -2147483648 is not negated
    // in a signed type.
    std::uint32_t magnitude = n < 0 ? 0U - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    std::array<char, 11> digits{};
    std::size_t first = digits.size();  // digits are written from the end
    do {
        digits[--first] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) digits[--first] = '-';

    fixed_text<11> text;
    text.append({digits.data() + first, digits.size() - first});
    return text;
}

fixed_text<10> number_text(std::int32_t n, std::int16_t width) noexcept {
    return right_aligned<10>(n, width);
}

fixed_text<2> two_digit_text(std::int32_t n) noexcept {
    fixed_text<2> text = right_aligned<2>(n, 2);
    if (text.bytes[0] == ' ') text.bytes[0] = '0';
    return text;
}

fixed_text<24> format_time(std::int32_t t) noexcept {
    time_fields const f = unpack_time(t);
    std::int32_t weekday = day_number(t) % 7;
    if (weekday < 0) weekday += 7;  // [0, 6]

    fixed_text<24> text;
    text.append(day_names[static_cast<std::size_t>(weekday)]);
    text.append(" ");
    text.append(month_names[f.month - 1U]);
    text.append(" ");
    text.append(number_text(f.day, 2).view());
    text.append(" ");
    text.append(two_digit_text(f.hour).view());
    text.append(":");
    text.append(two_digit_text(f.minute).view());
    text.append(":");
    text.append(two_digit_text(f.second).view());
    text.append(" ");
    text.append(number_text(f.year, 4).view());
    return text;
}

}  // namespace epocha
