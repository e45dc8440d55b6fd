/* SPDX-License-Identifier: MIT */
#ifndef EPOCHA_TESTS_INLINE_MODE_OTHER_H
#define EPOCHA_TESTS_INLINE_MODE_OTHER_H

#include <stdint.h>

/* t unpacked and packed again by the library inline in another
 * translation unit. */
int32_t other_pack_time(int32_t t);

#endif
