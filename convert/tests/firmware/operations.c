/* SPDX-License-Identifier: MIT */
/*
 * Every operation of the C library behind a wrapper of its own that is
 * never inlined, so that read_firmware.sh finds each operation's code from
 * the wrapper's name (operations.cpp is the same for the C++ library).
 * Built with EPOCHA_FIRMWARE_BASELINE, the firmware is the same but calls
 * none of them: the difference between the two is what the library adds.
 * The inputs are in both, so that none of them counts toward the library.
 */
#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#include "firmware.h"

/* noclone is GCC's: clang makes no copies of a function for the arguments
   it sees. */
#if defined(__clang__)
#define WRAPPER __attribute__((noinline))
#else
#define WRAPPER __attribute__((noinline, noclone))
#endif

#if !defined(EPOCHA_FIRMWARE_BASELINE)
WRAPPER epocha_time_fields operation_unpack_time(int32_t t) {
    return epocha_unpack_time(t);
}
WRAPPER int32_t operation_pack_time(epocha_time_fields fields) {
    return epocha_pack_time(fields);
}
WRAPPER size_t operation_format_time(int32_t t, char out[25]) {
    return epocha_format_time(t, out);
}
WRAPPER size_t operation_decimal_text(int32_t n, char out[12]) {
    return epocha_decimal_text(n, out);
}
WRAPPER size_t operation_number_text(int32_t n, int16_t width, char out[11]) {
    return epocha_number_text(n, width, out);
}
WRAPPER size_t operation_two_digit_text(int32_t n, char out[3]) {
    return epocha_two_digit_text(n, out);
}
WRAPPER int32_t operation_text_to_long(char const* s, size_t length) {
    return epocha_text_to_long(s, length);
}
WRAPPER struct tm* operation_gmtime_r(int32_t t, struct tm* out) {
    return epocha_gmtime_r(t, out);
}
WRAPPER int32_t operation_timegm(struct tm const* tm) {
    return epocha_timegm(tm);
}
#endif

/* Read and written through volatile, so that no call is folded away. */
static int32_t volatile input = 1234567890;
static char const* volatile input_text = "$499602D2";
static uint32_t volatile output;

int firmware_main(void) {
    int32_t const t = input;
    char const* const s = input_text;
    uint32_t sum = (uint32_t)t + (uint8_t)s[0];
#if !defined(EPOCHA_FIRMWARE_BASELINE)
    char text[25];
    struct tm tm;
    epocha_time_fields const fields = operation_unpack_time(t);
    sum += (uint32_t)operation_pack_time(fields);
    sum += operation_format_time(t, text) + (uint8_t)text[0];
    sum += operation_decimal_text(t, text) + (uint8_t)text[1];
    sum += operation_number_text(t, (int16_t)(t & 15), text) + (uint8_t)text[2];
    sum += operation_two_digit_text(t, text) + (uint8_t)text[1];
    sum += (uint32_t)operation_text_to_long(s, 9);
    sum += (uint32_t)operation_gmtime_r(t, &tm)->tm_mday;
    sum += (uint32_t)operation_timegm(&tm);
#endif
    output = sum;
    return 0;
}
