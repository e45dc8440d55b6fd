/* SPDX-License-Identifier: MIT */
/*
 * The texts of both interfaces, built from the library's own tables in
 * fixed widths, nothing from the locale: the date text, decimal text and
 * the forms made from it, and the reading of number text. Written once for
 * C and C++ (see arithmetic.h). The writers write no NUL; each interface
 * ends its texts as its own idiom has them.
 */
#ifndef EPOCHA_CORE_TEXT_H
#define EPOCHA_CORE_TEXT_H

#include "arithmetic.h"
#include "calendar.h"
#include "definitions.h"

/* The names the date text takes. The C interface has these tables of its
 * own and names them in EPOCHA_CORE_MONTH_NAMES and EPOCHA_CORE_DAY_NAMES
 * before it includes the core, so that they exist once in its program;
 * the C++ interface's arrays of names view the core's, the same for every
 * path. */
#if !defined(EPOCHA_CORE_MONTH_NAMES)
EPOCHA_CORE_COMMON_BEGIN
EPOCHA_CORE_TABLE char month_names[12][4] EPOCHA_CORE_FLASH = {EPOCHA_MONTH_NAMES_LIST};
EPOCHA_CORE_TABLE char day_names[7][4] EPOCHA_CORE_FLASH = {EPOCHA_DAY_NAMES_LIST};
EPOCHA_CORE_COMMON_END
#define EPOCHA_CORE_MONTH_NAMES month_names
#define EPOCHA_CORE_DAY_NAMES day_names
#endif

EPOCHA_CORE_BEGIN

/* ---- Writing */

/* The two digits of n, [0, 99], put_two_digits: */

#if EPOCHA_TABLES
/* from a table, where flash is no concern: "00", "01", ... "99"; */
EPOCHA_CORE_TABLE char digit_pairs[201] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
EPOCHA_CORE_FUNCTION void put_two_digits_from_table(char* at, value8 n) {
    at[0] = digit_pairs[(size_t)n * 2U];
    at[1] = digit_pairs[(size_t)n * 2U + 1U];
}
#endif

/* and with the tens as n * 205 / 2^11, a 16-bit product. */
EPOCHA_CORE_EXACT_QUOTIENT(tens, 10U, 99U, 205U, 11, 16);
EPOCHA_CORE_FUNCTION void put_two_digits_by_product(char* at, value8 n) {
    value8 const tens = (value8)((uint16_t)(n * 205U) >> 11);
    at[0] = (char)('0' + tens);
    at[1] = (char)('0' + (value8)(n - tens * 10U));
}

/* Five digits of n, [0, 99999], with leading zeros. */
EPOCHA_CORE_EXACT_QUOTIENT(ten_thousands_of_sixteenths, 625U, 6249U, 6711U, 22, 32);
EPOCHA_CORE_FUNCTION void put_five_digits(char* at, uint32_t n) {
    /* n / 10000 as (n / 16) / 625. */
    value16 const first = (value16)(product16((value16)(n >> 4), 6711U) >> 22);
    value16 const rest = (value16)(n - product16(first, 10000U)); /* [0, 9999] */
    value16 const hundreds = (value16)(product16(rest, 5243U) >> 19);
    at[0] = (char)('0' + first);
    put_two_digits(at + 1, (value8)hundreds);
    put_two_digits(at + 3, (value8)(rest - hundreds * 100U));
}

/* The number of decimal digits of n, [1, 10], as a sum of comparisons that
 * no branch steers. */
EPOCHA_CORE_FUNCTION size_t decimal_length(uint32_t n) {
    return 1U + (size_t)(n >= 10U) + (size_t)(n >= 100U) + (size_t)(n >= 1000U) + (size_t)(n >= 10000U) +
           (size_t)(n >= 100000U) + (size_t)(n >= 1000000U) + (size_t)(n >= 10000000U) +
           (size_t)(n >= 100000000U) + (size_t)(n >= 1000000000U);
}

/* n in signed decimal, in full, at out, and the length, [1, 11],
 * write_decimal; the magnitude in unsigned arithmetic, so that -2147483648
 * is not negated in a signed type: */

