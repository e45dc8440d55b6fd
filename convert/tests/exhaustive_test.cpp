// Checks every one of the 2^32 signed 32-bit counts:
//  - pack_time(unpack_time(t)) == t;
//  - unpack_time(t) equals the C library's gmtime_r fields of t;
//  - at every midnight, format_time(t) equals asctime_r's text without its
//    newline.
// glibc's gmtime_r takes a process-wide lock, so it is called once per
// minute; the fields of each second of that minute are the minute's fields
// with the second added (there are no leap seconds). The range is split
// over all hardware threads.
#include <epocha/unix_time.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using epocha::time_fields;

constexpr std::int64_t first_count = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t last_count = std::numeric_limits<std::int32_t>::max();
// Minutes counted from the one that holds first_count.
constexpr std::int64_t first_minute_start = first_count - 52;  // -2147483700, a multiple of 60
constexpr std::int64_t minutes = (last_count - first_minute_start) / 60 + 1;
constexpr std::int64_t minutes_per_task = 1 << 16;

static_assert(first_minute_start % 60 == 0 && first_minute_start <= first_count &&
              first_minute_start + 60 > first_count);

std::mutex report_lock;
std::atomic<int> failures{0};

void report_failure(char const* what, std::int64_t t) {
    if (failures.fetch_add(1) >= 20) return;  // enough to see the pattern
    std::lock_guard const hold{report_lock};
    std::printf("FAILED: %s at t = %lld\n", what, static_cast<long long>(t));
}

// Checks the minutes [first, end) and returns how many counts it checked.
std::int64_t check_minutes(std::int64_t first, std::int64_t end) {
    std::int64_t checked = 0;
    for (std::int64_t minute = first; minute < end; ++minute) {
        std::int64_t const start = first_minute_start + minute * 60;
        std::time_t const c_start = start;
        std::tm tm{};
        gmtime_r(&c_start, &tm);
        time_fields expected{
            static_cast<std::uint16_t>(tm.tm_year + 1900), static_cast<std::uint16_t>(tm.tm_mon + 1),
            static_cast<std::uint16_t>(tm.tm_mday),        static_cast<std::uint16_t>(tm.tm_hour),
            static_cast<std::uint16_t>(tm.tm_min),         0};
        if (tm.tm_sec != 0) report_failure("minute start with a second", start);

        if (tm.tm_hour == 0 && tm.tm_min == 0 && start >= first_count) {
            char text[26];
            asctime_r(&tm, text);
            if (epocha::format_time(static_cast<std::int32_t>(start)).view() != std::string_view{text, 24}) {
                report_failure("format_time differs from asctime_r", start);
            }
        }

        std::int64_t const from = std::max(start, first_count);
        std::int64_t const to = std::min(start + 59, last_count);
        for (std::int64_t t = from; t <= to; ++t) {
            auto const count = static_cast<std::int32_t>(t);
            expected.second = static_cast<std::uint16_t>(t - start);
            time_fields const fields = epocha::unpack_time(count);
            if (!(fields == expected)) report_failure("unpack_time differs from gmtime_r", t);
            if (epocha::pack_time(fields) != count) report_failure("round trip", t);
        }
        checked += to - from + 1;
    }
    return checked;
}

}  // namespace

int main() {
    auto const began = std::chrono::steady_clock::now();
    unsigned const threads = std::max(1U, std::thread::hardware_concurrency());

    std::atomic<std::int64_t> next_task{0};
    std::atomic<std::int64_t> checked{0};
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            std::int64_t mine = 0;
            for (std::int64_t first = next_task.fetch_add(minutes_per_task); first < minutes;
                 first = next_task.fetch_add(minutes_per_task)) {
                mine += check_minutes(first, std::min(first + minutes_per_task, minutes));
            }
            checked += mine;
        });
    }
    for (auto& w : workers) w.join();

    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%lld values checked in %.1f s on %u threads, %d failures\n",
                static_cast<long long>(checked.load()), seconds, threads, failures.load());
    bool const complete = checked.load() == (std::int64_t{1} << 32);
    if (!complete) std::printf("FAILED: not every value was checked\n");
    return failures.load() == 0 && complete ? 0 : 1;
}
