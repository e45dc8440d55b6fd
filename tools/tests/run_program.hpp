// SPDX-License-Identifier: MIT
// Runs a built program in a child process with a chosen standard output.
// Each kind of output that a platform cannot set up gives no result, and
// the test that needs it is skipped there.
#ifndef TOOLS_TESTS_RUN_PROGRAM_HPP
#define TOOLS_TESTS_RUN_PROGRAM_HPP

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tools::testing {

enum class standard_output {
    captured,     // a pipe read to its end
    closed,       // no standard output at all
    read_only,    // open, but only for reading (the null device)
    broken_pipe,  // a pipe whose reading end is closed
};

struct run_result {
    std::string output;  // what the program wrote, where it can be read back
    int exit_status;     // the status, or 1000 + the signal that ended it
};

// The most bytes of a captured standard output that a run reads: a report
// is some hundreds of bytes, so a program that writes more writes for ever.
// The run then ends the program (exit status 1009, as by SIGKILL), fails
// the test, and keeps only the start of the output, so that the test's own
// comparisons stay short.
inline constexpr std::size_t most_captured_bytes = std::size_t{1} << 20;

// For the platform parts: what a run does with an output of more than
// most_captured_bytes, once the program has been ended. `command` names
// the program in the failure.
void fail_for_endless_output(std::string const& command, std::string& output);

// The arguments reach the program's argv exactly as given.
run_result run_program(std::string const& path, std::vector<std::string> const& arguments,
                       standard_output out = standard_output::captured);

// Standard output on a device that refuses every write because it is full
// (/dev/full; under Wine, the same device through its Unix file names).
std::optional<run_result> run_on_full_device(std::string const& path,
                                             std::vector<std::string> const& arguments);

// Standard output on a new regular file under a file-size limit of `limit`
// bytes (POSIX RLIMIT_FSIZE); the result holds the file's content.
std::optional<run_result> run_into_limited_file(std::string const& path,
                                                std::vector<std::string> const& arguments, std::size_t limit);

// Standard output captured, but the system refuses each write of exactly
// `refused_length` bytes with `error` (Linux, through a seccomp filter).
std::optional<run_result> run_with_refused_write(std::string const& path,
                                                 std::vector<std::string> const& arguments,
                                                 std::size_t refused_length, int error);

// Whether a program of this machine's own that starts with standard output
// closed finds descriptor 1 open all the same: a library preloaded into
// every program (LD_PRELOAD, /etc/ld.so.preload) opened a file as the
// program started, and the file took the lowest free descriptor. A program
// that is linked dynamically then writes into that file without a failure.
bool closed_output_taken_at_start();

// Joins lines, each ending in CR LF.
std::string report(std::vector<std::string> const& lines);

// The six lines of a field report, each value as it stands after its label
// ("1970", "   1", ...).
std::string field_report(std::array<char const*, 6> const& values);

}  // namespace tools::testing

#endif  // TOOLS_TESTS_RUN_PROGRAM_HPP
