/* SPDX-License-Identifier: MIT */
/* libepocha: the C interface's definitions, compiled once. A program may
 * take them inline instead (EPOCHA_INLINE, see <epocha/unix_time.h>). */
#include "epocha/core/c_interface.h"
