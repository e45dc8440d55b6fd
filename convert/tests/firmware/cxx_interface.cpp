// SPDX-License-Identifier: MIT
// The C interface of <epocha/unix_time.h> given by the C++ library, so that
// the test firmware's one checker (library_check.c) checks the C++ library
// on the device: each function hands on to its C++ counterpart and writes
// a text result as the C library does, the text, then a NUL, and returns
// its length. The C++ library has no struct tm functions; the checker
// leaves those out here.
#include <epocha/unix_time.h>

#include <cstddef>
#include <cstdint>
#include <epocha/unix_time.hpp>
#include <optional>
#include <string_view>

namespace {

template <std::size_t Capacity>
std::size_t copy_out(epocha::fixed_text<Capacity> const& text, char* out) noexcept {
    for (std::size_t i = 0; i < text.length; ++i) out[i] = text.bytes[i];
    out[text.length] = '\0';
    return text.length;
}

}  // namespace

extern "C" {

epocha_time_fields epocha_unpack_time(std::int32_t t) {
    epocha::time_fields const f = epocha::unpack_time(t);
    return {f.year, f.month, f.day, f.hour, f.minute, f.second};
}

std::int32_t epocha_pack_time(epocha_time_fields f) {
    return epocha::pack_time({f.year, f.month, f.day, f.hour, f.minute, f.second});
}

std::size_t epocha_format_time(std::int32_t t, char out[25]) {
    return copy_out(epocha::format_time(t), out);
}

std::size_t epocha_decimal_text(std::int32_t n, char out[12]) {
    return copy_out(epocha::decimal_text(n), out);
}

std::size_t epocha_number_text(std::int32_t n, std::int16_t width, char out[11]) {
    return copy_out(epocha::number_text(n, width), out);
}

std::size_t epocha_two_digit_text(std::int32_t n, char out[3]) {
    return copy_out(epocha::two_digit_text(n), out);
}

std::int32_t epocha_text_to_long(char const* s, std::size_t length) {
    return epocha::text_to_long({s, length});
}

epocha_time_fields epocha_unpack_time_unsigned(std::uint32_t t) {
    epocha::time_fields const f = epocha::unpack_time_unsigned(t);
    return {f.year, f.month, f.day, f.hour, f.minute, f.second};
}

std::uint32_t epocha_pack_time_unsigned(epocha_time_fields f) {
    return epocha::pack_time_unsigned({f.year, f.month, f.day, f.hour, f.minute, f.second});
}

int epocha_unpack_time64(std::int64_t t, epocha_time_fields* out) {
    std::optional<epocha::time_fields> const f = epocha::unpack_time64(t);
    if (!f) return 0;
    *out = {f->year, f->month, f->day, f->hour, f->minute, f->second};
    return 1;
}

std::int64_t epocha_pack_time64(epocha_time_fields f) {
    return epocha::pack_time64({f.year, f.month, f.day, f.hour, f.minute, f.second});
}

int epocha_unpack_time_since(std::uint32_t count, std::int64_t start, epocha_time_fields* out) {
    std::optional<epocha::time_fields> const f = epocha::unpack_time_since(count, start);
    if (!f) return 0;
    *out = {f->year, f->month, f->day, f->hour, f->minute, f->second};
    return 1;
}

int epocha_read_compile_time(char const* date, char const* time, std::int64_t* out) {
    std::optional<std::int64_t> const t = epocha::read_compile_time(date, time);
    if (!t) return 0;
    *out = *t;
    return 1;
}

std::size_t epocha_iso_text(std::int64_t t, char out[21]) {
    return copy_out(epocha::iso_text(t), out);
}

int epocha_read_iso_time(char const* s, std::size_t length, std::int64_t* out) {
    std::optional<std::int64_t> const t = epocha::read_iso_time({s, length});
    if (!t) return 0;
    *out = *t;
    return 1;
}
}
