/* SPDX-License-Identifier: MIT */
/* A second translation unit that takes the C interface inline: its copy
 * of every function and table is its own, and none clashes with the first
 * one's at link time. */
#define EPOCHA_INLINE
#include <epocha/unix_time.h>

#include "inline_mode_other.h"

int32_t other_pack_time(int32_t t) {
    epocha_time_fields f;
    epocha_unpack_time_to(t, &f);
    return epocha_pack_time_from(&f);
}
