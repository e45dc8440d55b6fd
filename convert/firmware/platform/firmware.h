/* SPDX-License-Identifier: MIT */
/*
 * The test firmware's platform layer, in C so that a C firmware and a C++
 * one share it: a way to write text out and a way to end the run. On
 * Cortex-M it is Arm semihosting (semihosting.c, with the start-up code in
 * startup.c), which qemu-system-arm serves on the host; on AVR it is
 * USART0 and a sleep with interrupts off (avr_usart.c), which simavr
 * prints and ends on.
 */
#ifndef EPOCHA_FIRMWARE_H
#define EPOCHA_FIRMWARE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Writes a text ending in a zero byte to the host's console. */
void firmware_write_text(char const* text);

/*
 * Ends the run. Under semihosting, `status` becomes the exit status of the
 * host's process; on AVR, which has no such channel, a status other than 0
 * is written out as "exit status N" before the chip sleeps.
 */
void firmware_exit(int status) __attribute__((noreturn));

/* The firmware's own entry, called once RAM is set up; its result is the
 * exit status. */
int firmware_main(void);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_FIRMWARE_H */
