// SPDX-License-Identifier: MIT
// Runs a check over every one of the 2^32 signed 32-bit counts, split into
// tasks of 2^16 counts shared out among the threads this process may run
// on, and reports how it went:
//   "<n> values checked in <s> s on <k> threads, <f> failures".
#ifndef TESTS_SUPPORT_EVERY_COUNT_HPP
#define TESTS_SUPPORT_EVERY_COUNT_HPP

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

// libc++ built without threads (WASI) has neither <thread> nor <mutex>.
#if defined(_LIBCPP_HAS_NO_THREADS)
#define EPOCHA_TESTS_HAVE_THREADS 0
#else
#define EPOCHA_TESTS_HAVE_THREADS 1
#include <mutex>
#include <thread>
#endif

#ifdef __linux__
#include <sched.h>
#endif

namespace epocha::testing {

// The threads this process may run on: on Linux its CPU affinity (under
// taskset -c 0,1 that is 2, however many the machine has), elsewhere what
// the standard library knows.
inline unsigned usable_threads() {
#if !EPOCHA_TESTS_HAVE_THREADS
    return 1;
#else
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&set));
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
#endif
}

// The next number of a generator, in 32 bits, for the generated values that
// go with a sweep.
inline std::uint32_t draw(std::mt19937& random) {
    return static_cast<std::uint32_t>(random());
}

// Failures of a sweep: counted everywhere, the first few shown.
class failure_log {
public:
    void report(char const* what, std::int64_t t) {
        if (count_.fetch_add(1) >= shown) return;
#if EPOCHA_TESTS_HAVE_THREADS
        std::lock_guard const hold{lock_};
#endif
        std::printf("FAILED: %s at %lld\n", what, static_cast<long long>(t));
    }
    [[nodiscard]] int count() const {
        return count_.load();
    }

private:
    static constexpr int shown = 20;  // enough to see the pattern
#if EPOCHA_TESTS_HAVE_THREADS
    std::mutex lock_;
#endif
    std::atomic<int> count_{0};
};

// How a sweep is shared out: among threads, and among processes that
// each take one of `slices` equal parts of the range. A check that takes a
// lock of the C library's runs best on one thread, in several processes.
struct sweep {
    unsigned threads = usable_threads();
    unsigned slice = 0;  // [0, slices)
    unsigned slices = 1;
};

// Reads "--slice=k/n" (k from 1) and "--threads=n" from a test program's
// arguments into `s`; false if an argument is neither these nor `other`.
inline bool read_sweep_arguments(int argc, char** argv, sweep& s, char const* other, bool& other_given) {
    auto const number = [](std::string_view text, unsigned& value) {
        auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size() && value > 0;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view const argument = argv[i];
        std::string_view const slice = "--slice=";
        std::string_view const threads = "--threads=";
        unsigned k = 0;
        unsigned n = 0;
        std::size_t const slash = argument.find('/');
        if (argument.substr(0, slice.size()) == slice && slash != std::string_view::npos &&
            number(argument.substr(slice.size(), slash - slice.size()), k) &&
            number(argument.substr(slash + 1), n) && k <= n) {
            s.slice = k - 1;
            s.slices = n;
        } else if (argument.substr(0, threads.size()) == threads &&
                   number(argument.substr(threads.size()), n)) {
            s.threads = n;
        } else if (other != nullptr && argument == other) {
            other_given = true;
        } else {
            std::printf("unknown argument %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

// check(first, last) checks the counts [first, last] and returns how many
// values it checked; it reports failures to `failures`. Returns the exit
// status: 0 when every count of the slice was handed out and nothing failed.
template <typename Check>
int check_every_count(failure_log& failures, Check check, sweep const& how = {}) {
    constexpr std::int64_t first_count = -2147483648LL;
    constexpr std::int64_t counts_per_task = 1 << 16;
    constexpr std::uint32_t all_tasks = 1U << 16;
    std::uint32_t const first_task = all_tasks / how.slices * how.slice;
    std::uint32_t const end_task =
        how.slice + 1 == how.slices ? all_tasks : first_task + all_tasks / how.slices;
    auto const began = std::chrono::steady_clock::now();
    unsigned const threads = how.threads;

    // Tasks are handed out by a 32-bit number and each worker keeps its own
    // total: 32-bit Arm before v6K and 32-bit MIPS have no lock-free 64-bit
    // atomics, which would need libatomic there.
    std::atomic<std::uint32_t> next_task{first_task};
    std::vector<std::uint64_t> checked_by(threads, 0);
    std::vector<std::uint32_t> tasks_by(threads, 0);
    auto const work = [&](unsigned worker) {
        for (std::uint32_t task = next_task++; task < end_task; task = next_task++) {
            std::int64_t const first = first_count + task * counts_per_task;
            checked_by[worker] += check(static_cast<std::int32_t>(first),
                                        static_cast<std::int32_t>(first + counts_per_task - 1));
            ++tasks_by[worker];
        }
    };
#if EPOCHA_TESTS_HAVE_THREADS
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work, i);
    work(0);
    for (auto& w : workers) w.join();
#else
    work(0);
#endif

    std::uint64_t checked = 0;
    std::uint32_t done = 0;
    for (unsigned i = 0; i < threads; ++i) {
        checked += checked_by[i];
        done += tasks_by[i];
    }
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%llu values checked in %.1f s on %u threads, %d failures\n",
                static_cast<unsigned long long>(checked), seconds, threads, failures.count());
    if (done != end_task - first_task) std::printf("FAILED: not every count was checked\n");
    return failures.count() == 0 && done == end_task - first_task ? 0 : 1;
}

}  // namespace epocha::testing

#endif  // TESTS_SUPPORT_EVERY_COUNT_HPP
