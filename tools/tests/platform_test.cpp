// SPDX-License-Identifier: MIT
// The platform part on the real system: what kind of file an output is,
// bytes that go out unchanged, and the error numbers of refused writes,
// which are the same everywhere. The system objects are made by the few
// helpers at the top; the tests are the same on every platform, less the
// pipes where there are none (WASI).
#include "shared/platform.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tools::platform {
namespace {

struct pipe_ends {
    handle read;
    handle write;
};

#ifdef _WIN32
std::optional<pipe_ends> make_pipe() {
    HANDLE r = nullptr;
    HANDLE w = nullptr;
    if (::CreatePipe(&r, &w, nullptr, 0) == 0) std::abort();
    return pipe_ends{reinterpret_cast<handle>(r), reinterpret_cast<handle>(w)};
}
void close(handle h) {
    ::CloseHandle(reinterpret_cast<HANDLE>(h));
}
std::FILE* temporary_file() {
    return std::tmpfile();
}
std::string read_some(handle h) {
    char buffer[64];
    DWORD n = 0;
    if (::ReadFile(reinterpret_cast<HANDLE>(h), buffer, sizeof buffer, &n, nullptr) == 0) return {};
    return {buffer, n};
}
handle file_of(std::FILE* f) {
    return static_cast<handle>(::_get_osfhandle(::_fileno(f)));
}
handle open_null_device() {
    return reinterpret_cast<handle>(
        ::CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
}
constexpr handle closed_handle = 0;  // what GetStdHandle gives where there is no output
#else                                // POSIX and WASI
std::optional<pipe_ends> make_pipe() {
#ifdef __wasi__
    return std::nullopt;
#else
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0) std::abort();
    return pipe_ends{fds[0], fds[1]};
#endif
}
std::FILE* temporary_file() {
#ifdef __wasi__  // no tmpfile there: a file of a new name, removed at once
    std::string const name = ::testing::TempDir() + "epocha_platform_" +
                             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    std::FILE* const file = std::fopen(name.c_str(), "w+");
    static_cast<void>(std::remove(name.c_str()));
    return file;
#else
    return std::tmpfile();
#endif
}
void close(handle h) {
    ::close(static_cast<int>(h));
}
std::string read_some(handle h) {
    char buffer[64];
    ssize_t const n = ::read(static_cast<int>(h), buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string{};
}
handle file_of(std::FILE* f) {
    return ::fileno(f);
}
handle open_null_device() {
    return ::open("/dev/null", O_WRONLY);
}
constexpr handle closed_handle = -1;
#endif

TEST(Platform, TellsRegularFilesFromPipesAndDevices) {
    std::FILE* const file = temporary_file();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(is_regular_file(file_of(file)));
    static_cast<void>(std::fclose(file));

    if (std::optional<pipe_ends> const pipe = make_pipe()) {
        EXPECT_FALSE(is_regular_file(pipe->write));
        close(pipe->read);
        close(pipe->write);
    }

    handle const null_device = open_null_device();
    EXPECT_FALSE(is_regular_file(null_device));
    close(null_device);
}

// A standard output that is missing or closed is no regular file; asking
// about it neither fails nor ends the process.
TEST(Platform, MissingOutputIsNoRegularFile) {
    handle const closed = open_null_device();
    close(closed);
    const struct {
        char const* what;
        handle h;
    } kCases[] = {
        {"the handle of no output", closed_handle},
        {"a closed one", closed},
#ifdef _WIN32
        {"INVALID_HANDLE_VALUE", reinterpret_cast<handle>(INVALID_HANDLE_VALUE)},
#endif
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(is_regular_file(c.h));
    }
}

TEST(Platform, WritesBytesUnchanged) {
    std::optional<pipe_ends> const pipe = make_pipe();
    if (!pipe) GTEST_SKIP() << "no pipes here; the program tests read the programs' bytes";
    std::string_view const bytes = "a\r\nb\nc\r";
    write_result const r = write(pipe->write, bytes.data(), bytes.size());
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.taken, bytes.size());
    close(pipe->write);
    EXPECT_EQ(read_some(pipe->read), bytes);
    close(pipe->read);
}

TEST(Platform, RefusedWritesGiveTheSameNumbersEverywhere) {
    static_cast<void>(standard_output());  // on POSIX: a closed pipe must not end this process

    EXPECT_EQ(write(closed_handle, "x", 1).error, 9);

    // Without pipes (WASI), the program tests meet a pipe without reader
    // in the runner's host.
    if (std::optional<pipe_ends> const pipe = make_pipe()) {
        close(pipe->read);
        EXPECT_EQ(write(pipe->write, "x", 1).error, 32);
        close(pipe->write);
    }
}

// The system's own codes for the failures that have a documented number.
TEST(Platform, MapsSystemErrorCodes) {
    const struct {
        std::uint32_t code;
        int number;
    } kCases[] = {
#ifdef _WIN32
        {ERROR_INVALID_HANDLE, 9},    {ERROR_ACCESS_DENIED, 9},       {ERROR_FILE_TOO_LARGE, 27},
        {ERROR_HANDLE_DISK_FULL, 28}, {ERROR_DISK_FULL, 28},          {ERROR_BROKEN_PIPE, 32},
        {ERROR_NO_DATA, 32},          {ERROR_PIPE_NOT_CONNECTED, 32}, {ERROR_GEN_FAILURE, 5},
        {ERROR_OPERATION_ABORTED, 5},
#elif defined(__wasi__)
        // wasi-libc's EBADF, EFBIG, ENOSPC, EPIPE, EIO and EINTR.
        {8, 9},
        {22, 27},
        {51, 28},
        {64, 32},
        {29, 5},
        {27, 4},
        // EBADMSG, EINVAL, ELOOP and EAGAIN, which have POSIX's numbers of
        // other errors and no documented number of their own.
        {9, 5},
        {28, 5},
        {32, 5},
        {6, 5},
#else
        {EBADF, 9}, {EFBIG, 27}, {ENOSPC, 28}, {EPIPE, 32}, {EIO, 5}, {EINTR, 4},
#endif
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(portable_error(c.code), c.number);
    }
}

}  // namespace
}  // namespace tools::platform
