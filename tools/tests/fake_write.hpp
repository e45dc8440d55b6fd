// SPDX-License-Identifier: MIT
// A stand-in for the platform's output that records what it takes, can
// refuse a call or take only part of it, and says whether it is a regular
// file, for tests of the console layer.
#ifndef TOOLS_TESTS_FAKE_WRITE_HPP
#define TOOLS_TESTS_FAKE_WRITE_HPP

#include "shared/console.hpp"
#include "shared/platform.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace tools::testing {

// What one test may write before the fake refuses: no test comes near
// (none makes more than some fifteen calls or takes more than a few
// hundred bytes), and a console that writes on for ever then fails its
// test at once instead of filling the memory. Of what it took, only the
// start is kept, so that the test's own comparisons stay short.
inline constexpr int most_fake_calls = 4096;
inline constexpr std::size_t most_fake_bytes = std::size_t{64} * 1024;
inline constexpr std::size_t fake_bytes_kept = 64;

struct fake_call {
    int error = 0;                // refuse the call with this error number
    std::size_t most = SIZE_MAX;  // else take at most this many bytes
};

struct fake_writes {
    std::string taken;                // every byte taken, in order (past the bounds, the start)
    std::map<int, fake_call> script;  // by 1-based call number
    int calls = 0;
    bool regular_file = false;  // what the output claims to be
    bool overrun = false;       // a call came past the bounds above and was refused
};

inline fake_writes& fake() {
    static fake_writes state;
    return state;
}

// Past the bounds every call is refused with io_error, which a console
// does not repeat.
inline platform::write_result refuse_overrun(fake_writes& f) noexcept {
    if (!f.overrun) {
        if (f.taken.size() > fake_bytes_kept) f.taken.resize(fake_bytes_kept);
        ADD_FAILURE() << "the console went on writing past " << most_fake_calls << " calls or "
                      << most_fake_bytes << " bytes, far more than any test writes; from call " << f.calls
                      << " on every write is refused with error " << platform::io_error
                      << ", and of what it wrote only the start is kept: "
                      << ::testing::PrintToString(f.taken);
    }
    f.overrun = true;
    // A console still writing this long after the refusals began repeats
    // them for ever: only ending the test program stops it.
    if (f.calls > 2 * most_fake_calls) {
        (void)std::fflush(stdout);
        (void)std::fputs(
            "fake_write: the console repeats refused writes for ever; the test program ends here\n", stderr);
        std::abort();
    }
    return {0, platform::io_error};
}

inline platform::write_result fake_write(platform::handle /*h*/, char const* bytes,
                                         std::size_t count) noexcept {
    fake_writes& f = fake();
    if (++f.calls > most_fake_calls || f.overrun) return refuse_overrun(f);
    // find, not [], so that a call never scripted adds nothing to the map.
    auto const scripted = f.script.find(f.calls);
    fake_call const call = scripted != f.script.end() ? scripted->second : fake_call{};
    if (call.error != 0) return {0, call.error};
    std::size_t const n = count < call.most ? count : call.most;
    if (n > most_fake_bytes - f.taken.size()) return refuse_overrun(f);
    f.taken.append(bytes, n);
    return {n, 0};
}

inline bool fake_is_regular_file(platform::handle /*h*/) noexcept {
    return fake().regular_file;
}

// Starts every test with no call made, nothing scripted, and an output
// that is no regular file.
inline output_port fresh_fake() {
    fake() = fake_writes{};
    return {0, fake_write, fake_is_regular_file};
}

}  // namespace tools::testing

#endif  // TOOLS_TESTS_FAKE_WRITE_HPP
