// SPDX-License-Identifier: MIT
// SerialClock: a clock on the Serial Monitor, at 9600 baud. It starts at the
// time the sketch was compiled and counts the seconds with millis(); once a
// second it prints the count, its calendar fields and its date text:
//
//   Unix time : 1798124645
//   year      : 2026
//   month     :   12
//   day       :   24
//   hour      :   15
//   minute    :    4
//   second    :    5
//
//   formatted : Thu Dec 24 15:04:05 2026
//
// each report after an empty line, every line ending in CR LF. The compile
// time is the computer's local time, and the clock counts on from it as it
// is, with no time zone; it starts from it again whenever the board resets
// (on an Uno, opening the Serial Monitor resets it). The count is a signed
// 32-bit Unix time: one second after 2038-01-19 03:14:07 it wraps to
// 1901-12-13 20:45:52.
#include <epocha.h>

// The count, kept unsigned so that it wraps modulo 2^32, and read as signed
// when it is shown.
static uint32_t count;
static unsigned long last_tick;  // millis() at the last step of the count

// The compile time as a count, from __DATE__ ("Dec 24 2026") and __TIME__
// ("15:04:05"), which the compiler always gives in these forms.
static int32_t compile_time() {
    int64_t t = 0;
    (void)epocha_read_compile_time(__DATE__, __TIME__, &t);
    return (int32_t)t;
}

static void end_line() {
    Serial.print(F("\r\n"));
}

static void print_line(const __FlashStringHelper* label, const char* text) {
    Serial.print(label);
    Serial.print(text);
    end_line();
}

// A field right-aligned in four places, as the program epo2cal shows it.
static void print_field(const __FlashStringHelper* label, uint16_t value) {
    char text[11];
    epocha_number_text(value, 4, text);
    print_line(label, text);
}

static void print_report(int32_t t) {
    char decimal[12];
    epocha_decimal_text(t, decimal);
    end_line();
    print_line(F("Unix time : "), decimal);

    epocha_time_fields fields;
    epocha_unpack_time_to(t, &fields);
    print_field(F("year      : "), fields.year);
    print_field(F("month     : "), fields.month);
    print_field(F("day       : "), fields.day);
    print_field(F("hour      : "), fields.hour);
    print_field(F("minute    : "), fields.minute);
    print_field(F("second    : "), fields.second);

    char date[25];
    epocha_format_time(t, date);
    end_line();
    print_line(F("formatted : "), date);
}

void setup() {
    Serial.begin(9600);
    while (!Serial) {
        // a board with native USB waits here for the Serial Monitor
    }
    count = (uint32_t)compile_time();
    last_tick = millis();
    print_report((int32_t)count);
}

void loop() {
    // When a report takes longer than a second, the next loop catches up
    // one second at a time, so that no count is left out.
    while (millis() - last_tick >= 1000) {
        last_tick += 1000;
        ++count;
        print_report((int32_t)count);
    }
}
