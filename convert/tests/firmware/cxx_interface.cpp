// SPDX-License-Identifier: MIT
// The C interface of <epocha/unix_time.h> given by the C++ library, so that
// the test firmware's one checker (library_check.c) checks the C++ library
// on the device: each function hands on to its C++ counterpart and writes
// a text result as the C library does, the text, then a NUL, and returns
// its length; the forms that take or give a record by address do what the
// C library's do, through the same C++ function as the forms by value.
// The C++ library has no struct tm functions; the checker leaves those out
// here.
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

epocha_time_fields c_fields(epocha::time_fields const& f) noexcept {
    return {f.year, f.month, f.day, f.hour, f.minute, f.second};
}

epocha::time_fields cxx_fields(epocha_time_fields const& f) noexcept {
    return {f.year, f.month, f.day, f.hour, f.minute, f.second};
}

}  // namespace

extern "C" {

epocha_time_fields epocha_unpack_time(std::int32_t t) {
    return c_fields(epocha::unpack_time(t));
}

void epocha_unpack_time_to(std::int32_t t, epocha_time_fields* out) {
    *out = c_fields(epocha::unpack_time(t));
}

std::int32_t epocha_pack_time(epocha_time_fields f) {
    return epocha::pack_time(cxx_fields(f));
}

std::int32_t epocha_pack_time_from(epocha_time_fields const* f) {
    return epocha::pack_time(cxx_fields(*f));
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
    return c_fields(epocha::unpack_time_unsigned(t));
}

void epocha_unpack_time_unsigned_to(std::uint32_t t, epocha_time_fields* out) {
    *out = c_fields(epocha::unpack_time_unsigned(t));
}

std::uint32_t epocha_pack_time_unsigned(epocha_time_fields f) {
    return epocha::pack_time_unsigned(cxx_fields(f));
}

std::uint32_t epocha_pack_time_unsigned_from(epocha_time_fields const* f) {
    return epocha::pack_time_unsigned(cxx_fields(*f));
}

int epocha_unpack_time64(std::int64_t t, epocha_time_fields* out) {
    std::optional<epocha::time_fields> const f = epocha::unpack_time64(t);
    if (!f) return 0;
    *out = c_fields(*f);
    return 1;
}

std::int64_t epocha_pack_time64(epocha_time_fields f) {
    return epocha::pack_time64(cxx_fields(f));
}

std::int64_t epocha_pack_time64_from(epocha_time_fields const* f) {
    return epocha::pack_time64(cxx_fields(*f));
}

int epocha_unpack_time_since(std::uint32_t count, std::int64_t start, epocha_time_fields* out) {
    std::optional<epocha::time_fields> const f = epocha::unpack_time_since(count, start);
    if (!f) return 0;
    *out = c_fields(*f);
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
