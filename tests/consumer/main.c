/* SPDX-License-Identifier: MIT */
#include <epocha/unix_time.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

int main(int argc, char** argv) {
    /* A count the compiler cannot know. */
    int32_t const t = 1234567889 + argc;
    char text[25];
    char iso[21];
    struct tm tm;
    int64_t read = 0;
    int round_trip;
    (void)argv;
    epocha_format_time(t, text);
    round_trip = epocha_pack_time(epocha_unpack_time(t)) == t &&
                 epocha_timegm(epocha_gmtime_r(t, &tm)) == t && epocha_text_to_long("1234567890", 10) == t;
    /* Past 2038: the last 64-bit count, its ISO text and the text read back. */
    round_trip = round_trip && epocha_iso_text(EPOCHA_LAST_TIME64, iso) == 20 &&
                 strcmp(iso, "9999-12-31T23:59:59Z") == 0 && epocha_read_iso_time(iso, 20, &read) == 1 &&
                 read == EPOCHA_LAST_TIME64 &&
                 epocha_pack_time_unsigned(epocha_unpack_time_unsigned(4294967295U)) == 4294967295U;
    printf("%s %s\n", text, round_trip ? "round trip" : "MISMATCH");
    return round_trip ? 0 : 1;
}
