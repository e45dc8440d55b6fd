// SPDX-License-Identifier: MIT
// The fixed columns of cal2epo's date and time arguments.
#ifndef TOOLS_CAL2EPO_DATE_COLUMNS_HPP
#define TOOLS_CAL2EPO_DATE_COLUMNS_HPP

#include <epocha/unix_time.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tools {

// Up to `width` bytes of s from `position` (counted from 1); fewer when s
// ends sooner, none when s is shorter than `position`.
std::string_view column(std::string_view s, std::size_t position, std::size_t width) noexcept;

// A column's value: s read with epocha::text_to_long (unreadable or
// empty: 0), its low 16 bits kept, so that "-1" gives 65535.
std::uint16_t column_value(std::string_view s) noexcept;

// The fields of "mm/dd/[cc]yy" and "hh:mm:ss": month at 1-2, day at 4-5,
// year at 7-10 of the date; hour at 1-2, minute at 4-5, second at 7-8 of the
// time. The separators are never looked at. Each column is read by
// column_value. A year below 100 then falls in a window: below 50 in the 2000s, else in
// the 1900s. Nothing is validated.
epocha::time_fields read_date_and_time(std::string_view date, std::string_view time) noexcept;

}  // namespace tools

#endif  // TOOLS_CAL2EPO_DATE_COLUMNS_HPP
