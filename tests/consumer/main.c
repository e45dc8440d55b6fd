/* SPDX-License-Identifier: MIT */
#include <epocha/unix_time.h>

#include <stdint.h>
#include <stdio.h>
#include <time.h>

int main(int argc, char** argv) {
    /* A count the compiler cannot know. */
    int32_t const t = 1234567889 + argc;
    char text[25];
    struct tm tm;
    int round_trip;
    (void)argv;
    epocha_format_time(t, text);
    round_trip = epocha_pack_time(epocha_unpack_time(t)) == t &&
                 epocha_timegm(epocha_gmtime_r(t, &tm)) == t && epocha_text_to_long("1234567890", 10) == t;
    printf("%s %s\n", text, round_trip ? "round trip" : "MISMATCH");
    return round_trip ? 0 : 1;
}
