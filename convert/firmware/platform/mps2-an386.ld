/* SPDX-License-Identifier: MIT */
/* Arm MPS2 board with the AN386 image (Cortex-M4): qemu-system-arm
   -M mps2-an386. Code in SSRAM1 at 0, data in SSRAM2/3. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}
INCLUDE firmware.ld
