/* SPDX-License-Identifier: MIT */
/*
 * The definitions of the C interface, <epocha/unix_time.h>: each function
 * hands its arguments to the core and ends a text with a NUL, and the
 * struct tm functions move the core's values into the members; the
 * arithmetic is all in the core, which the C++ interface shares.
 * unix_time.c compiles them into libepocha, and a program that defines
 * EPOCHA_INLINE takes them from <epocha/unix_time.h> into its own
 * translation unit, where the core's names are undone at the end (names.h).
 */
#ifndef EPOCHA_CORE_C_INTERFACE_H
#define EPOCHA_CORE_C_INTERFACE_H

#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <time.h>

#include "../unix_time.h"

/* The core works on the interface's own record, and writes the date text
 * from the interface's own tables of names. */
#define EPOCHA_CORE_FIELDS epocha_time_fields
#define EPOCHA_CORE_MONTH_NAMES epocha_month_names
#define EPOCHA_CORE_DAY_NAMES epocha_day_names
#include "calendar.h"
#include "text.h"

EPOCHA_CORE_ASSERT(int_is_16_or_32_bits, INT_MAX == 32767 || INT_MAX == 2147483647);
EPOCHA_CORE_ASSERT(six_fields_unpadded, sizeof(epocha_time_fields) == 12);

/* A linker that keeps each object whole, SDCC's, keeps every function of
 * an object that one of them is linked for. Built once for each unit, with
 * EPOCHA_UNIT from 0 to EPOCHA_CORE_LAST_UNIT, libepocha is one object
 * for the tables and one for each function, and a firmware takes only what
 * it calls; without EPOCHA_UNIT it is one object. */
#define EPOCHA_CORE_LAST_UNIT 22
#if defined(EPOCHA_UNIT)
#define EPOCHA_CORE_UNIT(n) (EPOCHA_UNIT == (n))
#else
#define EPOCHA_CORE_UNIT(n) 1
#endif

#if !defined(EPOCHA_INLINE) && EPOCHA_CORE_UNIT(0)
const uint8_t epocha_month_days[12] EPOCHA_FLASH = {EPOCHA_MONTH_DAYS_LIST};
const char epocha_month_names[12][4] EPOCHA_FLASH = {EPOCHA_MONTH_NAMES_LIST};
const char epocha_day_names[7][4] EPOCHA_FLASH = {EPOCHA_DAY_NAMES_LIST};
#endif

/* Where GCC for a 64-bit little-endian processor calls the library, it
 * builds a record of six uint16_t that it returns or stores in part
 * through the stack, two halves stored and a word loaded, which stalls the
 * load on x86-64; from one 64-bit and one 32-bit value, laid out as the
 * processor lays them out, it builds the record in registers. Inline, the
 * compiler sees where the record goes, and each field is stored as it is
 * found. */
#if defined(__GNUC__) && !defined(__clang__) && defined(__BYTE_ORDER__) && \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && UINTPTR_MAX > UINT32_MAX && !defined(EPOCHA_INLINE)
#define EPOCHA_CORE_RECORD_IN_WORDS 1
#else
#define EPOCHA_CORE_RECORD_IN_WORDS 0
#endif

/* Record f into *out, in two words where they serve. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void stored_record(epocha_time_fields const* f,
                                                           epocha_time_fields* out) {
#if EPOCHA_CORE_RECORD_IN_WORDS
    uint64_t const first =
        f->year | (uint32_t)f->month << 16 | (uint64_t)f->day << 32 | (uint64_t)f->hour << 48;
    uint32_t const last = f->minute | (uint32_t)f->second << 16;
    memcpy((unsigned char*)out + sizeof first, &last, sizeof last);
    memcpy(out, &first, sizeof first);
#else
    *out = *f;
#endif
}

#if EPOCHA_CORE_UNIT(1)
EPOCHA_API void epocha_unpack_time_to(int32_t t, epocha_time_fields* out) {
#if EPOCHA_CORE_RECORD_IN_WORDS
    epocha_time_fields f;
    unpack(t, &f);
    stored_record(&f, out);
#else
    unpack(t, out);
#endif
}
#endif

#if EPOCHA_CORE_UNIT(2)
EPOCHA_API int32_t epocha_pack_time_from(const epocha_time_fields* f) {
    return pack(f->year, f->month, f->day, f->hour, f->minute, f->second);
}
#endif

#if EPOCHA_CORE_UNIT(3)
EPOCHA_API void epocha_unpack_time_unsigned_to(uint32_t t, epocha_time_fields* out) {
#if EPOCHA_CORE_RECORD_IN_WORDS
    epocha_time_fields f;
    unpack_unsigned(t, &f);
    stored_record(&f, out);
#else
    unpack_unsigned(t, out);
#endif
}
#endif

#if EPOCHA_CORE_UNIT(4)
EPOCHA_API uint32_t epocha_pack_time_unsigned_from(const epocha_time_fields* f) {
    return pack_unsigned(f->year, f->month, f->day, f->hour, f->minute, f->second);
}
#endif

#if EPOCHA_CORE_UNIT(5)
EPOCHA_API int64_t epocha_pack_time64_from(const epocha_time_fields* f) {
    return pack64(f->year, f->month, f->day, f->hour, f->minute, f->second);
}
#endif

#if EPOCHA_RECORDS_BY_VALUE
/* The record f to return: made as stored_record makes it where that
 * serves, else member by member with GCC. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION epocha_time_fields returned_record(epocha_time_fields const* f) {
#if EPOCHA_CORE_RECORD_IN_WORDS
    epocha_time_fields out;
    stored_record(f, &out);
    return out;
#elif defined(__GNUC__) && !defined(__clang__)
    /* Member by member: GCC copies a whole record of halves through
     * memcpy, byte by byte on the smaller processors. */
    epocha_time_fields out;
    out.year = f->year;
    out.month = f->month;
    out.day = f->day;
    out.hour = f->hour;
    out.minute = f->minute;
    out.second = f->second;
    return out;
