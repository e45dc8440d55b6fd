/* SPDX-License-Identifier: MIT */
/*
 * The platform layer of firmware.h on the STM8 and the 8051, built with
 * SDCC and run under ucsim (sstm8, s51): SDCC's own start-up code clears
 * and fills RAM and calls main; text and the end of the run go through
 * ucsim's simulator interface, one byte of memory that the simulator
 * serves: a command byte written there, then its argument. The interface
 * sits where ucsim_run.sh turns it on, at a byte that neither chip's
 * program uses: on the STM8 the last of the CPU's register block (sstm8
 * -I if=rom[0x7fff]), on the 8051 the last byte of external RAM (s51 -I
 * if=xram[0xffff]).
 */
#include <stdint.h>

#include "firmware.h"

#if defined(__SDCC_stm8)
#define SIMULATOR_INTERFACE (*(volatile uint8_t*)0x7FFFU)
#elif defined(__SDCC_mcs51)
#define SIMULATOR_INTERFACE (*(volatile __xdata uint8_t*)0xFFFFU)
#else
#error "ucsim_simif.c is the platform layer of the STM8 and the 8051 under SDCC"
#endif

/* The interface's commands: write the next byte to its output file, and
   stop the simulation. */
#define WRITE_BYTE 'w'
#define STOP 's'

static void put_byte(char c) {
    SIMULATOR_INTERFACE = WRITE_BYTE;
    SIMULATOR_INTERFACE = (uint8_t)c;
}

void firmware_write_text(char const* text) {
    while (*text != '\0') put_byte(*text++);
}

void firmware_exit(int status) {
    if (status != 0) {
        /* status: [1, 9] in this firmware */
        firmware_write_text("exit status ");
        put_byte((char)('0' + (status > 9 ? 9 : status)));
        put_byte('\n');
    }
    /* A simulation resumed after the end stops again at once: the
       interface takes the next command once the last has been read back. */
    for (;;) {
        (void)SIMULATOR_INTERFACE;
        SIMULATOR_INTERFACE = STOP;
    }
}

#if defined(__SDCC_mcs51)
/* A stack that outgrows the 8051's internal RAM wraps onto its registers,
   and a return then lands anywhere, often at 0, where the firmware starts
   again and runs for ever. A mark in the last byte but one of external RAM,
   which the linker places nothing in and the start-up code leaves alone,
   tells a second start, which stops the run. SDCC 4.2's start-up code
   calls this before it sets up RAM. */
#define STARTED_MARK (*(volatile __xdata uint8_t*)0xFFFEU)

unsigned char _sdcc_external_startup(void) {
    if (STARTED_MARK == 0xA5U) {
        firmware_write_text("fault: the firmware started again, its stack overflowed\n");
        firmware_exit(2);
    }
    STARTED_MARK = 0xA5U;
    return 0;
}
#endif

int main(void) {
    firmware_exit(firmware_main());
    return 0;
}
