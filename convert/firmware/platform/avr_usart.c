/* SPDX-License-Identifier: MIT */
/* The platform layer of firmware.h on AVR: text goes out on USART0 at 2
   Mbaud (16 MHz, double speed, UBRR0 = 0), the fastest rate and an exact
   one, which simavr prints (at slower rates it spends real time on each
   byte), and the run ends in a sleep with interrupts off, on which simavr
   stops. avr-libc's start-up code sets up RAM and calls main. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <stdint.h>

#include "firmware.h"

static uint8_t sent; /* whether a byte has gone out */

static void put_byte(char c) {
    while (!(UCSR0A & (1U << UDRE0))) {
    }
    UCSR0A |= 1U << TXC0; /* a 1 clears the flag that the byte will set */
    UDR0 = (uint8_t)c;
    sent = 1;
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
    /* The last byte leaves the shift register before the chip sleeps. */
    while (sent && !(UCSR0A & (1U << TXC0))) {
    }
    cli();
    sleep_enable();
    for (;;) sleep_cpu();
}

int main(void) {
    UCSR0A = 1U << U2X0;
    UBRR0 = 0;
    UCSR0B = 1U << TXEN0;
    firmware_exit(firmware_main());
}
