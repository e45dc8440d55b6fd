/* SPDX-License-Identifier: MIT */
/*
 * <string.h> for a target whose toolchain has no C library (MSP430 with
 * clang): the functions that the library, its test firmware and the
 * benchmarks call, and those the compiler calls for a copy or a clearing
 * of a record, defined in string.c beside this header.
 */
#ifndef EPOCHA_FREESTANDING_STRING_H
#define EPOCHA_FREESTANDING_STRING_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* memcpy(void* destination, const void* source, size_t n);
void* memset(void* destination, int c, size_t n);
int memcmp(const void* a, const void* b, size_t n);
size_t strlen(const char* s);
int strcmp(const char* a, const char* b);
int strncmp(const char* a, const char* b, size_t n);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_FREESTANDING_STRING_H */