/* in digit pairs from the end, each quotient by 100 a multiplication; */
EPOCHA_CORE_EXACT_QUOTIENT(hundredth, 100U, UINT32_C(0xFFFFFFFF), UINT32_C(1374389535), 37, 64);
EPOCHA_CORE_FUNCTION size_t write_decimal_by_pairs(int32_t n, char* out) {
    uint32_t magnitude = n < 0 ? 0U - (uint32_t)n : (uint32_t)n;
    size_t const length = (n < 0 ? 1U : 0U) + decimal_length(magnitude);
    char* end = out + length;
    while (magnitude >= 100U) {
        uint32_t const rest = multiply_high(magnitude, UINT32_C(1374389535)) >> 5;
        end -= 2;
        put_two_digits(end, (value8)(magnitude - rest * 100U));
        magnitude = rest;
    }
    if (magnitude >= 10U) {
        put_two_digits(end - 2, (value8)magnitude);
    } else {
        end[-1] = (char)('0' + magnitude);
    }
    if (n < 0) out[0] = '-';
    return length;
}

/* and in two runs of five digits, with no product wider than 16 x 16 bits:
 * the five above 10^5 from the top 16 bits times 2^16 / 10^5, rounded
 * down, at most 1 short, which one conditional step makes up. */
EPOCHA_CORE_FUNCTION size_t write_decimal_by_fives(int32_t n, char* out) {
    uint32_t const magnitude = n < 0 ? 0U - (uint32_t)n : (uint32_t)n;
    value16 high = product16_high((value16)(magnitude >> 16), 42949U);
    uint32_t low = magnitude - (product16(high, 50000U) << 1);
    if (low >= UINT32_C(100000)) {
        low -= UINT32_C(100000);
        ++high;
    }
    /* high: [0, 21474], low: [0, 99999] */
    char digits[10];
    put_five_digits(digits, high);
    put_five_digits(digits + 5, low);

    size_t first = 0;
    while (first < 9 && digits[first] == '0') ++first; /* the last digit stays */
    size_t length = 0;
    if (n < 0) out[length++] = '-';
    while (first < 10) out[length++] = digits[first++];
    return length;
}

/* n in decimal right-aligned in `width` places (at most 10), padded with
 * spaces, a longer number cut to its first 10 characters; returns the
 * length, [1, 10]. */
EPOCHA_CORE_FUNCTION size_t write_number(int32_t n, int16_t width, char* out) {
    char decimal[11];
    size_t const length = write_decimal(n, decimal);
    size_t const kept = length < 10 ? length : 10;
    size_t places = 10;
    if (width < 10) places = width < 0 ? 0 : (size_t)width;
    size_t at = 0;
    while (at + kept < places) out[at++] = ' ';
    for (size_t i = 0; i < kept; ++i) out[at + i] = decimal[i];
    return at + kept;
}

/* n in two places with a leading zero; a longer number cut to its first
 * two characters. */
EPOCHA_CORE_FUNCTION void write_two_digits(int32_t n, char* out) {
    if (n >= 0 && n < 100) {
        put_two_digits(out, (value8)n);
        return;
    }
    /* Every other number has two characters or more in decimal. The
     * analyzer does not follow the length through write_decimal's loop,
     * and takes the second for unwritten. */
    char decimal[11];
    (void)write_decimal(n, decimal);
    /* NOLINTBEGIN(clang-analyzer-core.uninitialized.Assign) */
    out[0] = decimal[0];
    out[1] = decimal[1];
    /* NOLINTEND(clang-analyzer-core.uninitialized.Assign) */
}

/* A three-letter name from its table (in flash on AVR), and a space; out
 * of line where code size counts, since the date text puts two. */
EPOCHA_CORE_SHARED_PIECE void put_name(char* at, char const EPOCHA_CORE_FLASH_SPACE* name) {
    at[0] = (char)EPOCHA_CORE_READ_BYTE(name);
    at[1] = (char)EPOCHA_CORE_READ_BYTE(name + 1);
    at[2] = (char)EPOCHA_CORE_READ_BYTE(name + 2);
    at[3] = ' ';
}

/* The date text of t, 24 characters: weekday, month, day of the month
 * right-aligned in two places, hh:mm:ss, year. An unpacked count has a day
 * [1, 31], an hour, minute and second of two digits and a year [1901,
 * 2038] of four, so every character has its fixed place in
 * "Www Mmm dd hh:mm:ss yyyy". */
EPOCHA_CORE_FUNCTION void format_time(int32_t t, char* out) {
    fields f; /* all written by unpack_with_day */
    value16 const day = unpack_with_day(t, &f);
    put_name(out, EPOCHA_CORE_DAY_NAMES[remainder_of_week(day)]);
    put_name(out + 4, EPOCHA_CORE_MONTH_NAMES[f.month - 1U]);
    put_two_digits(out + 8, (value8)f.day);
    if (f.day < 10) out[8] = ' ';
    out[10] = ' ';
    put_two_digits(out + 11, (value8)f.hour);
    out[13] = ':';
    put_two_digits(out + 14, (value8)f.minute);
    out[16] = ':';
    put_two_digits(out + 17, (value8)f.second);
    out[19] = ' ';
    value8 const century = f.year >= 2000 ? 20U : 19U;
    put_two_digits(out + 20, century);
    put_two_digits(out + 22, (value8)(f.year - century * 100U));
}

