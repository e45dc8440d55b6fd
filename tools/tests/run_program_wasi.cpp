// SPDX-License-Identifier: MIT
// Child processes on WASI, which has none: the runner that runs this test
// program under Node (cmake/toolchains/wasi-run.mjs) starts each program
// for it, a .wasm through the same runner, with the standard output asked
// for. Node has no seccomp filter to offer, so no single write can be
// refused.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The runner's: runs the program of `request` (the kind of standard output,
// the file-size limit, the program and its arguments, each ended by a 0
// byte) and puts up to `capacity` bytes of its output at `output` and the
// output's whole length at `size`; past `capacity` bytes it stops reading,
// ends the program with SIGKILL and puts a `size` above `capacity`. The
// result is the exit status, 1000 + the signal that ended the program, or
// -1 where the host cannot set up that kind of standard output.
extern "C" __attribute__((import_module("epocha_host"), import_name("run_program"))) std::int32_t
epocha_host_run_program(char const* request, std::uint32_t request_size, char* output, std::uint32_t capacity,
                        std::uint32_t* size);

namespace tools::testing {
namespace {

std::optional<run_result> run(char const* kind, std::size_t limit, std::string const& path,
                              std::vector<std::string> const& arguments) {
    std::string request;
    for (std::string const& word : {std::string{kind}, std::to_string(limit), path})
        request.append(word) += '\0';
    // Up to a 0 byte, as exec takes an argument on POSIX.
    for (auto const& a : arguments) request.append(a, 0, a.find('\0')) += '\0';
    std::string output(most_captured_bytes, '\0');
    std::uint32_t size = 0;
    std::int32_t const status =
        epocha_host_run_program(request.data(), static_cast<std::uint32_t>(request.size()), output.data(),
                                static_cast<std::uint32_t>(output.size()), &size);
    if (status == -1) return std::nullopt;
    output.resize(std::min<std::size_t>(size, output.size()));
    if (size > most_captured_bytes) fail_for_endless_output(path, output);
    return run_result{output, status};
}

char const* kind_of(standard_output out) {
    switch (out) {
        case standard_output::captured:
            return "captured";
        case standard_output::closed:
            return "closed";
        case standard_output::read_only:
            return "read_only";
        case standard_output::broken_pipe:
            return "broken_pipe";
    }
    std::abort();
}

}  // namespace

run_result run_program(std::string const& path, std::vector<std::string> const& arguments,
                       standard_output out) {
    std::optional<run_result> result = run(kind_of(out), 0, path, arguments);
    if (!result) std::abort();  // every host can set these up
    return *result;
}

std::optional<run_result> run_on_full_device(std::string const& path,
                                             std::vector<std::string> const& arguments) {
    std::optional<run_result> result = run("full_device", 0, path, arguments);
    if (result) result->output.clear();
    return result;
}

std::optional<run_result> run_into_limited_file(std::string const& path,
                                                std::vector<std::string> const& arguments,
                                                std::size_t limit) {
    return run("limited_file", limit, path, arguments);
}

std::optional<run_result> run_with_refused_write(std::string const& /*path*/,
                                                 std::vector<std::string> const& /*arguments*/,
                                                 std::size_t /*refused_length*/, int /*error*/) {
    return std::nullopt;  // no system-call filter
}

bool closed_output_taken_at_start() {
    // The host's shell, as the POSIX harness asks it.
    std::optional<run_result> const probe = run("closed", 0, "/bin/sh", {"-c", "true 2>&- 3>&1"});
    return probe && probe->exit_status == 0;
}

}  // namespace tools::testing
