/* SPDX-License-Identifier: MIT */
/*
 * The part of <string.h> that the library's C interface calls, for targets
 * that Debian gives no C library (MSP430 with clang, OpenRISC 1000), as C99
 * declares it. A compiler may call these two by itself to set or copy a
 * record, so a firmware for such a target defines them whether it includes
 * this header or not.
 */
#ifndef EPOCHA_FREESTANDING_STRING_H
#define EPOCHA_FREESTANDING_STRING_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* memset(void* s, int c, size_t n);
void* memcpy(void* destination, const void* source, size_t n);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_FREESTANDING_STRING_H */
