// SPDX-License-Identifier: MIT
// The whole report of epotry, byte for byte.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

// The report for six field values, as they stand after their labels, the
// date text and the repacked count.
std::string round_trip(std::array<char const*, 6> const& values, std::string const& text,
                       std::string const& repacked) {
    return report({"", "Epocha Test", "", "Unpacking Unix time longint", ""}) + field_report(values) +
           report({"", "formatted : " + text, "", "repacked  : " + repacked});
}

TEST(Epotry, WithoutArgumentShowsUsage) {
    run_result const r = run_program(EPOTRY, {});
    EXPECT_EQ(r.output, "\r\nEpocha Test\r\n\r\nepotry <timelongint>\r\n");
    EXPECT_EQ(r.exit_status, 0);
}

TEST(Epotry, ShowsTheRoundTrip) {
    std::string const epoch =
        round_trip({"1970", "   1", "   1", "   0", "   0", "   0"}, "Thu Jan  1 00:00:00 1970", "0");
    const struct {
        std::vector<std::string> args;
        std::string output;
    } kCases[] = {
        {{"0"}, epoch},
        {{"abc"}, epoch},  // unreadable: exactly as 0
        {{"86400"},
         round_trip({"1970", "   1", "   2", "   0", "   0", "   0"}, "Fri Jan  2 00:00:00 1970", "86400")},
        {{"94651200"},  // noon on December 31 of the leap year 1972
         round_trip({"1972", "  12", "  31", "  12", "   0", "   0"}, "Sun Dec 31 12:00:00 1972",
                    "94651200")},
        {{"2147483647"},
         round_trip({"2038", "   1", "  19", "   3", "  14", "   7"}, "Tue Jan 19 03:14:07 2038",
                    "2147483647")},
        {{"-1"},
         round_trip({"1969", "  12", "  31", "  23", "  59", "  59"}, "Wed Dec 31 23:59:59 1969", "-1")},
        {{"-2147483648"},
         round_trip({"1901", "  12", "  13", "  20", "  45", "  52"}, "Fri Dec 13 20:45:52 1901",
                    "-2147483648")},
        {{"\x1F\x1B$499602D2"},  // unit separator and escape before 1234567890
         round_trip({"2009", "   2", "  13", "  23", "  31", "  30"}, "Fri Feb 13 23:31:30 2009",
                    "1234567890")},
        {{"$499602D2"},  // 1234567890
         round_trip({"2009", "   2", "  13", "  23", "  31", "  30"}, "Fri Feb 13 23:31:30 2009",
                    "1234567890")},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        run_result const r = run_program(EPOTRY, c.args);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.exit_status, 0);
    }
}

}  // namespace
}  // namespace tools::testing
