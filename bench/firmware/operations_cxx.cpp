// SPDX-License-Identifier: MIT
// The wrappers of operations.h for the C++ interface, built where the
// target has a C++ library. A build with BENCH_PROBE_cxx_<operation>
// defined (size probes) has only that wrapper; one with BENCH_ALL has all.
// The records and texts that the operations return are kept as they are
// (bench_keep): fixed_text is its bytes, then its length.
#include "operations.h"

#include <epocha/unix_time.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Never inlined, nor specialised for the arguments it sees: GCC's noipa,
// which clang does not know; clang specialises no function that other
// units may call.
#if defined(__clang__)
#define WRAPPER [[gnu::noinline]]
#else
#define WRAPPER [[gnu::noipa]]
#endif

extern "C" {

#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_unpack_time)
WRAPPER void bench_cxx_unpack_time() {
    epocha::time_fields const fields = epocha::unpack_time(bench_count);
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_pack_time)
WRAPPER void bench_cxx_pack_time() {
    epocha_time_fields const& f = bench_fields;
    bench_number_out = epocha::pack_time({f.year, f.month, f.day, f.hour, f.minute, f.second});
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_format_time)
WRAPPER void bench_cxx_format_time() {
    auto const text = epocha::format_time(bench_count);
    bench_keep(&text, sizeof text);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_text_to_long)
WRAPPER void bench_cxx_text_to_long() {
    bench_number_out = epocha::text_to_long(std::string_view{bench_text, bench_length});
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_decimal_text)
WRAPPER void bench_cxx_decimal_text() {
    auto const text = epocha::decimal_text(bench_count);
    bench_keep(&text, sizeof text);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_number_text)
WRAPPER void bench_cxx_number_text() {
    auto const text = epocha::number_text(bench_count, 10);
    bench_keep(&text, sizeof text);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_two_digit_text)
WRAPPER void bench_cxx_two_digit_text() {
    auto const text = epocha::two_digit_text(bench_minute);
    bench_keep(&text, sizeof text);
}
#endif

#if !defined(BENCH_NO_WIDE)
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_unpack_time_unsigned)
WRAPPER void bench_cxx_unpack_time_unsigned() {
    epocha::time_fields const fields = epocha::unpack_time_unsigned(static_cast<std::uint32_t>(bench_count));
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_pack_time_unsigned)
WRAPPER void bench_cxx_pack_time_unsigned() {
    epocha_time_fields const& f = bench_fields;
    bench_number_out = epocha::pack_time_unsigned({f.year, f.month, f.day, f.hour, f.minute, f.second});
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_unpack_time64)
WRAPPER void bench_cxx_unpack_time64() {
    std::optional<epocha::time_fields> const fields = epocha::unpack_time64(bench_count64);
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_pack_time64)
WRAPPER void bench_cxx_pack_time64() {
    epocha_time_fields const& f = bench_fields;
    bench_number_out = epocha::pack_time64({f.year, f.month, f.day, f.hour, f.minute, f.second});
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_unpack_time_since)
WRAPPER void bench_cxx_unpack_time_since() {
    std::optional<epocha::time_fields> const fields =
        epocha::unpack_time_since(static_cast<std::uint32_t>(bench_count), bench_start);
    bench_keep(&fields, sizeof fields);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_iso_text)
WRAPPER void bench_cxx_iso_text() {
    auto const text = epocha::iso_text(bench_count64);
    bench_keep(&text, sizeof text);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_read_iso_time)
WRAPPER void bench_cxx_read_iso_time() {
    bench_number_out = epocha::read_iso_time(std::string_view{bench_iso, 20}).value_or(0);
}
#endif
#if defined(BENCH_ALL) || defined(BENCH_PROBE_cxx_read_compile_time)
WRAPPER void bench_cxx_read_compile_time() {
    bench_number_out = epocha::read_compile_time(bench_date, bench_time).value_or(0);
}
#endif
#endif
}
