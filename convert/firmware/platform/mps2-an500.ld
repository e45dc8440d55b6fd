/* SPDX-License-Identifier: MIT */
/* Arm MPS2 board with the AN500 image (Cortex-M7): qemu-system-arm
   -M mps2-an500. Its memory map is the AN386's: code in SSRAM1 at 0, data
   in SSRAM2/3. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}
INCLUDE firmware.ld
