// SPDX-License-Identifier: MIT
// The web page's way into the library: a WebAssembly module that exports a
// few functions and two areas of its linear memory, and imports nothing.
//
// Texts pass through `text_area`, bytes as the page encodes them (UTF-8);
// calendar fields through `fields_area`, one time_fields record: six
// little-endian unsigned 16-bit values, year first, which the page reads as
// a Uint16Array. Every function works on these two areas and its arguments
// only, so the page holds no calendar of its own: the fields, the date text
// with its names, the ISO 8601 texts and every count come from here.
#include "cal2epo/date_columns.hpp"

#include <epocha/unix_time.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Room for the longest texts the page sends at once: cal2epo's two columns,
// the date box and the time box, each of at most 255 UTF-16 code units (the
// page's maxlength, which counts code units). In UTF-8 a code unit takes at
// most 3 bytes: a character of 4 bytes is two code units, and a lone
// surrogate is sent as U+FFFD, 3 bytes.
constexpr std::uint32_t box_code_units = 255;
constexpr std::uint32_t boxes_at_once = 2;
constexpr std::uint32_t bytes_per_code_unit = 3;
constexpr std::uint32_t text_capacity = boxes_at_once * box_code_units * bytes_per_code_unit;  // 1530

std::array<char, text_capacity> text{};
epocha::time_fields fields{};

// The page reads the record as six consecutive 16-bit values.
static_assert(sizeof(epocha::time_fields) == 6 * sizeof(std::uint16_t));
static_assert(offsetof(epocha::time_fields, year) == 0);
static_assert(offsetof(epocha::time_fields, second) == 5 * sizeof(std::uint16_t));

// The fields in the order of the record, for read_field.
constexpr std::array<std::uint16_t epocha::time_fields::*, 6> field_members{
    &epocha::time_fields::year, &epocha::time_fields::month,  &epocha::time_fields::day,
    &epocha::time_fields::hour, &epocha::time_fields::minute, &epocha::time_fields::second,
};

// `length` bytes of the text area from `from`, cut where the area ends.
std::string_view text_part(std::uint32_t from, std::uint32_t length) noexcept {
    if (from > text_capacity) from = text_capacity;
    if (length > text_capacity - from) length = text_capacity - from;
    return {text.data() + from, length};
}

// Writes s, a text of the library (at most a few dozen bytes), at the
// start of the text area; returns its length.
std::uint32_t put_text(std::string_view s) noexcept {
    for (std::size_t i = 0; i < s.size(); ++i) text[i] = s[i];
    return static_cast<std::uint32_t>(s.size());
}

}  // namespace

extern "C" {

// Where texts pass, and how many bytes fit there.
[[clang::export_name("text_area")]] char* text_area() noexcept {
    return text.data();
}
[[clang::export_name("text_capacity")]] std::uint32_t text_area_capacity() noexcept {
    return text_capacity;
}

// Where fields pass.
[[clang::export_name("fields_area")]] epocha::time_fields* fields_area() noexcept {
    return &fields;
}

// The first `length` bytes of the text area read as number text: 0 when
// they are unreadable.
[[clang::export_name("read_number")]] std::int32_t read_number(std::uint32_t length) noexcept {
    return epocha::text_to_long(text_part(0, length));
}

// The fields of t into the fields area.
[[clang::export_name("unpack")]] void unpack(std::int32_t t) noexcept {
    fields = epocha::unpack_time(t);
}

// The Unix time of the fields area, wrapped into 32 bits.
[[clang::export_name("pack")]] std::int32_t pack() noexcept {
    return epocha::pack_time(fields);
}

// The date text of t into the text area; returns its length (24).
[[clang::export_name("format")]] std::uint32_t format(std::int32_t t) noexcept {
    return put_text(epocha::format_time(t).view());
}

// The ISO 8601 text of t into the text area, as "2009-02-13T23:31:30Z";
// returns its length (20).
[[clang::export_name("iso")]] std::uint32_t iso(std::int32_t t) noexcept {
    return put_text(epocha::iso_text(t).view());
}

// The ISO 8601 text of t's 32 bits read as an unsigned count into the text
// area: -1 is 4294967295, "2106-02-07T06:28:15Z". Returns its length (20).
[[clang::export_name("iso_unsigned")]] std::uint32_t iso_unsigned(std::int32_t t) noexcept {
    return put_text(epocha::iso_text(static_cast<std::uint32_t>(t)).view());
}

// cal2epo's columns: the date in the first `date_length` bytes of the text
// area, the time in the `time_length` bytes right after it; the fields as
// read, century window included, into the fields area.
[[clang::export_name("read_date_and_time")]] void read_date_and_time(std::uint32_t date_length,
                                                                     std::uint32_t time_length) noexcept {
    std::string_view const date = text_part(0, date_length);
    fields = tools::read_date_and_time(date, text_part(static_cast<std::uint32_t>(date.size()), time_length));
}

// One field, 0 (year) to 5 (second), from the first `length` bytes of the
// text area read as number text, keeping the low 16 bits as cal2epo's
// columns do (-1 gives 65535). Another index changes nothing.
[[clang::export_name("read_field")]] void read_field(std::uint32_t index, std::uint32_t length) noexcept {
    if (index >= field_members.size()) return;
    fields.*field_members[index] = tools::column_value(text_part(0, length));
}

}  // extern "C"
