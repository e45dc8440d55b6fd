// SPDX-License-Identifier: MIT
#include "date_columns.hpp"

#include <epocha/unix_time.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tools {
namespace {

std::uint16_t read_column(std::string_view s, std::size_t position, std::size_t width) noexcept {
    return column_value(column(s, position, width));
}

}  // namespace

std::uint16_t column_value(std::string_view s) noexcept {
    // The low 16 bits of the two's-complement value.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(epocha::text_to_long(s)));
}

std::string_view column(std::string_view s, std::size_t position, std::size_t width) noexcept {
    if (s.size() < position) return {};
    return s.substr(position - 1, width);
}

epocha::time_fields read_date_and_time(std::string_view date, std::string_view time) noexcept {
    epocha::time_fields fields{
        .year = read_column(date, 7, 4),
        .month = read_column(date, 1, 2),
        .day = read_column(date, 4, 2),
        .hour = read_column(time, 1, 2),
        .minute = read_column(time, 4, 2),
        .second = read_column(time, 7, 2),
    };
    // The window compares the unsigned 16-bit value: "-1" reads 65535 and stays.
    if (fields.year < 100) {
        fields.year = static_cast<std::uint16_t>(fields.year + (fields.year < 50 ? 2000 : 1900));
    }
    return fields;
}

}  // namespace tools
