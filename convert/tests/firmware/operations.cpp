// SPDX-License-Identifier: MIT
// Every operation of the C++ library behind a wrapper of its own that is
// never inlined, so that read_firmware.sh finds each operation's code from
// the wrapper's name (operations.c is the same for the C library). Built
// with EPOCHA_FIRMWARE_BASELINE, the firmware is the same but calls none of
// them: the difference between the two is what the library adds.
#include <epocha/unix_time.hpp>

#include <cstdint>
#include <string_view>

#include "firmware.h"

// Never inlined, nor specialised for the arguments it sees: GCC's noipa,
// which clang does not know; clang specialises no function that other
// units may call.
#if defined(__clang__)
#define WRAPPER [[gnu::noinline]]
#else
#define WRAPPER [[gnu::noipa]]
#endif

#if defined(__clang__)
// The wrappers have C names for read_firmware.sh to find them by, and no
// caller in C.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

#if !defined(EPOCHA_FIRMWARE_BASELINE)
extern "C" {
WRAPPER epocha::time_fields operation_unpack_time(std::int32_t t) noexcept {
    return epocha::unpack_time(t);
}
WRAPPER std::int32_t operation_pack_time(epocha::time_fields const& fields) noexcept {
    return epocha::pack_time(fields);
}
WRAPPER epocha::fixed_text<24> operation_format_time(std::int32_t t) noexcept {
    return epocha::format_time(t);
}
WRAPPER epocha::fixed_text<11> operation_decimal_text(std::int32_t n) noexcept {
    return epocha::decimal_text(n);
}
WRAPPER epocha::fixed_text<10> operation_number_text(std::int32_t n, std::int16_t width) noexcept {
    return epocha::number_text(n, width);
}
WRAPPER epocha::fixed_text<2> operation_two_digit_text(std::int32_t n) noexcept {
    return epocha::two_digit_text(n);
}
WRAPPER std::int32_t operation_text_to_long(std::string_view s) noexcept {
    return epocha::text_to_long(s);
}
}
#endif

namespace {

// Read and written through volatile, so that no call is folded away.
std::int32_t volatile input = 1234567890;
std::uint32_t volatile output = 0;

}  // namespace

extern "C" int firmware_main() {
    std::int32_t const t = input;
    std::uint32_t sum = static_cast<std::uint32_t>(t);
#if !defined(EPOCHA_FIRMWARE_BASELINE)
    epocha::time_fields const fields = operation_unpack_time(t);
    sum += static_cast<std::uint32_t>(operation_pack_time(fields));
    sum += static_cast<unsigned char>(operation_format_time(t).bytes[0]);
    sum += operation_decimal_text(t).length;
    sum += operation_number_text(t, static_cast<std::int16_t>(t & 15)).length;
    sum += static_cast<unsigned char>(operation_two_digit_text(t).bytes[1]);
    sum += static_cast<std::uint32_t>(operation_text_to_long(std::string_view{"$499602D2"}));
#endif
    output = sum;
    return 0;
}
