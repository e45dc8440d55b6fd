/* SPDX-License-Identifier: MIT */
/*
 * An ATmega328P firmware that calls one operation, of ours or of avr-libc,
 * or a set of them, each behind a wrapper that is never inlined, on inputs
 * read from volatile objects so that nothing is worked out at compile
 * time. Built with PROBE_<name> for each operation it is to call (see
 * bench/avr.sh), or with none for the empty firmware that the others are
 * measured against; the inputs are in every firmware, the empty one
 * included, so that none of them counts toward an operation.
 */
#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>

#define WRAPPER __attribute__((noinline, noclone))

/* The inputs, and a sink for every result. */
static char const* volatile text = "-1234567890";
static size_t volatile text_length = 11;
static int32_t volatile count = 1234567890;
static int16_t volatile width = 12;
static uint16_t volatile field = 7;
static uint8_t volatile sink;

/* Keeps the `size` bytes at `data` alive as if read. */
static WRAPPER void keep(void const* data, size_t size) {
    __asm__ volatile("" : : "r"(data), "r"(size) : "memory");
}

#if defined(PROBE_unpack_time)
static WRAPPER void probe_unpack_time(void) {
    epocha_time_fields const f = epocha_unpack_time(count);
    keep(&f, sizeof f);
}
#endif
#if defined(PROBE_pack_time)
static WRAPPER void probe_pack_time(void) {
    epocha_time_fields f;
    f.year = f.month = f.day = f.hour = f.minute = f.second = field;
    int32_t const t = epocha_pack_time(f);
    keep(&t, sizeof t);
}
#endif
#if defined(PROBE_format_time)
static WRAPPER void probe_format_time(void) {
    char out[25];
    keep(out, epocha_format_time(count, out));
}
#endif
#if defined(PROBE_decimal_text)
static WRAPPER void probe_decimal_text(void) {
    char out[12];
    keep(out, epocha_decimal_text(count, out));
}
#endif
#if defined(PROBE_number_text)
static WRAPPER void probe_number_text(void) {
    char out[11];
    keep(out, epocha_number_text(count, width, out));
}
#endif
#if defined(PROBE_two_digit_text)
static WRAPPER void probe_two_digit_text(void) {
    char out[3];
    keep(out, epocha_two_digit_text(count, out));
}
#endif
#if defined(PROBE_text_to_long)
static WRAPPER void probe_text_to_long(void) {
    int32_t const n = epocha_text_to_long(text, text_length);
    keep(&n, sizeof n);
}
#endif
#if defined(PROBE_gmtime_r)
static WRAPPER void probe_gmtime_r(void) {
    struct tm tm;
    keep(epocha_gmtime_r(count, &tm), sizeof tm);
}
#endif
#if defined(PROBE_timegm)
static WRAPPER void probe_timegm(void) {
    struct tm tm = {0};
    tm.tm_mday = tm.tm_mon = tm.tm_hour = (int8_t)field;
    tm.tm_year = (int16_t)field;
    int32_t const t = epocha_timegm(&tm);
    keep(&t, sizeof t);
}
#endif

/* avr-libc's, whose time_t counts unsigned seconds from 2000-01-01. */
#if defined(PROBE_libc_gmtime_r)
static WRAPPER void probe_libc_gmtime_r(void) {
    time_t const t = (time_t)count;
    struct tm tm;
    gmtime_r(&t, &tm);
    keep(&tm, sizeof tm);
}
#endif
#if defined(PROBE_libc_mk_gmtime)
static WRAPPER void probe_libc_mk_gmtime(void) {
    struct tm tm = {0};
    tm.tm_mday = tm.tm_mon = tm.tm_hour = (int8_t)field;
    tm.tm_year = (int16_t)(field + 100);
    time_t const t = mk_gmtime(&tm);
    keep(&t, sizeof t);
}
#endif
#if defined(PROBE_libc_asctime_r)
static WRAPPER void probe_libc_asctime_r(void) {
    time_t const t = (time_t)count;
    struct tm tm;
    char out[26];
    gmtime_r(&t, &tm);
    asctime_r(&tm, out);
    keep(out, sizeof out);
}
#endif
#if defined(PROBE_libc_strtol)
static WRAPPER void probe_libc_strtol(void) {
    long const n = strtol(text, NULL, 10);
    keep(&n, sizeof n);
}
#endif

int main(void) {
    keep((void const*)&text, sizeof text);
    keep((void const*)&text_length, sizeof text_length);
    keep((void const*)&count, sizeof count);
    keep((void const*)&width, sizeof width);
    keep((void const*)&field, sizeof field);
#if defined(PROBE_unpack_time)
    probe_unpack_time();
#endif
#if defined(PROBE_pack_time)
    probe_pack_time();
#endif
#if defined(PROBE_format_time)
    probe_format_time();
#endif
#if defined(PROBE_decimal_text)
    probe_decimal_text();
#endif
#if defined(PROBE_number_text)
    probe_number_text();
#endif
#if defined(PROBE_two_digit_text)
    probe_two_digit_text();
#endif
#if defined(PROBE_text_to_long)
    probe_text_to_long();
#endif
#if defined(PROBE_gmtime_r)
    probe_gmtime_r();
#endif
#if defined(PROBE_timegm)
    probe_timegm();
#endif
#if defined(PROBE_libc_gmtime_r)
    probe_libc_gmtime_r();
#endif
#if defined(PROBE_libc_mk_gmtime)
    probe_libc_mk_gmtime();
#endif
#if defined(PROBE_libc_asctime_r)
    probe_libc_asctime_r();
#endif
#if defined(PROBE_libc_strtol)
    probe_libc_strtol();
#endif
    sink = 0;
    return 0;
}
