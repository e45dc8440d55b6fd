/* SPDX-License-Identifier: MIT */
/*
 * The test firmware's platform layer, in C so that a C firmware and a C++
 * one share it: a way to write text out and a way to end the run. On
 * Cortex-M it is Arm semihosting (semihosting.c, with the start-up code in
 * startup.c), which qemu-system-arm serves on the host; on AVR it is
 * USART0 and a sleep with interrupts off (avr_usart.c), which simavr
 * prints and ends on; on the STM8 and the 8051, built with SDCC, it is
 * ucsim's simulator interface (ucsim_simif.c).
 */
#ifndef EPOCHA_FIRMWARE_H
#define EPOCHA_FIRMWARE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Writes a text ending in a zero byte to the host's console. */
void firmware_write_text(char const* text);

/* SDCC has no __attribute__ syntax at all. */
#if defined(__GNUC__)
#define FIRMWARE_NO_RETURN __attribute__((noreturn))
#else
#define FIRMWARE_NO_RETURN
#endif

/*
 * Ends the run. Under semihosting, `status` becomes the exit status of the
 * host's process; on AVR and under ucsim, which have no such channel, a
 * status other than 0 is written out as "exit status N" before the chip
 * sleeps or the simulation stops.
 */
void firmware_exit(int status) FIRMWARE_NO_RETURN;

/* The firmware's own entry, called once RAM is set up; its result is the
 * exit status. */
int firmware_main(void);

#ifdef __cplusplus
}
#endif

#endif /* EPOCHA_FIRMWARE_H */