#else
    return *f;
#endif
}

#if EPOCHA_CORE_UNIT(6)
EPOCHA_API epocha_time_fields epocha_unpack_time(int32_t t) {
    epocha_time_fields f;
    unpack(t, &f);
    return returned_record(&f);
}
#endif

#if EPOCHA_CORE_UNIT(7)
EPOCHA_API int32_t epocha_pack_time(epocha_time_fields f) {
    return pack(f.year, f.month, f.day, f.hour, f.minute, f.second);
}
#endif

#if EPOCHA_CORE_UNIT(8)
EPOCHA_API epocha_time_fields epocha_unpack_time_unsigned(uint32_t t) {
    epocha_time_fields f;
    unpack_unsigned(t, &f);
    return returned_record(&f);
}
#endif

#if EPOCHA_CORE_UNIT(9)
EPOCHA_API uint32_t epocha_pack_time_unsigned(epocha_time_fields f) {
    return pack_unsigned(f.year, f.month, f.day, f.hour, f.minute, f.second);
}
#endif

#if EPOCHA_CORE_UNIT(10)
EPOCHA_API int64_t epocha_pack_time64(epocha_time_fields f) {
    return pack64(f.year, f.month, f.day, f.hour, f.minute, f.second);
}
#endif
#endif

#if EPOCHA_CORE_UNIT(11)
EPOCHA_API size_t epocha_format_time(int32_t t, char out[25]) {
    format_time(t, out);
    out[24] = '\0';
    return 24;
}
#endif

#if EPOCHA_CORE_UNIT(12)
EPOCHA_API size_t epocha_decimal_text(int32_t n, char out[12]) {
    size_t const length = write_decimal(n, out);
    out[length] = '\0';
    return length;
}
#endif

#if EPOCHA_CORE_UNIT(13)
EPOCHA_API size_t epocha_number_text(int32_t n, int16_t width, char out[11]) {
    size_t const length = write_number(n, width, out);
    out[length] = '\0';
    return length;
}
#endif

#if EPOCHA_CORE_UNIT(14)
EPOCHA_API size_t epocha_two_digit_text(int32_t n, char out[3]) {
    write_two_digits(n, out);
    out[2] = '\0';
    return 2;
}
#endif

#if EPOCHA_CORE_UNIT(15)
EPOCHA_API int32_t epocha_text_to_long(char const* s, size_t length) {
    return read_number(s, length);
}
#endif

#if EPOCHA_CORE_UNIT(16)
EPOCHA_API struct tm* epocha_gmtime_r(int32_t t, struct tm* out) {
    tm_values v;
    unpack_tm(t, &v);
    /* Members that a C library adds (tm_gmtoff, tm_zone) are 0. */
    memset(out, 0, sizeof *out);
    out->tm_sec = v.second;
    out->tm_min = v.minute;
    out->tm_hour = v.hour;
    out->tm_mday = v.day;
    out->tm_mon = v.month;
    out->tm_year = v.year;
    out->tm_wday = v.weekday;
    out->tm_yday = v.year_day;
    out->tm_isdst = 0;
    return out;
}
#endif

#if EPOCHA_TIMEGM && EPOCHA_CORE_UNIT(17)
EPOCHA_API int32_t epocha_timegm(const struct tm* tm) {
    /* Each member converts to the int32_t parameter exactly, whatever its
     * type (int, or int8_t and int16_t in avr-libc). */
    return count_of_tm_fields(tm->tm_year, tm->tm_mon, tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_sec);
}
#endif

#if EPOCHA_CORE_UNIT(18)
EPOCHA_API int epocha_unpack_time64(int64_t t, epocha_time_fields* out) {
    return unpack64(t, out);
}
#endif

#if EPOCHA_CORE_UNIT(19)
EPOCHA_API int epocha_unpack_time_since(uint32_t count, int64_t start, epocha_time_fields* out) {
    return unpack_since(count, start, out);
}
#endif

/* The length of a text that must have `most` bytes or fewer: the NUL is
 * looked for no further than one byte past that. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION size_t bounded_length(const char* s, size_t most) {
    size_t n = 0;
    while (n <= most && s[n] != '\0') ++n;
    return n;
}

#if EPOCHA_CORE_UNIT(20)
EPOCHA_API int epocha_read_compile_time(const char* date_text, const char* time_text, int64_t* out) {
    if (date_text == NULL || time_text == NULL) return 0;
    return read_compile_time(date_text, bounded_length(date_text, 11), time_text,
                             bounded_length(time_text, 8), out);
}
#endif

#if EPOCHA_CORE_UNIT(21)
EPOCHA_API size_t epocha_iso_text(int64_t t, char out[21]) {
    size_t const length = write_iso(t, out);
    out[length] = '\0';
    return length;
}
#endif

#if EPOCHA_CORE_UNIT(22)
EPOCHA_API int epocha_read_iso_time(const char* s, size_t length, int64_t* out) {
    return read_iso(s, length, out);
}
#endif

/* The core's names, and the names of its steps, are undone. */
#include "names.h"

#endif /* EPOCHA_CORE_C_INTERFACE_H */
