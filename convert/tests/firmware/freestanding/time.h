/* SPDX-License-Identifier: MIT */
/*
 * <time.h> for a target whose toolchain has no C library (MSP430 with
 * clang): the broken-down time of the C standard, which epocha_gmtime_r
 * and epocha_timegm take, with its nine int members. Nothing else of the
 * standard header is needed by the library or its test firmware, so
 * nothing else is declared.
 */
#ifndef EPOCHA_FREESTANDING_TIME_H
#define EPOCHA_FREESTANDING_TIME_H

struct tm {
    int tm_sec;   /* [0, 60] */
    int tm_min;   /* [0, 59] */
    int tm_hour;  /* [0, 23] */
    int tm_mday;  /* [1, 31] */
    int tm_mon;   /* [0, 11], months since January */
    int tm_year;  /* years since 1900 */
    int tm_wday;  /* [0, 6], days since Sunday */
    int tm_yday;  /* [0, 365], days since January 1 */
    int tm_isdst; /* 0: no daylight saving time */
};

#endif /* EPOCHA_FREESTANDING_TIME_H */