/* The four digits of a year [0, 9999]. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION void put_year(char* at, value16 year) {
    value8 const century = (value8)(product16(year, 5243U) >> 19);
    put_two_digits(at, century);
    put_two_digits(at + 2, (value8)(year - century * 100U));
}

/* The ISO 8601 text of a 64-bit count in the form of RFC 3339,
 * "yyyy-mm-ddThh:mm:ssZ", 20 characters; where the count lies outside the
 * years 0000 to 9999, nothing, and 0. */
EPOCHA_CORE_FUNCTION size_t write_iso(int64_t t, char* out) {
    fields f = {0, 0, 0, 0, 0, 0};
    if (!unpack64(t, &f)) return 0;
    put_year(out, f.year);
    out[4] = '-';
    put_two_digits(out + 5, (value8)f.month);
    out[7] = '-';
    put_two_digits(out + 8, (value8)f.day);
    out[10] = 'T';
    put_two_digits(out + 11, (value8)f.hour);
    out[13] = ':';
    put_two_digits(out + 14, (value8)f.minute);
    out[16] = ':';
    put_two_digits(out + 17, (value8)f.second);
    out[19] = 'Z';
    return 20;
}

/* ---- Reading */

/* The value of a hexadecimal digit, 16 for any other byte; bytes above 127
 * are no digits whatever the locale. */
EPOCHA_CORE_FUNCTION value8 hex_digit_value(char c) {
    value8 const b = (uint8_t)c;
    if ((value8)(b - '0') < 10U) return (value8)(b - '0');
    value8 const letter = (value8)((uint8_t)(b | 0x20U) - 'a'); /* either case */
    return letter < 6U ? (value8)(letter + 10U) : 16U;
}

/* The number that the digits from s to end read as, each kind of number
 * text its own way: the value gathered in unsigned arithmetic, never past
 * the limit, and the sign applied last, or 0 where the digits do not read. */

/* The int32_t of magnitude u, negated where `negative`. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int32_t with_sign(uint32_t u, value8 negative) {
    return to_signed(negative ? 0U - u : u);
}

/* Hexadecimal: at most 8 significant digits, leading zeros skipped, as a
 * 32-bit pattern; decimal is the common text. */
EPOCHA_CORE_RARE_STEP int32_t read_hexadecimal(char const* s, char const* end, value8 negative) {
    uint32_t value = 0;
    value8 significant = 0;
    while (s != end) {
        value8 const d = hex_digit_value(*s++);
        if (d >= 16U || significant == 8) return 0;
        if (value == 0 && d == 0) continue; /* leading zero */
        ++significant;
        value = value << 4 | d;
    }
    return with_sign(value, negative);
}

/* c - '0' for a decimal digit, and more than 9 for every other byte. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION value8 decimal_digit_value(char c) {
    return (value8)((uint8_t)c - (uint8_t)'0');
}

/* The value of `count` decimal digits from p, at most five, or 100000
 * where one of them is no digit. */
EPOCHA_CORE_FUNCTION uint32_t decimal_run(char const* p, size_t count) {
    uint32_t value = 0;
    for (size_t k = 0; k < count; ++k) {
        uint32_t const d = decimal_digit_value(p[k]);
        if (d > 9) return 100000U;
        value = value * 10U + d;
    }
    return value;
}

/* The value of the five decimal digits from p, in a fixed run of
 * multiply-adds that no branch steers; `invalid` becomes nonzero where one
 * of them is no digit. */
EPOCHA_CORE_FUNCTION uint32_t five_digits(char const* p, uint32_t* invalid) {
    uint32_t const d0 = decimal_digit_value(p[0]);
    uint32_t const d1 = decimal_digit_value(p[1]);
    uint32_t const d2 = decimal_digit_value(p[2]);
    uint32_t const d3 = decimal_digit_value(p[3]);
    uint32_t const d4 = decimal_digit_value(p[4]);
    *invalid |= (uint32_t)(d0 > 9) | (uint32_t)(d1 > 9) | (uint32_t)(d2 > 9) | (uint32_t)(d3 > 9) |
                (uint32_t)(d4 > 9);
    return d0 * 10000U + d1 * 1000U + d2 * 100U + d3 * 10U + d4;
}

