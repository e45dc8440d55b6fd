// Runs a built program in a child process with a chosen standard output.
#ifndef TOOLS_TESTS_RUN_PROGRAM_HPP
#define TOOLS_TESTS_RUN_PROGRAM_HPP

#include <sys/resource.h>

#include <array>
#include <string>
#include <vector>

namespace tools::testing {

enum class standard_output {
    captured,     // a pipe read to its end
    full_device,  // /dev/full: every write fails with ENOSPC
    closed,       // no descriptor 1: EBADF
    broken_pipe,  // a pipe whose read end is closed: EPIPE
};

struct run_result {
    std::string output;  // what the program wrote, when captured
    int exit_status;     // the status, or 1000 + the signal that ended it
};

run_result run_program(std::string const& path, std::vector<std::string> const& arguments,
                       standard_output out = standard_output::captured);

// Runs with standard output on a new regular file under a file-size limit
// of `limit` bytes (RLIMIT_FSIZE); the result holds the file's content,
// and the file is removed.
run_result run_into_limited_file(std::string const& path, std::vector<std::string> const& arguments,
                                 std::string const& file, rlim_t limit);

// Joins lines, each ending in CR LF.
std::string report(std::vector<std::string> const& lines);

// The six lines of a field report, each value as it stands after its label
// ("1970", "   1", ...).
std::string field_report(std::array<char const*, 6> const& values);

}  // namespace tools::testing

#endif  // TOOLS_TESTS_RUN_PROGRAM_HPP
