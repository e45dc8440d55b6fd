// SPDX-License-Identifier: MIT
// FromText: type a Unix time in the Serial Monitor (9600 baud, any line
// ending but "No line ending": "Newline", "Carriage return" or "Both NL &
// CR") and the sketch answers with the report that the program epo2cal
// prints for it:
//
//   (an empty line)
//   Epocha 2 DT
//
//   Unpacking Unix time longint
//
//   year      : 2009
//   month     :    2
//   day       :   13
//   hour      :   23
//   minute    :   31
//   second    :   30
//
//   formatted : Fri Feb 13 23:31:30 2009
//
// for 1234567890, every line ending in CR LF. A number is signed decimal
// ("-1", "+7") or, after a "$", hexadecimal ("$7FFFFFFF"), after any
// leading spaces; every other text, the empty line too, reads as 0. A line
// holds up to 255 characters; the rest of a longer one is left out.
#include <epocha.h>

static char line[255];
static uint8_t length;     // [0, 255]: the characters of the line so far
static bool after_return;  // the last byte was a CR, whose LF ends no line

static void end_line() {
    Serial.print(F("\r\n"));
}

static void print_line(const __FlashStringHelper* text) {
    Serial.print(text);
    end_line();
}

// A field right-aligned in four places.
static void print_field(const __FlashStringHelper* label, uint16_t value) {
    char text[11];
    epocha_number_text(value, 4, text);
    Serial.print(label);
    Serial.print(text);
    end_line();
}

static void print_report(int32_t t) {
    end_line();
    print_line(F("Epocha 2 DT"));
    end_line();
    print_line(F("Unpacking Unix time longint"));
    end_line();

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
    Serial.print(F("formatted : "));
    Serial.print(date);
    end_line();
}

void setup() {
    Serial.begin(9600);
    while (!Serial) {
        // a board with native USB waits here for the Serial Monitor
    }
    print_line(F("Type a Unix time, such as 1234567890, and press Enter."));
}

void loop() {
    while (Serial.available() > 0) {
        const char c = (char)Serial.read();
        if (c == '\n' && after_return) {
            after_return = false;
            continue;
        }
        after_return = c == '\r';
        if (c == '\r' || c == '\n') {
            print_report(epocha_text_to_long(line, length));
            length = 0;
        } else if (length < sizeof line) {
            line[length++] = c;
        }
    }
}
