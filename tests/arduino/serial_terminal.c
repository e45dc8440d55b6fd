/* SPDX-License-Identifier: MIT */
/*
 * A terminal on the serial port of an Arduino Uno: runs FIRMWARE on an
 * ATmega328P at 16 MHz under simavr's library, types each LINE into USART0
 * and writes every byte that the firmware sends on USART0 to standard
 * output, as it is.
 *   serial_terminal FIRMWARE.elf SECONDS [LINE...]
 *
 * Each LINE goes out as it is given, its line end included, one byte at a
 * time: the next byte once the firmware has read the last one from UDR0
 * (an Arduino sketch's Serial does so in its receive interrupt, into its
 * buffer). Like a person at the Serial Monitor, the terminal types a line
 * only after the firmware has been quiet for 100 ms, neither sending nor
 * reading a byte, so the first line waits for the start-up text and each
 * later one for the answer to the line before. The run ends when the last
 * line has been read and the firmware has then been quiet for 100 ms, or
 * after SECONDS of simulated time, or when the firmware stops. Exit
 * status: 0 when every line was read, 1 when the run ended before, 2 when
 * the command line or the firmware cannot be used, or the output cannot be
 * written.
 */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <avr_uart.h>
#include <sim_avr.h>
#include <sim_elf.h>
#include <sim_io.h>
#include <sim_irq.h>

enum { frequency = 16000000 };                         /* Hz, the Uno's crystal */
static avr_cycle_count_t const quiet = frequency / 10; /* 100 ms */

struct terminal {
    avr_t* avr;
    int receiver_empty;           /* the firmware has read every byte typed */
    avr_cycle_count_t last_event; /* cycle of the last byte sent or read */
    int output_failed;
};

/* A byte from the firmware. */
static void on_output(struct avr_irq_t* irq, uint32_t value, void* param) {
    struct terminal* const t = param;
    (void)irq;
    if (putchar((int)(value & 0xFFU)) == EOF) t->output_failed = 1;
    t->last_event = t->avr->cycle;
}

/* simavr raises XON whenever it finds the receiver's queue empty: when the
 * firmware turns the receiver on, reads the last byte typed from UDR0 or
 * reads UCSR0A. */
static void on_receiver_empty(struct avr_irq_t* irq, uint32_t value, void* param) {
    struct terminal* const t = param;
    (void)irq;
    if (value == 0 || t->receiver_empty) return;
    t->receiver_empty = 1;
    t->last_event = t->avr->cycle;
}

/* Errors and warnings only: simavr's other messages would mix with the
 * firmware's bytes. */
static void log_errors(struct avr_t* avr, int const level, char const* format, va_list ap) {
    (void)avr;
    if (level <= LOG_WARNING) (void)vfprintf(stderr, format, ap);
}

/* The firmware never sleeps for longer than the simulation takes. */
static void no_sleep(struct avr_t* avr, avr_cycle_count_t how_long) {
    (void)avr;
    (void)how_long;
}

static elf_firmware_t firmware;

int main(int argc, char** argv) {
    if (argc < 3) {
        (void)fputs("usage: serial_terminal FIRMWARE.elf SECONDS [LINE...]\n", stderr);
        return 2;
    }
    char* end = NULL;
    unsigned long const seconds = strtoul(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || seconds == 0 || seconds > 3600) {
        (void)fprintf(stderr, "serial_terminal: '%s' is no count of seconds from 1 to 3600\n", argv[2]);
        return 2;
    }
    avr_global_logger_set(log_errors);
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        (void)fprintf(stderr, "serial_terminal: cannot read %s\n", argv[1]);
        return 2;
    }
    strcpy(firmware.mmcu, "atmega328p");
    firmware.frequency = frequency;
    avr_t* const avr = avr_make_mcu_by_name(firmware.mmcu);
    if (avr == NULL || avr_init(avr) != 0) {
        (void)fputs("serial_terminal: simavr knows no atmega328p\n", stderr);
        return 2;
    }
    avr_load_firmware(avr, &firmware);
    avr->sleep = no_sleep;

    /* No line printing of simavr's own, and no pause when the firmware
     * polls the receiver. */
    uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~(uint32_t)(AVR_UART_FLAG_STDIO | AVR_UART_FLAG_POLL_SLEEP);
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);

    struct terminal t = {avr, 0, 0, 0};
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT), on_output, &t);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON),
                            on_receiver_empty, &t);
    avr_irq_t* const input = avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT);

    avr_cycle_count_t const limit = (avr_cycle_count_t)seconds * frequency;
    int line = 3;     /* [3, argc]: the argument being typed */
    size_t typed = 0; /* bytes of it typed so far */
    int finished = 0;
    while (avr->cycle < limit) {
        int const state = avr_run(avr);
        if (state == cpu_Done || state == cpu_Crashed) break;
        if (!t.receiver_empty) continue;
        int const idle = avr->cycle - t.last_event >= quiet;
        if (line == argc) {
            if (idle) {
                finished = 1;
                break;
            }
        } else if (typed > 0 || idle) {
            char const* const text = argv[line];
            if (text[typed] != '\0') {
                t.receiver_empty = 0;
                avr_raise_irq(input, (unsigned char)text[typed]);
                ++typed;
            }
            if (text[typed] == '\0') {
                ++line;
                typed = 0;
            }
        }
    }
    if (fflush(stdout) != 0 || t.output_failed) {
        (void)fputs("serial_terminal: cannot write the output\n", stderr);
        return 2;
    }
    if (!finished) {
        (void)fprintf(stderr, "serial_terminal: %d of %d lines typed when the run ended: %s\n", line - 3,
                      argc - 3, avr->cycle >= limit ? "out of time" : "the firmware stopped");
        return 1;
    }
    return 0;
}
