/* SPDX-License-Identifier: MIT */
/*
 * The part of <time.h> that the library's C interface needs, for targets
 * that Debian gives no C library (MSP430 with clang, OpenRISC 1000): the
 * nine standard members of struct tm, all int, as C99 lists them. Only a
 * build for such a target puts this folder on its include path; the
 * compiler's own headers give the rest (<stddef.h>, <stdint.h>,
 * <limits.h>), as every freestanding compiler must.
 */
#ifndef EPOCHA_FREESTANDING_TIME_H
#define EPOCHA_FREESTANDING_TIME_H

#ifdef __cplusplus
extern "C" {
#endif

struct tm {
    int tm_sec;   /* [0, 60] */
    int tm_min;   /* [0, 59] */
    int tm_hour;  /* [0, 23] */
    int tm_mday;  /* [1, 31] */
    int tm_mon;   /* [0, 11], months since January */
    int tm_year;  /* years since 1900 */
    int tm_wday;  /* [0, 6], days since Sunday */
    int tm_yday;  /* [0, 365], days since January 1 */
    int tm_isdst; /* daylight saving time: positive in force, 0 not, negative unknown */
};

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_FREESTANDING_TIME_H */
