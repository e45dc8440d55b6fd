/* SPDX-License-Identifier: MIT */
/*
 * <string.h> for firmware built with no C library (-ffreestanding -nostdinc):
 * the functions that the library, the test firmware and the benchmarks
 * call, defined in ../freestanding.c. -ffreestanding turns off the
 * compiler's knowledge of them, so that a copy of a few bytes would be a
 * call; each name is mapped to the compiler's built-in, which expands a
 * small copy in place as it does under a C library's header and calls
 * the function otherwise.
 */
#ifndef EPOCHA_FREESTANDING_STRING_H
#define EPOCHA_FREESTANDING_STRING_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* memcpy(void* destination, void const* source, size_t size);
void* memset(void* destination, int byte, size_t size);
int memcmp(void const* a, void const* b, size_t size);
size_t strlen(char const* s);
int strcmp(char const* a, char const* b);
int strncmp(char const* a, char const* b, size_t size);

#ifdef __cplusplus
}
#endif

#define memcpy(destination, source, size) __builtin_memcpy(destination, source, size)
#define memset(destination, byte, size) __builtin_memset(destination, byte, size)
#define memcmp(a, b, size) __builtin_memcmp(a, b, size)
#define strlen(s) __builtin_strlen(s)
#define strcmp(a, b) __builtin_strcmp(a, b)
#define strncmp(a, b, size) __builtin_strncmp(a, b, size)

#endif /* EPOCHA_FREESTANDING_STRING_H */
