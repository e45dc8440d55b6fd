/* SPDX-License-Identifier: MIT */
/*
 * The C interface, <epocha/unix_time.h>: each function hands its arguments
 * to the core (epocha/core/) and ends a text with a NUL; the struct tm
 * functions move the core's values into the members. The arithmetic is all
 * in the core, which the C++ interface shares.
 */
#include "epocha/unix_time.h"

#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <time.h>

/* The core works on the interface's own record, and writes the date text
 * from the interface's own tables of names. */
#define EPOCHA_CORE_FIELDS epocha_time_fields
#define EPOCHA_CORE_MONTH_NAMES epocha_month_names
#define EPOCHA_CORE_DAY_NAMES epocha_day_names
#include "epocha/core/calendar.h"
#include "epocha/core/text.h"

EPOCHA_CORE_ASSERT(int_is_16_or_32_bits, INT_MAX == 32767 || INT_MAX == 2147483647);
EPOCHA_CORE_ASSERT(six_fields_unpadded, sizeof(epocha_time_fields) == 12);

const uint8_t epocha_month_days[12] EPOCHA_FLASH = {EPOCHA_MONTH_DAYS_LIST};
const char epocha_month_names[12][4] EPOCHA_FLASH = {EPOCHA_MONTH_NAMES_LIST};
const char epocha_day_names[7][4] EPOCHA_FLASH = {EPOCHA_DAY_NAMES_LIST};

epocha_time_fields epocha_unpack_time(int32_t t) {
#if defined(__GNUC__) && !defined(__clang__) && defined(__BYTE_ORDER__) && \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && UINTPTR_MAX > UINT32_MAX
    /* GCC builds a returned record of six uint16_t in part through the
     * stack, two halves stored and a word loaded, which stalls the load
     * on x86-64; from one 64-bit and one 32-bit value, laid out as a
     * little-endian processor lays them out, it builds it in registers. */
    epocha_time_fields const f = unpack(t);
    uint64_t const first = f.year | (uint32_t)f.month << 16 | (uint64_t)f.day << 32 | (uint64_t)f.hour << 48;
    uint32_t const last = f.minute | (uint32_t)f.second << 16;
    epocha_time_fields out;
    memcpy(&out, &first, sizeof first);
    memcpy((unsigned char*)&out + sizeof first, &last, sizeof last);
    return out;
#else
    return unpack(t);
#endif
}

void epocha_unpack_time_to(int32_t t, epocha_time_fields* out) {
    *out = unpack(t);
}

int32_t epocha_pack_time(epocha_time_fields f) {
    return pack(f);
}

int32_t epocha_pack_time_from(const epocha_time_fields* f) {
    return pack(*f);
}

size_t epocha_format_time(int32_t t, char out[25]) {
    write_date(t, out);
    out[24] = '\0';
    return 24;
}

size_t epocha_decimal_text(int32_t n, char out[12]) {
    size_t const length = write_decimal(n, out);
    out[length] = '\0';
    return length;
}

size_t epocha_number_text(int32_t n, int16_t width, char out[11]) {
    size_t const length = write_number(n, width, out);
    out[length] = '\0';
    return length;
}

size_t epocha_two_digit_text(int32_t n, char out[3]) {
    write_two_digits(n, out);
    out[2] = '\0';
    return 2;
}

int32_t epocha_text_to_long(char const* s, size_t length) {
    return read_number(s, length);
}

struct tm* epocha_gmtime_r(int32_t t, struct tm* out) {
    day_facts facts = {0, 0};
    epocha_time_fields const f = unpack_with_facts(t, &facts);
    /* Each value is cast to the narrowest type that holds its range: struct
     * tm has int members in most C libraries, int8_t and int16_t ones in
     * avr-libc's. */
    memset(out, 0, sizeof *out);
    out->tm_sec = (int8_t)f.second;
    out->tm_min = (int8_t)f.minute;
    out->tm_hour = (int8_t)f.hour;
    out->tm_mday = (int8_t)f.day;
    out->tm_mon = (int8_t)(f.month - 1U);
    out->tm_year = (int16_t)(f.year - 1900U);
    /* 1900-03-01 is a Thursday, weekday 4 from Sunday. */
    out->tm_wday = (int8_t)remainder_of_week((value16)(facts.day + 4U));
    out->tm_yday = (int16_t)day_of_year(f, facts);
    out->tm_isdst = 0;
    return out;
}

int32_t epocha_timegm(const struct tm* tm) {
    /* Each member converts to the int parameter exactly, whatever its type
     * (int, or int8_t and int16_t in avr-libc). */
    return count_of_tm_fields(tm->tm_year, tm->tm_mon, tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_sec);
}

epocha_time_fields epocha_unpack_time_unsigned(uint32_t t) {
    return unpack_unsigned(t);
}

void epocha_unpack_time_unsigned_to(uint32_t t, epocha_time_fields* out) {
    *out = unpack_unsigned(t);
}

uint32_t epocha_pack_time_unsigned(epocha_time_fields f) {
    return pack_unsigned(f);
}

uint32_t epocha_pack_time_unsigned_from(const epocha_time_fields* f) {
    return pack_unsigned(*f);
}

int epocha_unpack_time64(int64_t t, epocha_time_fields* out) {
    return unpack64(t, out);
}

int64_t epocha_pack_time64(epocha_time_fields f) {
    return pack64(f);
}

int64_t epocha_pack_time64_from(const epocha_time_fields* f) {
    return pack64(*f);
}

int epocha_unpack_time_since(uint32_t count, int64_t start, epocha_time_fields* out) {
    return unpack_since(count, start, out);
}

/* The length of a text that must have `most` bytes or fewer: the NUL is
 * looked for no further than one byte past that. */
static size_t bounded_length(const char* s, size_t most) {
    size_t n = 0;
    while (n <= most && s[n] != '\0') ++n;
    return n;
}

int epocha_read_compile_time(const char* date_text, const char* time_text, int64_t* out) {
    if (date_text == NULL || time_text == NULL) return 0;
    return read_build_time(date_text, bounded_length(date_text, 11), time_text, bounded_length(time_text, 8),
                           out);
}

size_t epocha_iso_text(int64_t t, char out[21]) {
    size_t const length = write_iso(t, out);
    out[length] = '\0';
    return length;
}

int epocha_read_iso_time(const char* s, size_t length, int64_t* out) {
    return read_iso(s, length, out);
}
