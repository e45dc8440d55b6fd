// SPDX-License-Identifier: MIT
// The programs on a standard output that fails: each ends with the error
// number as its exit status, the same on every platform.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

const struct {
    char const* name;
    char const* path;
    std::vector<std::string> args;
    std::string first_20_bytes;  // of the report for args
} kPrograms[] = {
    {"epo2cal", EPO2CAL, {"0"}, "\r\nEpocha 2 DT\r\n\r\nUnp"},
    {"cal2epo", CAL2EPO, {"01/01/1970"}, "\r\nDT 2 Epocha\r\n\r\nPac"},
    {"epotry", EPOTRY, {"0"}, "\r\nEpocha Test\r\n\r\nUnp"},
};

TEST(OutputFailure, FullDeviceExitsWith28) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        for (auto const& args : {p.args, std::vector<std::string>{}}) {
            std::optional<run_result> const r = run_on_full_device(p.path, args);
            if (!r) GTEST_SKIP() << "no full device here";
            EXPECT_EQ(r->exit_status, 28);
        }
    }
}

TEST(OutputFailure, ClosedOutputExitsWith9) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        int const status = run_program(p.path, p.args, standard_output::closed).exit_status;
        if (status != 9 && closed_output_taken_at_start()) {
            char const* const preload = std::getenv("LD_PRELOAD");
            GTEST_SKIP() << "a library preloaded into every program (LD_PRELOAD="
                         << (preload != nullptr ? preload : "") << ", or /etc/ld.so.preload) opens a file as"
                         << " the program starts, and the file takes the closed descriptor 1;"
                         << " ReadOnlyOutputExitsWith9 checks the refused write instead";
        }
        EXPECT_EQ(status, 9);
    }
}

// Standard output open for reading only refuses every write, whatever is
// preloaded into the program.
TEST(OutputFailure, ReadOnlyOutputExitsWith9) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        for (auto const& args : {p.args, std::vector<std::string>{}}) {
            EXPECT_EQ(run_program(p.path, args, standard_output::read_only).exit_status, 9);
        }
    }
}

TEST(OutputFailure, PipeWithoutReaderExitsWith32) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(run_program(p.path, p.args, standard_output::broken_pipe).exit_status, 32);
    }
}

TEST(OutputFailure, FileLimitInsideALineExitsWith101AndKeepsTheBytesBefore) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        std::optional<run_result> const r = run_into_limited_file(p.path, p.args, 20);
        if (!r) GTEST_SKIP() << "no file-size limit here";
        EXPECT_EQ(r->exit_status, 101);
        EXPECT_EQ(r->output, p.first_20_bytes);
    }
}

TEST(OutputFailure, FileLimitAtALineEndExitsWith27) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        // 15 bytes are the empty line and the title line; the next write
        // starts at the limit and is refused.
        std::optional<run_result> const r = run_into_limited_file(p.path, p.args, 15);
        if (!r) GTEST_SKIP() << "no file-size limit here";
        EXPECT_EQ(r->exit_status, 27);
        EXPECT_EQ(r->output, p.first_20_bytes.substr(0, 15));
    }
}

// A write refused in the middle of a report, while standard output still
// takes the error line: the line names the program and the report line, and
// nothing after it is written.
TEST(OutputFailure, RefusedLineIsNamedInTheErrorLine) {
    constexpr int io_error = 5;
    std::string const fields_of_0 = field_report({"1970", "   1", "   1", "   0", "   0", "   0"});
    const struct {
        char const* path;
        std::vector<std::string> args;
        std::size_t refused_length;  // of the refused line with its CR LF
        std::string output;
    } kCases[] = {
        // The heading, line 4.
        {EPO2CAL, {"0"}, 29, "\r\nEpocha 2 DT\r\n\r\nRuntime error 005 at 0001:0004.\r\n"},
        {CAL2EPO, {"01/01/1970"}, 27, "\r\nDT 2 Epocha\r\n\r\nRuntime error 005 at 0002:0004.\r\n"},
        {EPOTRY, {"0"}, 29, "\r\nEpocha Test\r\n\r\nRuntime error 005 at 0003:0004.\r\n"},
        // The last line: 13 of epo2cal and cal2epo, 15 of epotry.
        {EPO2CAL,
         {"0"},
         38,
         report({"", "Epocha 2 DT", "", "Unpacking Unix time longint", ""}) + fields_of_0 +
             report({"", "Runtime error 005 at 0001:000D."})},
        {CAL2EPO,
         {"01/01/1970"},
         15,
         report({"", "DT 2 Epocha", "", "Packing Unix time longint", ""}) + fields_of_0 +
             report({"", "Runtime error 005 at 0002:000D."})},
        {EPOTRY,
         {"0"},
         15,
         report({"", "Epocha Test", "", "Unpacking Unix time longint", ""}) + fields_of_0 +
             report({"", "formatted : Thu Jan  1 00:00:00 1970", "", "Runtime error 005 at 0003:000F."})},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.path << " refusing " << c.refused_length << " bytes");
        std::optional<run_result> const r =
            run_with_refused_write(c.path, c.args, c.refused_length, io_error);
        if (!r) GTEST_SKIP() << "the system cannot be made to refuse one write here";
        EXPECT_EQ(r->output, c.output);
        EXPECT_EQ(r->exit_status, io_error);
    }
}

}  // namespace
}  // namespace tools::testing
