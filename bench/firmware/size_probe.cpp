// SPDX-License-Identifier: MIT
// A firmware that calls one library operation, or all of them, each behind
// a wrapper that is never inlined, on inputs read from volatile objects so
// that nothing is worked out at compile time. Built with PROBE set to the
// operation's name (PROBE_unpack_time, ...), to PROBE_all, or to nothing
// for the empty firmware that the others are measured against.
#include <epocha/unix_time.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "firmware.h"

#if defined(PROBE_all)
#define PROBE_unpack_time
#define PROBE_pack_time
#define PROBE_format_time
#define PROBE_decimal_text
#define PROBE_number_text
#define PROBE_two_digit_text
#define PROBE_text_to_long
#endif

namespace {

// Keeps `size` bytes at `data` alive as if read: the compiler must store
// them, and the call costs nothing more.
[[gnu::noipa]] void consume(void const volatile* data, std::size_t size) {
    asm volatile("" : : "r"(data), "r"(size) : "memory");
}

template <typename T>
void keep(T const& result) {
    consume(&result, sizeof result);
}

#ifdef PROBE_unpack_time
[[gnu::noinline]] epocha::time_fields probe_unpack_time(std::int32_t t) {
    return epocha::unpack_time(t);
}
#endif
#ifdef PROBE_pack_time
[[gnu::noinline]] std::int32_t probe_pack_time(epocha::time_fields f) {
    return epocha::pack_time(f);
}
#endif
#ifdef PROBE_format_time
[[gnu::noinline]] epocha::fixed_text<24> probe_format_time(std::int32_t t) {
    return epocha::format_time(t);
}
#endif
#ifdef PROBE_decimal_text
[[gnu::noinline]] epocha::fixed_text<11> probe_decimal_text(std::int32_t n) {
    return epocha::decimal_text(n);
}
#endif
#ifdef PROBE_number_text
[[gnu::noinline]] epocha::fixed_text<10> probe_number_text(std::int32_t n, std::int16_t width) {
    return epocha::number_text(n, width);
}
#endif
#ifdef PROBE_two_digit_text
[[gnu::noinline]] epocha::fixed_text<2> probe_two_digit_text(std::int32_t n) {
    return epocha::two_digit_text(n);
}
#endif
#ifdef PROBE_text_to_long
[[gnu::noinline]] std::int32_t probe_text_to_long(std::string_view s) {
    return epocha::text_to_long(s);
}
#endif

}  // namespace

extern "C" int firmware_main() {
    // The inputs of every firmware, the empty one included, so that none of
    // them counts toward an operation.
    static constexpr char sample_text[] = "-1234567890";
    char const* volatile text = sample_text;
    volatile std::size_t text_length = sizeof sample_text - 1;
    volatile std::int32_t count = 1234567890;
    volatile std::int16_t width = 12;
    volatile std::uint16_t field = 7;
    keep(text);
    keep(text_length);
    keep(count);
    keep(width);
    keep(field);

#ifdef PROBE_unpack_time
    keep(probe_unpack_time(count));
#endif
#ifdef PROBE_pack_time
    keep(probe_pack_time({field, field, field, field, field, field}));
#endif
#ifdef PROBE_format_time
    keep(probe_format_time(count));
#endif
#ifdef PROBE_decimal_text
    keep(probe_decimal_text(count));
#endif
#ifdef PROBE_number_text
    keep(probe_number_text(count, width));
#endif
#ifdef PROBE_two_digit_text
    keep(probe_two_digit_text(count));
#endif
#ifdef PROBE_text_to_long
    keep(probe_text_to_long({text, text_length}));
#endif
    return 0;
}
