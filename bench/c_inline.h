/* SPDX-License-Identifier: MIT */
/*
 * Our C interface in its inline mode, for convert_count: each operation in
 * a loop of C of its own over an input set (c_inline.c), as a C program
 * that defines EPOCHA_INLINE has it, and the same loop with the call left
 * out, whose count is subtracted.
 */
#ifndef EPOCHA_BENCH_C_INLINE_H
#define EPOCHA_BENCH_C_INLINE_H

#include <epocha/unix_time.h>

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void c_inline_unpack(int32_t const* counts, size_t n);
void c_inline_no_unpack(int32_t const* counts, size_t n);
void c_inline_pack(epocha_time_fields const* fields, size_t n);
void c_inline_no_pack(epocha_time_fields const* fields, size_t n);
void c_inline_round_trip(int32_t const* counts, size_t n);
void c_inline_no_round_trip(int32_t const* counts, size_t n);
void c_inline_format(int32_t const* counts, size_t n);
void c_inline_no_format(int32_t const* counts, size_t n);
/* texts[i], of lengths[i] bytes. */
void c_inline_read(char const* const* texts, size_t const* lengths, size_t n);
void c_inline_no_read(char const* const* texts, size_t const* lengths, size_t n);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_BENCH_C_INLINE_H */
