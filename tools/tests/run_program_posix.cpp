// SPDX-License-Identifier: MIT
// Child processes on POSIX: fork, set up standard output, exec.
#include "run_program.hpp"

#include "program_launcher.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

void redirect_output_to(int fd) {
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

// Opens `file` as standard output; false where it cannot be opened.
bool open_as_output(char const* file, int flags) {
    int const fd = ::open(file, flags, 0644);
    if (fd < 0) return false;
    redirect_output_to(fd);
    return true;
}

// The words that start a built program: the launcher's, its path and the
// arguments.
std::vector<std::string> program_command(std::string const& path, std::vector<std::string> const& arguments) {
    std::vector<std::string> words;
    for (char const* const* word = program_launcher; *word != nullptr; ++word) words.emplace_back(*word);
    words.push_back(path);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// Starts the command with `prepare` run in the child just before exec
// (only async-signal-safe calls there). Where `prepare` cannot set up what
// it should, it returns false and the run has no result. The parent closes
// `parent_closes`, reads `read_end` to its end into `output` if given
// (ending the child past most_captured_bytes), and waits for the child.
template <typename Prepare>
std::optional<int> run_child(std::vector<std::string> const& command, Prepare prepare, int parent_closes = -1,
                             int read_end = -1, std::string* output = nullptr) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (auto const& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    // The child writes one byte here when its set-up fails ('s') or exec
    // fails ('e'); a successful exec closes the pipe without a byte.
    int setup[2] = {-1, -1};
    if (::pipe(setup) != 0 || ::fcntl(setup[1], F_SETFD, FD_CLOEXEC) != 0) std::abort();

    pid_t const pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        ::close(setup[0]);
        // The programs must set these up themselves.
        static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
        static_cast<void>(std::signal(SIGXFSZ, SIG_DFL));
        char failure = 's';
        if (prepare()) {
            ::execv(argv[0], argv.data());
            failure = 'e';
        }
        static_cast<void>(::write(setup[1], &failure, 1));
        ::_exit(127);
    }
    ::close(setup[1]);
    if (parent_closes >= 0) ::close(parent_closes);
    bool endless = false;
    if (read_end >= 0) {
        char buffer[4096];
        ssize_t n = 0;
        while (!endless && (n = ::read(read_end, buffer, sizeof buffer)) > 0) {
            output->append(buffer, static_cast<std::size_t>(n));
            endless = output->size() > most_captured_bytes;
        }
        // Closing the pipe is not enough: the programs ignore SIGPIPE, and
        // one that repeats failed writes would never end.
        if (endless) ::kill(pid, SIGKILL);
        ::close(read_end);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) std::abort();
    }
    char failure = 0;
    ssize_t const told = ::read(setup[0], &failure, 1);
    ::close(setup[0]);
    if (told == 1 && failure == 'e') ADD_FAILURE() << "cannot run " << ::testing::PrintToString(command);
    if (told == 1) return std::nullopt;
    if (endless) fail_for_endless_output(::testing::PrintToString(command), *output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// A file name of this process's own, new on every call, so that tests
// running side by side never share one.
std::string fresh_file_name() {
    static std::atomic<int> count{0};
    return ::testing::TempDir() + "epocha_output." + std::to_string(::getpid()) + "." +
           std::to_string(count++);
}

#ifdef __linux__
// Makes the system refuse every write(1, ..., refused_length) with `error`
// from now on, across exec. False where seccomp filters cannot be set, as
// under qemu-user.
bool refuse_writes_of_length(std::size_t refused_length, int error) {
    // The low 32 bits of a 64-bit system-call argument.
    auto const low_word = [](std::size_t argument) {
        return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * argument +
                                          (std::endian::native == std::endian::big ? 4 : 0));
    };
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, low_word(0)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, low_word(2)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(refused_length), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog const program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#else
bool refuse_writes_of_length(std::size_t /*refused_length*/, int /*error*/) {
    return false;
}
#endif

}  // namespace

run_result run_program(std::string const& path, std::vector<std::string> const& arguments,
                       standard_output out) {
    run_result result{{}, 0};
    int fds[2] = {-1, -1};
    std::optional<int> status;
    switch (out) {
        case standard_output::captured:
            if (::pipe(fds) != 0) std::abort();
            status = run_child(
                program_command(path, arguments),
                [&] {
                    ::close(fds[0]);
                    redirect_output_to(fds[1]);
                    return true;
                },
                fds[1], fds[0], &result.output);
            break;
        case standard_output::broken_pipe:
            if (::pipe(fds) != 0) std::abort();
            ::close(fds[0]);
            status = run_child(
                program_command(path, arguments),
                [&] {
                    redirect_output_to(fds[1]);
                    return true;
                },
                fds[1]);
            break;
        case standard_output::closed:
            status = run_child(program_command(path, arguments), [] { return ::close(STDOUT_FILENO) == 0; });
            break;
        case standard_output::read_only:
            status = run_child(program_command(path, arguments),
                               [] { return open_as_output("/dev/null", O_RDONLY); });
            break;
    }
    if (!status) std::abort();  // every platform can set these up
    result.exit_status = *status;
    return result;
}

std::optional<run_result> run_on_full_device(std::string const& path,
                                             std::vector<std::string> const& arguments) {
    std::optional<int> const status =
        run_child(program_command(path, arguments), [] { return open_as_output("/dev/full", O_WRONLY); });
    if (!status) return std::nullopt;
    return run_result{{}, *status};
}

std::optional<run_result> run_into_limited_file(std::string const& path,
                                                std::vector<std::string> const& arguments,
                                                std::size_t limit) {
    std::string const file = fresh_file_name();
    std::optional<int> const status = run_child(program_command(path, arguments), [&] {
        if (!open_as_output(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC)) return false;
        rlimit const size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
    });
    run_result result{{}, status.value_or(0)};
    {
        std::ifstream in{file, std::ios::binary};
        result.output.assign(std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{});
    }
    static_cast<void>(std::remove(file.c_str()));
    if (!status) return std::nullopt;
    return result;
}

std::optional<run_result> run_with_refused_write(std::string const& path,
                                                 std::vector<std::string> const& arguments,
                                                 std::size_t refused_length, int error) {
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0) std::abort();
    run_result result{{}, 0};
    std::optional<int> const status = run_child(
        program_command(path, arguments),
        [&] {
            ::close(fds[0]);
            redirect_output_to(fds[1]);
            return refuse_writes_of_length(refused_length, error);
        },
        fds[1], fds[0], &result.output);
    if (!status) return std::nullopt;
    result.exit_status = *status;
    return result;
}

bool closed_output_taken_at_start() {
    // The shell, not a built program, which may run under an emulator;
    // `3>&1` fails where descriptor 1 is closed.
    std::optional<int> const status =
        run_child({"/bin/sh", "-c", "true 2>&- 3>&1"}, [] { return ::close(STDOUT_FILENO) == 0; });
    return status == 0;
}

}  // namespace tools::testing
