/* SPDX-License-Identifier: MIT */
/*
 * The functions of string.h, byte by byte: small rather than fast, for a
 * test firmware on a target without a C library. Built with -ffreestanding
 * (no builtins), so that the compiler does not turn a loop here into a call
 * to the function it is in.
 */
#include <string.h>

void* memcpy(void* destination, const void* source, size_t n) {
    unsigned char* to = (unsigned char*)destination;
    const unsigned char* from = (const unsigned char*)source;
    for (size_t i = 0; i < n; ++i) to[i] = from[i];
    return destination;
}

void* memset(void* destination, int c, size_t n) {
    unsigned char* to = (unsigned char*)destination;
    for (size_t i = 0; i < n; ++i) to[i] = (unsigned char)c;
    return destination;
}

int memcmp(const void* a, const void* b, size_t n) {
    const unsigned char* x = (const unsigned char*)a;
    const unsigned char* y = (const unsigned char*)b;
    for (size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

size_t strlen(const char* s) {
    size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

int strcmp(const char* a, const char* b) {
    return strncmp(a, b, (size_t)-1);
}

int strncmp(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        unsigned char const x = (unsigned char)a[i];
        unsigned char const y = (unsigned char)b[i];
        if (x != y) return x < y ? -1 : 1;
        if (x == '\0') return 0;
    }
    return 0;
}
