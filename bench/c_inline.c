/* SPDX-License-Identifier: MIT */
/* The loops of c_inline.h. Each result is kept as convert_count's escape()
 * keeps one: a number in a register or in memory, a record or a text in
 * memory, so that the compiler must produce it and nothing more. */
#define EPOCHA_INLINE
#include "c_inline.h"

#include <epocha/unix_time.h>

/* The empty asm adds no instruction of its own. The memory clobber makes the compiler assume that
   memory has changed, so each pass loads its input again. */
#define KEEP_NUMBER(value) __asm__ volatile("" : : "r,m"(value) : "memory")
/* The operand must be an lvalue; an array such as text counts as one object, all its bytes
   included. */
#define KEEP_RECORD(value) __asm__ volatile("" : : "m"(value) : "memory")

void c_inline_unpack(int32_t const* counts, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        epocha_time_fields f;
        epocha_unpack_time_to(counts[i], &f);
        KEEP_RECORD(f);
    }
}

void c_inline_no_unpack(int32_t const* counts, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        /* Writes a whole record, so that those stores are subtracted too: 1234567890 is cut to its
           low 16 bits, 722, beside five zeros. */
        epocha_time_fields const f = {(uint16_t)counts[i], 0, 0, 0, 0, 0};
        KEEP_RECORD(f);
    }
}

void c_inline_pack(epocha_time_fields const* fields, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        int32_t const t = epocha_pack_time_from(&fields[i]);
        KEEP_NUMBER(t);
    }
}

void c_inline_no_pack(epocha_time_fields const* fields, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        /* Only one field is read here, so loading the others counts toward packing. */
        int32_t const t = fields[i].second;
        KEEP_NUMBER(t);
    }
}

void c_inline_round_trip(int32_t const* counts, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        epocha_time_fields f;
        epocha_unpack_time_to(counts[i], &f);
        /* f is never kept, so the compiler may hold its fields in registers and skip the record in
           memory. */
        int32_t const t = epocha_pack_time_from(&f);
        KEEP_NUMBER(t);
    }
}

void c_inline_no_round_trip(int32_t const* counts, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        int32_t const t = counts[i];
        KEEP_NUMBER(t);
    }
}

void c_inline_format(int32_t const* counts, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        /* 24 characters and the terminating NUL. */
        char text[25];
        (void)epocha_format_time(counts[i], text);
        KEEP_RECORD(text);
    }
}

void c_inline_no_format(int32_t const* counts, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        char text[25] = {0};
        /* Ties the text to the input, so that the load of the count stays in the loop. */
        text[0] = (char)counts[i];
        KEEP_RECORD(text);
    }
}

void c_inline_read(char const* const* texts, size_t const* lengths, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        int32_t const t = epocha_text_to_long(texts[i], lengths[i]);
        KEEP_NUMBER(t);
    }
}

void c_inline_no_read(char const* const* texts, size_t const* lengths, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        /* Reads the length alone; loading the text's address counts toward reading. */
        int32_t const t = (int32_t)lengths[i];
        (void)texts;
        KEEP_NUMBER(t);
    }
}
