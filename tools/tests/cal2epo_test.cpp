// SPDX-License-Identifier: MIT
// The whole report of cal2epo, byte for byte.
#include "run_program.hpp"

#include "chrono_reference.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

// The report for six field values, as they stand after their labels, and
// the repacked count.
std::string packed(std::array<char const*, 6> const& values, std::string const& repacked) {
    return report({"", "DT 2 Epocha", "", "Packing Unix time longint", ""}) + field_report(values) +
           report({"", "repacked  : " + repacked});
}

TEST(Cal2epo, WithoutArgumentShowsUsage) {
    run_result const r = run_program(CAL2EPO, {});
    EXPECT_EQ(r.output, "\r\nDT 2 Epocha\r\n\r\ncal2epo <mm/dd/[cc]yy> [<hh:mm:ss>]\r\n");
    EXPECT_EQ(r.exit_status, 0);
}

TEST(Cal2epo, ReportsFieldsAndTheirUnixTime) {
    const struct {
        std::vector<std::string> args;
        std::string output;
    } kCases[] = {
        {{"01/01/1970"}, packed({"1970", "   1", "   1", "   0", "   0", "   0"}, "0")},
        {{"01/01/70"}, packed({"1970", "   1", "   1", "   0", "   0", "   0"}, "0")},
        {{"12/31/99"}, packed({"1999", "  12", "  31", "   0", "   0", "   0"}, "946598400")},
        {{"01/01/00"}, packed({"2000", "   1", "   1", "   0", "   0", "   0"}, "946684800")},
        // 2049 lies past the signed 32-bit range: the count wraps.
        {{"01/01/49"}, packed({"2049", "   1", "   1", "   0", "   0", "   0"}, "-1801895296")},
        {{"12-31-1970"}, packed({"1970", "  12", "  31", "   0", "   0", "   0"}, "31449600")},
        {{"12/31"}, packed({"2000", "  12", "  31", "   0", "   0", "   0"}, "978220800")},
        {{"12/31/1970", "23:59:59"}, packed({"1970", "  12", "  31", "  23", "  59", "  59"}, "31535999")},
        {{"12/31/1970", "25:00:00"}, packed({"1970", "  12", "  31", "  25", "   0", "   0"}, "31539600")},
        // Month 0 is December 1969, day 0 the day before its first.
        {{"1/2/1970"}, packed({"1970", "   0", "   0", "   0", "   0", "   0"}, "-2764800")},
        {{"12/31/1969", "23:59:59"}, packed({"1969", "  12", "  31", "  23", "  59", "  59"}, "-1")},
        {{"12/13/1901", "20:45:52"}, packed({"1901", "  12", "  13", "  20", "  45", "  52"}, "-2147483648")},
        {{"13/01/1970"}, packed({"1970", "  13", "   1", "   0", "   0", "   0"}, "31536000")},
        {{"00/15/1971"}, packed({"1971", "   0", "  15", "   0", "   0", "   0"}, "30067200")},
        {{"01/02/1970", "00:00:01", "xyz"},
         packed({"1970", "   1", "   2", "   0", "   0", "   1"}, "86401")},
        // The second is two characters wide.
        {{"01/01/1970", "00:00:123"}, packed({"1970", "   1", "   1", "   0", "   0", "  12"}, "12")},
        // One quoted argument with a space in it is two arguments; so is
        // one with a vertical tab.
        {{"01/02/1970 10:20:30"}, packed({"1970", "   1", "   2", "  10", "  20", "  30"}, "123630")},
        {{"01/02/1970\v10:20:30"}, packed({"1970", "   1", "   2", "  10", "  20", "  30"}, "123630")},
        // A byte above 127 takes one column: the day and year stay in
        // theirs, and the month reads 0 (December 2008).
        {{"\xE9\xE9/13/2009"}, packed({"2009", "   0", "  13", "   0", "   0", "   0"}, "1229126400")},
        // Two bytes of UTF-8 in the day's columns, one byte in the second's.
        {{"12/\xC3\xA9/1970",
          "23:59:\xFF"
          "9"},
         packed({"1970", "  12", "   0", "  23", "  59", "   0"}, "28857540")},
        // The year column is four wide; every fourth year is a leap year
        // (no century rule), and the count wraps.
        {{"01/01/65535"}, packed({"6553", "   1", "   1", "   0", "   0", "   0"}, "-1400385664")},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        run_result const r = run_program(CAL2EPO, c.args);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.exit_status, 0);
    }
}

// The counts above, checked once more against the C++20 calendar, wrapped
// to 32 bits as the program prints them.
TEST(Cal2epo, CountsAgreeWithChrono) {
    const struct {
        int year, month, day, hour, minute, second;  // month 0 is December before
        std::int32_t printed;
    } kCases[] = {
        {1999, 12, 31, 0, 0, 0, 946598400}, {2049, 1, 1, 0, 0, 0, -1801895296},
        {2000, 12, 31, 0, 0, 0, 978220800}, {1970, 12, 31, 25, 0, 0, 31539600},
        {1970, 0, 0, 0, 0, 0, -2764800},    {1971, 0, 15, 0, 0, 0, 30067200},
        {1970, 1, 2, 10, 20, 30, 123630},   {1901, 12, 13, 20, 45, 52, -2147483648},
        {1970, 1, 1, 0, 0, 12, 12},         {2009, 0, 13, 0, 0, 0, 1229126400},
        {1970, 12, 0, 23, 59, 0, 28857540},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.printed);
        std::int64_t const count =
            epocha::testing::chrono_count(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(count)), c.printed);
    }
}

}  // namespace
}  // namespace tools::testing
