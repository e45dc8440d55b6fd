/* SPDX-License-Identifier: MIT */
/*
 * <limits.h> for firmware built with no C library (-nostdinc): the
 * compiler's own, which gives every limit itself. Debian's
 * m68k-linux-gnu-gcc was built for glibc, and its limits.h goes on to the
 * C library's unless _LIBC_LIMITS_H_ says that is in already; there is
 * none to go on to.
 */
#ifndef EPOCHA_FREESTANDING_LIMITS_H
#define EPOCHA_FREESTANDING_LIMITS_H

#ifndef _LIBC_LIMITS_H_
#define _LIBC_LIMITS_H_
#endif
#include_next <limits.h>

#endif /* EPOCHA_FREESTANDING_LIMITS_H */
