/* SPDX-License-Identifier: MIT */
/*
 * <time.h> for firmware built with no C library (-ffreestanding -nostdinc,
 * the ColdFire and OpenRISC targets): the struct tm that epocha_gmtime_r
 * and epocha_timegm take, with the nine members that C requires, all int.
 * Nothing else: neither the library nor the test firmware uses more of it.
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
    int tm_isdst; /* > 0 in daylight saving time, 0 outside it, < 0 unknown */
};

#endif /* EPOCHA_FREESTANDING_TIME_H */
