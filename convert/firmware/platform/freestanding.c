/* SPDX-License-Identifier: MIT */
/*
 * What a C library would give the firmware on a target that has none (the
 * ColdFire, OpenRISC and MSP430 ones): the functions of freestanding/string.h,
 * byte by byte, for the few bytes the firmware moves. Each name is in
 * parentheses, where string.h's macros of the same name do not reach.
 *
 * GCC turns a loop that fills, copies or measures bytes into a call to
 * memset, memcpy or strlen, which here would call itself: these functions
 * are built without that transformation. clang keeps the loops of a build
 * with -ffreestanding, as the MSP430's is.
 */
#include <stddef.h>
#include <string.h>

#if defined(__GNUC__) && !defined(__clang__)
#define PLAIN_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define PLAIN_LOOPS
#endif

PLAIN_LOOPS void*(memcpy)(void* destination, void const* source, size_t size) {
    unsigned char* to = (unsigned char*)destination;
    unsigned char const* from = (unsigned char const*)source;
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
    return destination;
}

PLAIN_LOOPS void*(memset)(void* destination, int byte, size_t size) {
    unsigned char* to = (unsigned char*)destination;
    for (size_t i = 0; i < size; ++i) to[i] = (unsigned char)byte;
    return destination;
}

PLAIN_LOOPS int(memcmp)(void const* a, void const* b, size_t size) {
    unsigned char const* x = (unsigned char const*)a;
    unsigned char const* y = (unsigned char const*)b;
    for (size_t i = 0; i < size; ++i) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

PLAIN_LOOPS size_t(strlen)(char const* s) {
    size_t length = 0;
    while (s[length] != '\0') ++length;
    return length;
}

PLAIN_LOOPS int(strncmp)(char const* a, char const* b, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        unsigned char const x = (unsigned char)a[i];
        unsigned char const y = (unsigned char)b[i];
        if (x != y) return x < y ? -1 : 1;
        if (x == '\0') return 0;
    }
    return 0;
}

int(strcmp)(char const* a, char const* b) {
    return (strncmp)(a, b, (size_t)-1);
}
