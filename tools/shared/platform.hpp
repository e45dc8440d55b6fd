// SPDX-License-Identifier: MIT
// The programs' one contact with the operating system: standard output,
// what kind of file it is, and the error numbers of failed writes. Every
// difference between systems is settled here, so that the same arguments
// give the same bytes and exit status everywhere; the rest of the programs
// is plain standard C++.
#ifndef TOOLS_SHARED_PLATFORM_HPP
#define TOOLS_SHARED_PLATFORM_HPP

#include <cstddef>
#include <cstdint>

namespace tools::platform {

// Error numbers of failed writes, the same on every platform. They are the
// POSIX errno values, which Linux, the BSDs and macOS share for these
// failures; on Windows and WASI the system's codes are mapped onto them.
inline constexpr int interrupted = 4;      // EINTR: nothing was written, try again
inline constexpr int io_error = 5;         // EIO: a failure with no better name
inline constexpr int bad_handle = 9;       // EBADF: standard output missing, closed or read-only
inline constexpr int file_too_large = 27;  // EFBIG: the file reached its size limit
inline constexpr int device_full = 28;     // ENOSPC: disk or device full
inline constexpr int broken_pipe = 32;     // EPIPE: the pipe's reader has gone

// A descriptor on POSIX, a HANDLE on Windows.
using handle = std::intptr_t;

struct write_result {
    std::size_t taken;  // bytes the system took
    int error;          // 0; else one of the numbers above or, on POSIX, another errno
};

// Standard output, ready for writing. On POSIX, SIGPIPE and SIGXFSZ are
// ignored first, so that a pipe without reader and a file-size limit show
// as failed writes instead of ending the process (WASI has no signals).
// Bytes go out unchanged: there is no text mode that could turn LF into
// CR LF.
[[nodiscard]] handle standard_output() noexcept;

// One write of up to `count` bytes.
[[nodiscard]] write_result write(handle h, char const* bytes, std::size_t count) noexcept;

// Whether h is a regular file on a disk, as opposed to a pipe, terminal or
// other device.
[[nodiscard]] bool is_regular_file(handle h) noexcept;

// The error number above for a code of the system's: a Win32 error code on
// Windows or WASI's errno (unknown ones give io_error on both), errno
// unchanged on POSIX.
[[nodiscard]] int portable_error(std::uint32_t system_code) noexcept;

}  // namespace tools::platform

#endif  // TOOLS_SHARED_PLATFORM_HPP
