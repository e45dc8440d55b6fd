/* SPDX-License-Identifier: MIT */
/*
 * The library's constants and the contents of its public tables, once for
 * both interfaces: <epocha/unix_time.h> and <epocha/unix_time.hpp> build
 * their own forms of them from these (macros, constexpr values, arrays),
 * and the core (calendar.h, text.h) reads the same lists.
 */
#ifndef EPOCHA_CORE_DEFINITIONS_H
#define EPOCHA_CORE_DEFINITIONS_H

#include <stdint.h>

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
