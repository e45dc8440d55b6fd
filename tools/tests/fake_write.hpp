// A stand-in for write(2) that records what it takes and can refuse a call
// or take only part of it, for tests of the console layer.
#ifndef TOOLS_TESTS_FAKE_WRITE_HPP
#define TOOLS_TESTS_FAKE_WRITE_HPP

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <map>
#include <string>

namespace tools::testing {

struct fake_call {
    int error = 0;                // refuse the call with this errno
    std::size_t most = SIZE_MAX;  // else take at most this many bytes
};

struct fake_writes {
    std::string taken;                // every byte taken, in order
    std::map<int, fake_call> script;  // by 1-based call number
    int calls = 0;
};

inline fake_writes& fake() {
    static fake_writes state;
    return state;
}

inline ssize_t fake_write(int /*fd*/, void const* bytes, std::size_t count) {
    fake_writes& f = fake();
    fake_call const call = f.script[++f.calls];
    if (call.error != 0) {
        errno = call.error;
        return -1;
    }
    std::size_t const n = count < call.most ? count : call.most;
    f.taken.append(static_cast<char const*>(bytes), n);
    return static_cast<ssize_t>(n);
}

// Starts every test with no call made and nothing scripted.
inline fake_writes& fresh_fake() {
    fake() = fake_writes{};
    return fake();
}

}  // namespace tools::testing

#endif  // TOOLS_TESTS_FAKE_WRITE_HPP
