/* SPDX-License-Identifier: MIT */
/* Arm MPS2 board with the AN505 image (Cortex-M33 with TrustZone):
   qemu-system-arm -M mps2-an505. The core starts in the Secure state, with
   its vector table at 0x10000000, so the firmware runs from the Secure
   aliases of the memories: code in SSRAM1 at 0x10000000, data in SSRAM2
   at 0x38000000. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x10000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x38000000, LENGTH = 2M
}
INCLUDE firmware.ld
