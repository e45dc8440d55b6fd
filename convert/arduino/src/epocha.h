/* SPDX-License-Identifier: MIT */
/*
 * The Arduino library's own header. The Arduino builder finds a library by
 * a header at the top of its src/ folder, so a sketch includes <epocha.h>;
 * it is the C interface, <epocha/unix_time.h>, whole.
 */
#ifndef EPOCHA_H
#define EPOCHA_H

#include <epocha/unix_time.h>

#endif /* EPOCHA_H */
