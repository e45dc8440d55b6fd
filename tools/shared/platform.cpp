// SPDX-License-Identifier: MIT
#include "platform.hpp"

#include <cstddef>
#include <cstdint>

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tools::platform {

handle standard_output() noexcept {
    // A missing standard output is a null or invalid handle, which WriteFile
    // refuses with ERROR_INVALID_HANDLE.
    return reinterpret_cast<handle>(::GetStdHandle(STD_OUTPUT_HANDLE));
}

write_result write(handle h, char const* bytes, std::size_t count) noexcept {
    // WriteFile, not the C runtime's _write: its text mode would add a CR
    // before every LF, and its errno for a closed pipe is EINVAL.
    DWORD const asked = count < MAXDWORD ? static_cast<DWORD>(count) : MAXDWORD;
    DWORD written = 0;
    if (::WriteFile(reinterpret_cast<HANDLE>(h), bytes, asked, &written, nullptr) == 0) {
        return {0, portable_error(::GetLastError())};
    }
    return {written, 0};
}

bool is_regular_file(handle h) noexcept {
    return ::GetFileType(reinterpret_cast<HANDLE>(h)) == FILE_TYPE_DISK;
}

int portable_error(std::uint32_t system_code) noexcept {
    switch (system_code) {
        case ERROR_INVALID_HANDLE:
        case ERROR_ACCESS_DENIED:  // a handle not open for writing, EBADF on POSIX
            return bad_handle;
        case ERROR_FILE_TOO_LARGE:
            return file_too_large;
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL:
            return device_full;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:  // the reader closed its end
        case ERROR_PIPE_NOT_CONNECTED:
            return broken_pipe;
        default:
            return io_error;
    }
}

}  // namespace tools::platform

#else  // POSIX and WASI

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#ifndef __wasi__
#include <csignal>
#endif

namespace tools::platform {

#ifdef __wasi__

int portable_error(std::uint32_t system_code) noexcept {
    // WASI numbers errors its own way (wasi-libc: EINTR 27, EIO 29, EBADF 8,
    // EFBIG 22, ENOSPC 51, EPIPE 64).
    switch (system_code) {
        case EINTR:
            return interrupted;
        case EIO:
            return io_error;
        case EBADF:
            return bad_handle;
        case EFBIG:
            return file_too_large;
        case ENOSPC:
            return device_full;
        case EPIPE:
            return broken_pipe;
        default:
            return io_error;
    }
}

handle standard_output() noexcept {
    // WASI has no signals: a pipe without reader and a file-size limit are
    // failed writes already.
    return STDOUT_FILENO;
}

#else

static_assert(EINTR == interrupted && EIO == io_error && EBADF == bad_handle && EFBIG == file_too_large &&
                  ENOSPC == device_full && EPIPE == broken_pipe,
              "the error numbers are this system's errno values");

int portable_error(std::uint32_t system_code) noexcept {
    return static_cast<int>(system_code);
}

handle standard_output() noexcept {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    return STDOUT_FILENO;
}

#endif

write_result write(handle h, char const* bytes, std::size_t count) noexcept {
    ssize_t const written = ::write(static_cast<int>(h), bytes, count);
    if (written < 0) return {0, portable_error(static_cast<std::uint32_t>(errno))};
    return {static_cast<std::size_t>(written), 0};
}

bool is_regular_file(handle h) noexcept {
    struct stat status {};
    return ::fstat(static_cast<int>(h), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace tools::platform

#endif
