/* SPDX-License-Identifier: MIT */
/*
 * The library's constants and the contents of its public tables, once for
 * both interfaces: <epocha/unix_time.h> and <epocha/unix_time.hpp> build
 * their own forms of them from these (macros, constexpr values, arrays),
 * and the core's tables of names are these lists. The core's other forms
 * of the month lengths, tables of the days before each month and formulas
 * for them, are proven against EPOCHA_MONTH_DAYS_LIST at compile time
 * (convert/tests/core_proofs.cpp).
 */
#ifndef EPOCHA_CORE_DEFINITIONS_H
#define EPOCHA_CORE_DEFINITIONS_H

#include <stdint.h>

/* Where a constant table of the C interface stays: in flash on AVR, whose
 * flash is an address space of its own, and where any constant is
 * elsewhere. With GCC the tables are PROGMEM, read with pgm_read_byte()
 * from <avr/pgmspace.h>; clang has no such attribute, and keeps them in
 * its address space 1 instead, where a pointer that says so reads flash
 * as it reads anything else (EPOCHA_FLASH_SPACE). */
#if defined(__AVR__) && defined(__clang__)
#define EPOCHA_FLASH __attribute__((address_space(1)))
#define EPOCHA_FLASH_SPACE __attribute__((address_space(1)))
#elif defined(__AVR__)
#include <avr/pgmspace.h>
#define EPOCHA_FLASH PROGMEM
#define EPOCHA_FLASH_SPACE
#else
#define EPOCHA_FLASH
#define EPOCHA_FLASH_SPACE
#endif

#define EPOCHA_SECONDS_PER_MINUTE INT32_C(60)
#define EPOCHA_SECONDS_PER_HOUR INT32_C(3600)
#define EPOCHA_SECONDS_PER_DAY INT32_C(86400)
#define EPOCHA_SECONDS_PER_YEAR INT32_C(31536000) /* 365 days */
#define EPOCHA_BASE_YEAR 1970                     /* year of count 0 */
/* The first and the last 64-bit count of the years 0000 to 9999:
 * 0000-01-01 00:00:00 and 9999-12-31 23:59:59. */
#define EPOCHA_FIRST_TIME64 (-INT64_C(62167219200))
#define EPOCHA_LAST_TIME64 INT64_C(253402300799)

/* Days in each month, January first, of a common year. */
#define EPOCHA_MONTH_DAYS_LIST 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31

#define EPOCHA_MONTH_NAMES_LIST \
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"

/* Entry k names the weekday of every day whose number, counted from 0 at
 * 1970-01-01 (a Thursday), leaves the non-negative remainder k modulo 7. */
#define EPOCHA_DAY_NAMES_LIST "Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"

#endif /* EPOCHA_CORE_DEFINITIONS_H */
