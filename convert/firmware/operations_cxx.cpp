// SPDX-License-Identifier: MIT
// The wrappers of operations.h for the C++ interface, built where the
// target has a C++ library. The records and texts that the operations
// return are kept as they are (operation_keep): fixed_text is its bytes,
// then its length.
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

#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_unpack_time)
// Like the other wrappers here, it takes no argument and returns nothing: input and result pass
// through what operations.h declares. OPERATIONS_OURS_CXX builds the whole set, while one
// OPERATION_cxx_ macro builds just its own wrapper.
WRAPPER void operation_cxx_unpack_time() {
    epocha::time_fields const fields = epocha::unpack_time(operation_count);
    // The record is a local, so its address is good only until the wrapper returns.
    operation_keep(&fields, sizeof fields);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_pack_time)
WRAPPER void operation_cxx_pack_time() {
    epocha_time_fields const& f = operation_fields;
    // The C record is rebuilt as the C++ argument by position, so the order from year to second
    // must match the parameter's. Braces also refuse a narrowing conversion at compile time.
    operation_number_out = epocha::pack_time({f.year, f.month, f.day, f.hour, f.minute, f.second});
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_format_time)
WRAPPER void operation_cxx_format_time() {
    auto const text = epocha::format_time(operation_count);
    // The size is that of the whole object, so bytes of the text past its length are kept too.
    operation_keep(&text, sizeof text);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_text_to_long)
WRAPPER void operation_cxx_text_to_long() {
    // The view is bounded by operation_length and needs no zero byte at its end.
    operation_number_out = epocha::text_to_long(std::string_view{operation_text, operation_length});
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_decimal_text)
WRAPPER void operation_cxx_decimal_text() {
    auto const text = epocha::decimal_text(operation_count);
    operation_keep(&text, sizeof text);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_number_text)
WRAPPER void operation_cxx_number_text() {
    auto const text = epocha::number_text(operation_count, 10);
    operation_keep(&text, sizeof text);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_two_digit_text)
WRAPPER void operation_cxx_two_digit_text() {
    auto const text = epocha::two_digit_text(operation_minute);
    operation_keep(&text, sizeof text);
}
#endif

#if !defined(OPERATIONS_NO_WIDE)
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_unpack_time_unsigned)
// This wrapper and those after it drop out under OPERATIONS_NO_WIDE, even when their own macro is
// defined.
WRAPPER void operation_cxx_unpack_time_unsigned() {
    // The cast takes the count modulo 2^32, so a count of -1 is unpacked as 4294967295.
    epocha::time_fields const fields =
        epocha::unpack_time_unsigned(static_cast<std::uint32_t>(operation_count));
    operation_keep(&fields, sizeof fields);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_pack_time_unsigned)
WRAPPER void operation_cxx_pack_time_unsigned() {
    epocha_time_fields const& f = operation_fields;
    operation_number_out = epocha::pack_time_unsigned({f.year, f.month, f.day, f.hour, f.minute, f.second});
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_unpack_time64)
WRAPPER void operation_cxx_unpack_time64() {
    std::optional<epocha::time_fields> const fields = epocha::unpack_time64(operation_count64);
    // The optional is kept whole, its has-value state included, so an empty result needs no branch
    // and is never dereferenced.
    operation_keep(&fields, sizeof fields);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_pack_time64)
WRAPPER void operation_cxx_pack_time64() {
    epocha_time_fields const& f = operation_fields;
    operation_number_out = epocha::pack_time64({f.year, f.month, f.day, f.hour, f.minute, f.second});
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_unpack_time_since)
WRAPPER void operation_cxx_unpack_time_since() {
    std::optional<epocha::time_fields> const fields =
        epocha::unpack_time_since(static_cast<std::uint32_t>(operation_count), operation_start);
    operation_keep(&fields, sizeof fields);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_iso_text)
WRAPPER void operation_cxx_iso_text() {
    auto const text = epocha::iso_text(operation_count64);
    operation_keep(&text, sizeof text);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_read_iso_time)
WRAPPER void operation_cxx_read_iso_time() {
    // The view is exactly 20 characters long, as 2000-01-01T00:00:00Z is, whatever follows them.
    // An empty result is stored as 0, the same number as a time of 0.
    operation_number_out = epocha::read_iso_time(std::string_view{operation_iso, 20}).value_or(0);
}
#endif
#if defined(OPERATIONS_OURS_CXX) || defined(OPERATION_cxx_read_compile_time)
WRAPPER void operation_cxx_read_compile_time() {
    // As with read_iso_time, an empty result becomes 0.
    operation_number_out = epocha::read_compile_time(operation_date, operation_time).value_or(0);
}
#endif
#endif
}
