// SPDX-License-Identifier: MIT
// The whole report of epo2cal, byte for byte.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tools::testing {
namespace {

std::string unpacked(std::vector<std::string> const& fields_and_text) {
    std::vector<std::string> lines{"", "Epocha 2 DT", "", "Unpacking Unix time longint", ""};
    lines.insert(lines.end(), fields_and_text.begin(), fields_and_text.end());
    return report(lines);
}

TEST(Epo2cal, WithoutArgumentShowsUsage) {
    std::string const usage = "\r\nEpocha 2 DT\r\n\r\nepo2cal <timelongint>\r\n";
    for (std::vector<std::string> const& args : {std::vector<std::string>{}, {""}, {" \t "}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        run_result const r = run_program(EPO2CAL, args);
        EXPECT_EQ(r.output, usage);
        EXPECT_EQ(r.exit_status, 0);
    }
}

TEST(Epo2cal, ReportsFieldsAndDateText) {
    std::string const epoch = unpacked({
        "year      : 1970",
        "month     :    1",
        "day       :    1",
        "hour      :    0",
        "minute    :    0",
        "second    :    0",
        "",
        "formatted : Thu Jan  1 00:00:00 1970",
    });
    std::string const second_day = unpacked({
        "year      : 1970",
        "month     :    1",
        "day       :    2",
        "hour      :    0",
        "minute    :    0",
        "second    :    0",
        "",
        "formatted : Fri Jan  2 00:00:00 1970",
    });
    std::string const largest = unpacked({
        "year      : 2038",
        "month     :    1",
        "day       :   19",
        "hour      :    3",
        "minute    :   14",
        "second    :    7",
        "",
        "formatted : Tue Jan 19 03:14:07 2038",
    });
    const struct {
        std::vector<std::string> args;
        std::string output;
    } kCases[] = {
        {{"0"}, epoch},
        {{"12x"}, epoch},         // unreadable: as 0
        {{"2147483648"}, epoch},  // out of range: as 0
        {{"*"}, epoch},           // as given: no C runtime expands it to file names
        {{"86400"}, second_day},
        // Every byte up to 32 separates, tabs and control characters too;
        // DEL and the bytes above 127 are part of the argument.
        {{"\t86400"}, second_day},
        {{"86400\x01"
          "999"},
         second_day},
        {{"\x7F"}, epoch},
        {{"\xA0"
          "86400"},
         epoch},
        {{"\x80\x81\xFE\xFF"}, epoch},
        {{"2147483647"}, largest},
        {{"$7FFFFFFF"}, largest},
        {{"1234567890", "999"},
         unpacked({
             // only the first argument counts
             "year      : 2009",
             "month     :    2",
             "day       :   13",
             "hour      :   23",
             "minute    :   31",
             "second    :   30",
             "",
             "formatted : Fri Feb 13 23:31:30 2009",
         })},
        {{"12 34"},
         unpacked({
             // two arguments by the splitting rule
             "year      : 1970",
             "month     :    1",
             "day       :    1",
             "hour      :    0",
             "minute    :    0",
             "second    :   12",
             "",
             "formatted : Thu Jan  1 00:00:12 1970",
         })},
        {{"-1"},
         unpacked({
             "year      : 1969",
             "month     :   12",
             "day       :   31",
             "hour      :   23",
             "minute    :   59",
             "second    :   59",
             "",
             "formatted : Wed Dec 31 23:59:59 1969",
         })},
        {{"-2147483648"},
         unpacked({
             "year      : 1901",
             "month     :   12",
             "day       :   13",
             "hour      :   20",
             "minute    :   45",
             "second    :   52",
             "",
             "formatted : Fri Dec 13 20:45:52 1901",
         })},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        run_result const r = run_program(EPO2CAL, c.args);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.exit_status, 0);
    }
}

TEST(Epo2cal, LinesEndInCrLf) {
    // The report of 0 written out byte for byte, without any helper.
    EXPECT_EQ(run_program(EPO2CAL, {"0"}).output,
              "\r\nEpocha 2 DT\r\n\r\nUnpacking Unix time longint\r\n\r\n"
              "year      : 1970\r\nmonth     :    1\r\nday       :    1\r\n"
              "hour      :    0\r\nminute    :    0\r\nsecond    :    0\r\n\r\n"
              "formatted : Thu Jan  1 00:00:00 1970\r\n");
}

}  // namespace
}  // namespace tools::testing
