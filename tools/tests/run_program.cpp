// SPDX-License-Identifier: MIT
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tools::testing {

// Shared by the platform parts and the tests: one function cuts runaway output and records a test
// failure, while the others build expected report text, field_report by labelling six values and
// passing them to report.
void fail_for_endless_output(std::string const& command, std::string& output) {
    // Enough to see what repeats.
    constexpr std::size_t kept = 64;
    // Taking the smaller size means this only ever shortens; a plain resize to 64 would pad
    // shorter output with zero bytes.
    output.resize(kept < output.size() ? kept : output.size());
    // ADD_FAILURE is non-fatal, so control returns to the caller, which can still hand back its
    // result.
    ADD_FAILURE() << command << " wrote more than " << most_captured_bytes
                  << " bytes to standard output, far more than any report: it was ended there, and it began "
                  << ::testing::PrintToString(output);
}

std::string report(std::vector<std::string> const& lines) {
    std::string bytes;
    // The last line gets its CR LF too, and no lines give an empty string.
    for (auto const& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string field_report(std::array<char const*, 6> const& values) {
    // Values are appended unpadded, so the caller supplies any leading spaces; none may be null.
    return report({
        std::string("year      : ") + values[0],
        std::string("month     : ") + values[1],
        std::string("day       : ") + values[2],
        std::string("hour      : ") + values[3],
        std::string("minute    : ") + values[4],
        std::string("second    : ") + values[5],
    });
}

}  // namespace tools::testing
