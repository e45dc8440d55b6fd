// The programs on a standard output that fails: each ends with the error
// number as its exit status.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

// A file name of this test's own, so that tests running side by side never
// share one.
std::string output_file() {
    auto const* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + test->name() + "." + std::to_string(::getpid());
}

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

TEST(OutputFailure, FullDeviceExitsWithEnospc) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(run_program(p.path, p.args, standard_output::full_device).exit_status, ENOSPC);
        EXPECT_EQ(run_program(p.path, {}, standard_output::full_device).exit_status, ENOSPC);
    }
}

TEST(OutputFailure, ClosedOutputExitsWithEbadf) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(run_program(p.path, p.args, standard_output::closed).exit_status, EBADF);
    }
}

TEST(OutputFailure, PipeWithoutReaderExitsWithEpipe) {
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(run_program(p.path, p.args, standard_output::broken_pipe).exit_status, EPIPE);
    }
}

TEST(OutputFailure, FileLimitInsideALineExitsWith101AndKeepsTheBytesBefore) {
    std::string const file = output_file();
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        run_result const r = run_into_limited_file(p.path, p.args, file, 20);
        EXPECT_EQ(r.exit_status, 101);
        EXPECT_EQ(r.output, p.first_20_bytes);
    }
}

TEST(OutputFailure, FileLimitAtALineEndExitsWithEfbig) {
    std::string const file = output_file();
    for (auto const& p : kPrograms) {
        SCOPED_TRACE(p.name);
        // 15 bytes are the empty line and the title line; the next write
        // starts at the limit and is refused.
        run_result const r = run_into_limited_file(p.path, p.args, file, 15);
        EXPECT_EQ(r.exit_status, EFBIG);
        EXPECT_EQ(r.output, p.first_20_bytes.substr(0, 15));
    }
}

}  // namespace
}  // namespace tools::testing
