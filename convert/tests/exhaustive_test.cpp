// SPDX-License-Identifier: MIT
// Checks every one of the 2^32 signed 32-bit counts:
//  - unpack_time(t) equals the fields of t by the C++20 calendar;
//  - pack_time(unpack_time(t)) == t;
//  - format_time(t) equals the calendar's date text of t.
// The calendar is asked for the fields of each minute and for the text of
// each day; the text of a minute is its day's with the hour and minute put
// in, and the fields and text of each second are the minute's with the
// second put in (there are no leap seconds). The range is split over one
// thread per processor that the process may run on, or checked on one
// where there are no threads (WASI).
#include <epocha/unix_time.hpp>

#include "chrono_reference.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#ifndef EPOCHA_NO_THREADS
#include <thread>
#endif
#ifdef __linux__
#include <sched.h>
#endif

namespace {

using epocha::time_fields;

constexpr std::int64_t first_count = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t last_count = std::numeric_limits<std::int32_t>::max();
// Minutes counted from the one that holds first_count.
constexpr std::int64_t first_minute_start = first_count - 52;  // -2147483700, a multiple of 60
constexpr std::int64_t minutes = (last_count - first_minute_start) / 60 + 1;
constexpr std::int64_t minutes_per_task = 1 << 16;
constexpr std::int64_t tasks = (minutes + minutes_per_task - 1) / minutes_per_task;
// Where the two digits of the hour, minute and second stand in the date text.
constexpr std::size_t hour_position = 11;
constexpr std::size_t minute_position = 14;
constexpr std::size_t second_position = 17;

static_assert(sizeof(time_fields) == 12);
static_assert(first_minute_start % 60 == 0 && first_minute_start <= first_count &&
              first_minute_start + 60 > first_count);

using date_text = std::array<char, 24>;

void put_two_digits(date_text& text, std::size_t at, unsigned n) {
    text[at] = static_cast<char>('0' + n / 10);
    text[at + 1] = static_cast<char>('0' + n % 10);
}

std::atomic<int> failures{0};

// One printf is one locked write to the stream: lines from several threads
// never mix.
void report_failure(char const* what, std::int64_t t) {
    if (failures.fetch_add(1) >= 20) return;  // enough to see the pattern
    std::printf("FAILED: %s at t = %lld\n", what, static_cast<long long>(t));
}

// Checks the minutes [first, end) and returns how many counts it checked.
std::int64_t check_minutes(std::int64_t first, std::int64_t end) {
    std::int64_t checked = 0;
    date_text text{};
    bool have_text = false;
    for (std::int64_t minute = first; minute < end; ++minute) {
        std::int64_t const start = first_minute_start + minute * 60;
        time_fields expected = epocha::testing::chrono_fields(start);
        if (expected.second != 0) report_failure("reference minute", start);
        if (!have_text || (expected.hour == 0 && expected.minute == 0)) {
            std::string const day_text = epocha::testing::chrono_text(start);
            if (day_text.size() != text.size()) report_failure("reference text", start);
            day_text.copy(text.data(), text.size());
            have_text = true;
        }
        put_two_digits(text, hour_position, expected.hour);
        put_two_digits(text, minute_position, expected.minute);

        std::int64_t const from = std::max(start, first_count);
        std::int64_t const to = std::min(start + 59, last_count);
        auto second = static_cast<std::uint16_t>(from - start);
        auto tens = static_cast<char>('0' + second / 10);
        auto ones = static_cast<char>('0' + second % 10);
        for (std::int64_t t = from; t <= to; ++t, ++second) {
            auto const count = static_cast<std::int32_t>(t);
            expected.second = second;
            text[second_position] = tens;
            text[second_position + 1] = ones;
            if (++ones > '9') {
                ones = '0';
                ++tens;
            }

            // Comparisons of constant lengths, which compilers do in place;
            // time_fields is six 16-bit fields without padding.
            time_fields const fields = epocha::unpack_time(count);
            if (std::memcmp(&fields, &expected, sizeof fields) != 0) {
                report_failure("unpack_time differs from the calendar", t);
            }
            if (epocha::pack_time(fields) != count) report_failure("round trip", t);
            if (std::memcmp(epocha::format_time(count).bytes.data(), text.data(), text.size()) != 0) {
                report_failure("format_time differs from the calendar's text", t);
            }
        }
        checked += to - from + 1;
    }
    return checked;
}

// One thread per processor that the process may run on: on Linux the
// processors of its affinity mask, which taskset and cpusets narrow (the
// hardware's count would put 15 threads on 2 processors); elsewhere the
// hardware's count; 1 where there are no threads.
unsigned usable_threads() {
#ifdef EPOCHA_NO_THREADS
    return 1;
#else
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
#endif
}

}  // namespace

int main() {
    auto const began = std::chrono::steady_clock::now();
    unsigned const threads = usable_threads();

    // Tasks are handed out by number and each worker keeps its own count:
    // 32-bit Arm before v6K and 32-bit MIPS have no lock-free 64-bit
    // atomics, which would need libatomic there.
    std::atomic<std::uint32_t> next_task{0};
    std::vector<std::int64_t> checked_by(threads, 0);
    auto const work = [&](unsigned worker) {
        for (std::int64_t task = next_task++; task < tasks; task = next_task++) {
            std::int64_t const first = task * minutes_per_task;
            checked_by[worker] += check_minutes(first, std::min(first + minutes_per_task, minutes));
        }
    };
#ifdef EPOCHA_NO_THREADS
    work(0);
#else
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back(work, i);
    for (auto& w : workers) w.join();
#endif
    std::int64_t checked = 0;
    for (std::int64_t const c : checked_by) checked += c;

    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%lld values checked in %.1f s on %u threads, %d failures\n", static_cast<long long>(checked),
                seconds, threads, failures.load());
    bool const complete = checked == (std::int64_t{1} << 32);
    if (!complete) std::printf("FAILED: not every value was checked\n");
    return failures.load() == 0 && complete ? 0 : 1;
}
