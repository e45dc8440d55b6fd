/* SPDX-License-Identifier: MIT */
/* Arm MPS3 board with the AN547 image (Cortex-M55): qemu-system-arm
   -M mps3-an547. Code in the ITCM at 0, data in the DTCM at 0x20000000. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 512K
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 512K
}
INCLUDE firmware.ld
