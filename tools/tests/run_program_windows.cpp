// SPDX-License-Identifier: MIT
// Child processes on Windows: CreateProcess with chosen standard handles.
#include "run_program.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

// The argument as the C runtime's command-line splitting reads it back:
// quoted where it is empty or holds white space or quotes, with the
// backslashes before a quote, and before the closing quote, doubled.
std::string quoted(std::string const& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (char const c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + '"';
}

// Starts the program with `out` as its standard output, closes
// `parent_closes`, reads `read_end` to its end into `output` if given
// (ending the child past most_captured_bytes), and waits for the child.
int run_child(std::string const& path, std::vector<std::string> const& arguments, HANDLE out,
              HANDLE parent_closes = nullptr, HANDLE read_end = nullptr, std::string* output = nullptr) {
    std::string command = quoted(path);
    for (auto const& a : arguments) command += ' ' + quoted(a);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (::CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                         &process) == 0) {
        ADD_FAILURE() << "cannot run " << path << ": error " << ::GetLastError();
        return -1;
    }
    ::CloseHandle(process.hThread);
    if (parent_closes != nullptr) ::CloseHandle(parent_closes);
    bool endless = false;
    if (read_end != nullptr) {
        char buffer[4096];
        DWORD n = 0;
        while (!endless && ::ReadFile(read_end, buffer, sizeof buffer, &n, nullptr) != 0 && n > 0) {
            output->append(buffer, n);
            endless = output->size() > most_captured_bytes;
        }
        // The status POSIX gives a program ended by SIGKILL, so that the
        // run's result is the same on both.
        if (endless) ::TerminateProcess(process.hProcess, 1000 + 9);
        ::CloseHandle(read_end);
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hProcess);
    if (endless) fail_for_endless_output(path, *output);
    return static_cast<int>(status);
}

// A pipe whose writing end the child inherits and whose reading end it
// does not.
void make_pipe(HANDLE& read_end, HANDLE& write_end) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    if (::CreatePipe(&read_end, &write_end, &inherited, 0) == 0) std::abort();
    ::SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

run_result run_program(std::string const& path, std::vector<std::string> const& arguments,
                       standard_output out) {
    run_result result{{}, 0};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    switch (out) {
        case standard_output::captured:
            make_pipe(read_end, write_end);
            result.exit_status = run_child(path, arguments, write_end, write_end, read_end, &result.output);
            break;
        case standard_output::broken_pipe:
            make_pipe(read_end, write_end);
            ::CloseHandle(read_end);
            result.exit_status = run_child(path, arguments, write_end, write_end);
            break;
        case standard_output::closed:
            result.exit_status = run_child(path, arguments, nullptr);
            break;
        case standard_output::read_only: {
            SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
            HANDLE const null_device = ::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                     &inherited, OPEN_EXISTING, 0, nullptr);
            if (null_device == INVALID_HANDLE_VALUE) std::abort();
            result.exit_status = run_child(path, arguments, null_device, null_device);
            break;
        }
    }
    return result;
}

std::optional<run_result> run_on_full_device(std::string const& path,
                                             std::vector<std::string> const& arguments) {
    // Windows has no full device; Wine reaches the Unix one by this name.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE const full =
        ::CreateFileA("\\\\?\\unix\\dev\\full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                      OPEN_EXISTING, 0, nullptr);
    if (full == INVALID_HANDLE_VALUE) return std::nullopt;
    return run_result{{}, run_child(path, arguments, full, full)};
}

std::optional<run_result> run_into_limited_file(std::string const& /*path*/,
                                                std::vector<std::string> const& /*arguments*/,
                                                std::size_t /*limit*/) {
    return std::nullopt;  // no per-process file-size limit
}

std::optional<run_result> run_with_refused_write(std::string const& /*path*/,
                                                 std::vector<std::string> const& /*arguments*/,
                                                 std::size_t /*refused_length*/, int /*error*/) {
    return std::nullopt;  // no system-call filter
}

bool closed_output_taken_at_start() {
    return false;  // a missing standard handle is no lowest free number that a file could take
}

}  // namespace tools::testing
