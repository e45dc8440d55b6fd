#include "run_program.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tools::testing {
namespace {

// Starts the program with `prepare` run in the child just before exec
// (only async-signal-safe calls there). The parent then closes
// `parent_closes`, reads `read_end` to its end into `output` if given,
// and waits for the child.
template <typename Prepare>
int run_child(std::string const& path, std::vector<std::string> const& arguments, Prepare prepare,
              int parent_closes = -1, int read_end = -1, std::string* output = nullptr) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (auto const& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t const pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        // The programs must set these up themselves.
        static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
        static_cast<void>(std::signal(SIGXFSZ, SIG_DFL));
        prepare();
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    if (parent_closes >= 0) ::close(parent_closes);
    if (read_end >= 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(read_end, buffer, sizeof buffer)) > 0) {
            output->append(buffer, static_cast<std::size_t>(n));
        }
        ::close(read_end);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) std::abort();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

void redirect_output_to(int fd) {
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

}  // namespace

run_result run_program(std::string const& path, std::vector<std::string> const& arguments,
                       standard_output out) {
    run_result result{{}, 0};
    int fds[2] = {-1, -1};
    switch (out) {
        case standard_output::captured:
            if (::pipe(fds) != 0) std::abort();
            result.exit_status = run_child(
                path, arguments,
                [&] {
                    ::close(fds[0]);
                    redirect_output_to(fds[1]);
                },
                fds[1], fds[0], &result.output);
            break;
        case standard_output::broken_pipe:
            if (::pipe(fds) != 0) std::abort();
            ::close(fds[0]);
            result.exit_status = run_child(
                path, arguments, [&] { redirect_output_to(fds[1]); }, fds[1]);
            break;
        case standard_output::full_device:
            result.exit_status =
                run_child(path, arguments, [] { redirect_output_to(::open("/dev/full", O_WRONLY)); });
            break;
        case standard_output::closed:
            result.exit_status = run_child(path, arguments, [] { ::close(STDOUT_FILENO); });
            break;
    }
    return result;
}

run_result run_into_limited_file(std::string const& path, std::vector<std::string> const& arguments,
                                 std::string const& file, rlim_t limit) {
    run_result result{{}, 0};
    result.exit_status = run_child(path, arguments, [&] {
        redirect_output_to(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
        rlimit const size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    std::ifstream in{file, std::ios::binary};
    result.output.assign(std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{});
    static_cast<void>(std::remove(file.c_str()));
    return result;
}

std::string report(std::vector<std::string> const& lines) {
    std::string bytes;
    for (auto const& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string field_report(std::array<char const*, 6> const& values) {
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