/* Decimal: leading zeros skipped, the magnitude at most 2^31
 * - 1, or 2^31 where `negative`. At most ten digits are significant: 10^10
 * is past every 32-bit value. */

/* More than five digits as their last five, in a fixed run of
 * multiply-adds, and the digits before them, in a short loop; the two
 * chains are independent, so the processor runs them side by side, and
 * one product joins them. Ten digits are within the limit while the high
 * five are below 21474, or equal it and the low five are at most 83647
 * (83648 with "-"); */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int32_t read_decimal_in_two_runs(char const* s, size_t at,
                                                                         size_t length, value8 negative) {
    while (at < length && s[at] == '0') ++at; /* leading zeros */
    size_t const significant = length - at;
    if (significant > 10) return 0;
    char const* const first = s + at;
    if (significant <= 5) {
        uint32_t const value = decimal_run(first, significant);
        return value >= 100000U ? 0 : with_sign(value, negative);
    }
    size_t const high_digits = significant - 5;
    uint32_t const high = decimal_run(first, high_digits);
    uint32_t bad = 0;
    uint32_t const low = five_digits(first + high_digits, &bad);
    /* Fewer than ten digits stay below 10^9 < 2^31. */
    if (high >= 100000U || bad != 0 ||
        (high_digits == 5 && (high > 21474U || (high == 21474U && low > 83647U + negative))))
        return 0;
    return with_sign(high * 100000U + low, negative);
}

/* and digit by digit, where a product takes longer than a step. */
EPOCHA_CORE_INLINE EPOCHA_CORE_FUNCTION int32_t read_decimal_by_digits(char const* s, char const* end,
                                                                       value8 negative) {
    while (s != end && *s == '0') ++s; /* leading zeros */
    size_t const significant = (size_t)(end - s);
    if (significant > 10) return 0;
    uint32_t value = 0;
    while (s != end) {
        value8 const d = decimal_digit_value(*s++);
        if (d > 9U) return 0;
        value = value * 10U + d;
    }
    /* Of ten digits, a first digit of 3 or more makes 3 * 10^9 or more, out
     * of range whether it wrapped or not; the others are below 2^32, and
     * exact. */
    if (value > UINT32_C(2147483647) + negative || (significant == 10 && *(end - 10) > '2')) return 0;
    return with_sign(value, negative);
}

/* The number text of the `length` bytes at s (s may be a null pointer when
 * length is 0): leading spaces (code 32 only), an optional "+" or "-", then
 * decimal digits or "$" and hexadecimal digits, running to the end.
 * Decimal must fit the signed 32-bit range after the sign; hexadecimal
 * takes at most 32 significant bits as a two's-complement pattern, which a
 * "-" then negates. Any other text reads as 0: read_number. "$" alone
 * reads as 0 in read_hexadecimal, as text without a digit does. */

/* Through the text by index, and decimal in two runs; */
EPOCHA_CORE_FUNCTION int32_t read_number_in_two_runs(char const* s, size_t length) {
    size_t at = 0;
    while (at < length && s[at] == ' ') ++at;
    value8 negative = 0;
    if (at < length && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
    if (at < length && s[at] == '$') return read_hexadecimal(s + at + 1, s + length, negative);
    if (at == length) return 0; /* no digit at all */
    return read_decimal_in_two_runs(s, at, length, negative);
}

/* and by pointer, and decimal digit by digit. */
EPOCHA_CORE_FUNCTION int32_t read_number_by_digits(char const* s, size_t length) {
    if (length == 0) return 0;
    char const* const end = s + length;
    while (s != end && *s == ' ') ++s;
    value8 negative = 0;
    if (s != end && (*s == '+' || *s == '-')) negative = *s++ == '-';
    if (s != end && *s == '$') return read_hexadecimal(s + 1, end, negative);
    if (s == end) return 0; /* no digit at all */
    return read_decimal_by_digits(s, end, negative);
}

/* The value of the two decimal digits at p, or 100 where either is no
 * digit. */
EPOCHA_CORE_FUNCTION value8 two_digits_value(char const* p) {
    value8 const tens = decimal_digit_value(p[0]);
    value8 const ones = decimal_digit_value(p[1]);
    if (tens > 9U || ones > 9U) return 100U;
    return (value8)(tens * 10U + ones);
}

/* The year of the four decimal digits at p, or 10000 where one is no
 * digit. */
EPOCHA_CORE_FUNCTION value16 year_value(char const* p) {
    value8 const high = two_digits_value(p);
    value8 const low = two_digits_value(p + 2);
    if (high > 99U || low > 99U) return 10000U;
    return (value16)(high * 100U + low);
}

/* The date-time of RFC 3339 in the `length` bytes at s, nothing before or
 * after: yyyy-mm-dd, "T", "t" or a space, hh:mm:ss, an optional fraction
 * ("." and one or more digits, dropped toward the past), and "Z", "z" or an
 * offset +hh:mm or -hh:mm (hours [0, 23], minutes [0, 59]), which is taken
 * away to give the count. The count into *out and 1; for any other text 0,
 * and *out is left alone. */
EPOCHA_CORE_FUNCTION int read_iso(char const* s, size_t length, int64_t* out) {
    if (length < 20U) return 0;
    value16 const year = year_value(s);
    value16 const month = two_digits_value(s + 5);
    value16 const day = two_digits_value(s + 8);
    value16 const hour = two_digits_value(s + 11);
    value16 const minute = two_digits_value(s + 14);
    value16 const second = two_digits_value(s + 17);
    if (s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't' && s[10] != ' ') || s[13] != ':' ||
        s[16] != ':' || !is_calendar_time(year, month, day, hour, minute, second))
        return 0;
    size_t at = 19;
    if (s[at] == '.') {
        size_t const first = ++at;
        while (at < length && decimal_digit_value(s[at]) <= 9U) ++at;
        if (at == first || at == length) return 0;
    }
    int32_t offset = 0;
    char const zone = s[at];
    if (zone == '+' || zone == '-') {
        if (length - at != 6U || s[at + 3] != ':') return 0;
        value8 const hours = two_digits_value(s + at + 1);
        value8 const minutes = two_digits_value(s + at + 4);
        if (hours > 23U || minutes > 59U) return 0;
        offset = (int32_t)(hours * 60U + minutes) * 60;
        if (zone == '-') offset = -offset;
    } else if ((zone != 'Z' && zone != 'z') || length - at != 1U) {
        return 0;
    }
    /* A second 60 or an offset may carry the time past 9999 or before
     * 0000, where iso_text has no text for it. */
    int64_t const t = pack64(year, month, day, hour, minute, second) - offset;
    if (t < EPOCHA_CORE_FIRST_TIME64 || t > EPOCHA_CORE_LAST_TIME64) return 0;
    *out = t;
    return 1;
}

/* The count of the build time from the texts of __DATE__, "Mmm dd yyyy"
 * with a day below 10 after a space ("Dec  4 2026"), and __TIME__,
 * "hh:mm:ss", each of its exact length: into *out, and 1; for any other
 * texts 0, and *out is left alone. */
EPOCHA_CORE_FUNCTION int read_compile_time(char const* date_text, size_t date_length, char const* time_text,
                                           size_t time_length, int64_t* out) {
    if (date_length != 11U || time_length != 8U) return 0;
    value8 month = 0;
    for (value8 m = 0; m < 12U; ++m) {
        char const EPOCHA_CORE_FLASH_SPACE* const name = EPOCHA_CORE_MONTH_NAMES[m];
        if ((char)EPOCHA_CORE_READ_BYTE(name) == date_text[0] &&
            (char)EPOCHA_CORE_READ_BYTE(name + 1) == date_text[1] &&
            (char)EPOCHA_CORE_READ_BYTE(name + 2) == date_text[2])
            month = (value8)(m + 1U);
    }
    /* A day of one digit stands after a space, one of two digits starts
     * with 1, 2 or 3: never a leading zero. */
    value8 day = 100U;
    if (date_text[4] == ' ') {
        value8 const digit = decimal_digit_value(date_text[5]);
        if (digit >= 1U && digit <= 9U) day = digit;
    } else if (date_text[4] != '0') {
        day = two_digits_value(date_text + 4);
    }
    value16 const year = year_value(date_text + 7);
    value16 const hour = two_digits_value(time_text);
    value16 const minute = two_digits_value(time_text + 3);
    value16 const second = two_digits_value(time_text + 6);
    if (date_text[3] != ' ' || date_text[6] != ' ' || time_text[2] != ':' || time_text[5] != ':' ||
        !is_calendar_time(year, month, day, hour, minute, second))
        return 0;
    *out = pack64(year, month, day, hour, minute, second);
    return 1;
}

EPOCHA_CORE_END

#endif /* EPOCHA_CORE_TEXT_H */
