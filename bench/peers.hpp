// SPDX-License-Identifier: MIT
// What a C++ user could pick instead of each of our operations, written so
// that every peer does the same job as ours: unpacking gives an
// epocha::time_fields, packing takes one, reading takes the same
// std::string_view and gives 0 for what it rejects, formatting gives the
// same 24 bytes. Shared by convert_bench (time) and convert_count
// (instructions), which run the same peers on the same inputs.
//
// A peer whose library is not there is left out; left_out() says which.
#ifndef EPOCHA_BENCH_PEERS_HPP
#define EPOCHA_BENCH_PEERS_HPP

#include "neri_schneider.hpp"

#include <epocha/unix_time.h>
#include <epocha/unix_time.hpp>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#ifdef EPOCHA_BENCH_HAVE_HINNANT_DATE
#include <date/date.h>
#endif
#ifdef EPOCHA_BENCH_HAVE_ABSEIL
#include <absl/time/civil_time.h>
#include <absl/time/time.h>
#endif
#ifdef EPOCHA_BENCH_HAVE_FMT
#include <fmt/chrono.h>
#include <fmt/format.h>
#endif

namespace peers {

// ---- inputs

inline constexpr std::size_t input_count = 4096;  // a power of two, for the index mask

struct input_set {
    std::string_view name;
    std::vector<std::int32_t> counts;
    std::vector<epocha::time_fields> fields;   // of each count, by our unpack_time
    std::vector<epocha_time_fields> c_fields;  // the same in the C interface's record
    std::vector<std::string> texts;            // each count in decimal
    std::vector<std::string_view> views;       // of texts, NUL-terminated behind
};

// The two records have the same layout (a test of the C interface checks
// it): each is copied whole into the other, as a C program holds its own.
static_assert(sizeof(epocha_time_fields) == sizeof(epocha::time_fields));

inline input_set make_input_set(std::string_view name, std::vector<std::int32_t> counts) {
    input_set s{name, std::move(counts), {}, {}, {}, {}};
    for (std::int32_t const t : s.counts) {
        s.fields.push_back(epocha::unpack_time(t));
        epocha_time_fields c;
        std::memcpy(&c, &s.fields.back(), sizeof c);
        s.c_fields.push_back(c);
        s.texts.push_back(std::to_string(t));
    }
    for (std::string const& text : s.texts) s.views.emplace_back(text);
    return s;
}

// "random": pseudo-random counts over the whole signed 32-bit range, the
// same in every run. "sequential": time stamps one hour and one second
// apart from 2023-11-14 22:13:20 on (about 171 days, over a year end and
// February 29, 2024), so that every field moves but the dates stay close.
inline std::array<input_set, 2> const& input_sets() {
    static std::array<input_set, 2> const sets = [] {
        // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same inputs in every run
        std::mt19937 random{2038};
        std::uniform_int_distribution<std::int32_t> any{std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()};
        std::vector<std::int32_t> spread(input_count);
        for (auto& t : spread) t = any(random);
        std::vector<std::int32_t> steps(input_count);
        for (std::size_t i = 0; i < input_count; ++i)
            steps[i] = 1700000000 + static_cast<std::int32_t>(i) * 3601;
        return std::array<input_set, 2>{make_input_set("random", std::move(spread)),
                                        make_input_set("sequential", std::move(steps))};
    }();
    return sets;
}

// ---- the C library

inline epocha::time_fields from_tm(std::tm const& tm) noexcept {
    return {static_cast<std::uint16_t>(tm.tm_year + 1900), static_cast<std::uint16_t>(tm.tm_mon + 1),
            static_cast<std::uint16_t>(tm.tm_mday),        static_cast<std::uint16_t>(tm.tm_hour),
            static_cast<std::uint16_t>(tm.tm_min),         static_cast<std::uint16_t>(tm.tm_sec)};
}

inline std::tm to_tm(epocha::time_fields f) noexcept {
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    return tm;
}

inline epocha::time_fields c_unpack(std::int32_t t) noexcept {
    std::time_t const c = t;
    std::tm tm{};
    gmtime_r(&c, &tm);
    return from_tm(tm);
}

inline std::int32_t c_pack(epocha::time_fields f) noexcept {
    std::tm tm = to_tm(f);
    return static_cast<std::int32_t>(timegm(&tm));
}

using date_text = std::array<char, 24>;

inline date_text c_asctime(std::int32_t t) noexcept {
    std::time_t const c = t;
    std::tm tm{};
    gmtime_r(&c, &tm);
    std::array<char, 26> buffer{};  // asctime_r's size: 24 bytes, a newline and a NUL
    asctime_r(&tm, buffer.data());
    date_text text;
    std::memcpy(text.data(), buffer.data(), text.size());
    return text;
}

inline date_text c_strftime(std::int32_t t) noexcept {
    std::time_t const c = t;
    std::tm tm{};
    gmtime_r(&c, &tm);
    std::array<char, 25> buffer{};
    std::strftime(buffer.data(), buffer.size(), "%a %b %e %H:%M:%S %Y", &tm);
    date_text text;
    std::memcpy(text.data(), buffer.data(), text.size());
    return text;
}

// strtol under the same rules as ours where they cost little: the whole
// text read, and inside the signed 32-bit range.
inline std::int32_t c_strtol(std::string_view s) noexcept {
    char* end = nullptr;
    errno = 0;
    long const n = std::strtol(s.data(), &end, 10);  // s is NUL-terminated behind
    if (s.empty() || end != s.data() + s.size() || errno == ERANGE ||
        n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(n);
}

inline std::int32_t from_chars(std::string_view s) noexcept {
    std::int32_t n = 0;
    auto const [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    return error == std::errc{} && end == s.data() + s.size() ? n : 0;
}

// ---- ours, the C++ interface and the C one (libepocha, called as a C
// program calls it: out of line, through the library)

inline date_text ours_format(std::int32_t t) noexcept {
    return epocha::format_time(t).bytes;
}

inline epocha::time_fields ours_c_unpack(std::int32_t t) noexcept {
    epocha_time_fields const c = epocha_unpack_time(t);
    epocha::time_fields f;
    std::memcpy(&f, &c, sizeof f);
    return f;
}

inline std::int32_t ours_c_pack(epocha::time_fields f) noexcept {
    epocha_time_fields c;
    std::memcpy(&c, &f, sizeof c);
    return epocha_pack_time(c);
}

// The forms by address are called as they are: the record that unpacking
// writes is kept where it is written, and packing reads each record of
// the inputs where it is (c_fields), as a C program holds them; see
// unpack_into and pack_of below.
inline std::int32_t ours_c_round_trip_by_address(std::int32_t t) noexcept {
    epocha_time_fields f;
    epocha_unpack_time_to(t, &f);
    return epocha_pack_time_from(&f);
}

inline date_text ours_c_format(std::int32_t t) noexcept {
    char text[25];
    (void)epocha_format_time(t, text);
    date_text out;
    std::memcpy(out.data(), text, out.size());
    return out;
}

inline std::int32_t ours_c_read(std::string_view s) noexcept {
    return epocha_text_to_long(s.data(), s.size());
}

// ---- std::chrono (C++20 calendar)

#ifdef EPOCHA_BENCH_HAVE_STD_CHRONO
inline epocha::time_fields chrono_unpack(std::int32_t t) noexcept {
    using namespace std::chrono;
    sys_seconds const tp{seconds{t}};
    sys_days const day = floor<days>(tp);
    year_month_day const ymd{day};
    hh_mm_ss const hms{tp - day};
    return {static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
            static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
            static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day())),
            static_cast<std::uint16_t>(hms.hours().count()),
            static_cast<std::uint16_t>(hms.minutes().count()),
            static_cast<std::uint16_t>(hms.seconds().count())};
}

inline std::int32_t chrono_pack(epocha::time_fields f) noexcept {
    using namespace std::chrono;
    sys_days const day{year{f.year} / month{f.month} / f.day};
    seconds const s = day.time_since_epoch() + hours{f.hour} + minutes{f.minute} + seconds{f.second};
    return static_cast<std::int32_t>(s.count());
}
#endif

// ---- Howard Hinnant's date library

#ifdef EPOCHA_BENCH_HAVE_HINNANT_DATE
inline epocha::time_fields date_unpack(std::int32_t t) noexcept {
    using std::chrono::seconds;
    date::sys_seconds const tp{seconds{t}};
    date::sys_days const day = date::floor<date::days>(tp);
    date::year_month_day const ymd{day};
    date::hh_mm_ss<seconds> const hms{tp - day};
    return {static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
            static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
            static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day())),
            static_cast<std::uint16_t>(hms.hours().count()),
            static_cast<std::uint16_t>(hms.minutes().count()),
            static_cast<std::uint16_t>(hms.seconds().count())};
}

inline std::int32_t date_pack(epocha::time_fields f) noexcept {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    date::sys_days const day{date::year{f.year} / date::month{f.month} / date::day{f.day}};
    seconds const s = day.time_since_epoch() + hours{f.hour} + minutes{f.minute} + seconds{f.second};
    return static_cast<std::int32_t>(s.count());
}
#endif

// ---- Abseil civil time, in UTC

#ifdef EPOCHA_BENCH_HAVE_ABSEIL
inline epocha::time_fields absl_unpack(std::int32_t t) noexcept {
    absl::CivilSecond const c = absl::ToCivilSecond(absl::FromUnixSeconds(t), absl::UTCTimeZone());
    return {static_cast<std::uint16_t>(c.year()),   static_cast<std::uint16_t>(c.month()),
            static_cast<std::uint16_t>(c.day()),    static_cast<std::uint16_t>(c.hour()),
            static_cast<std::uint16_t>(c.minute()), static_cast<std::uint16_t>(c.second())};
}

inline std::int32_t absl_pack(epocha::time_fields f) noexcept {
    absl::CivilSecond const c{f.year, f.month, f.day, f.hour, f.minute, f.second};
    return static_cast<std::int32_t>(absl::ToUnixSeconds(absl::FromCivil(c, absl::UTCTimeZone())));
}
#endif

// ---- fmt

#ifdef EPOCHA_BENCH_HAVE_FMT
inline date_text fmt_format(std::int32_t t) noexcept {
    std::time_t const c = t;
    std::tm tm{};
    gmtime_r(&c, &tm);
    date_text text;
    fmt::format_to_n(text.data(), text.size(), "{:%a %b %e %H:%M:%S %Y}", tm);
    return text;
}
#endif

// ---- the list

// One peer of one operation: an id for benchmark names, a label for
// tables, and the function as a template argument, so that the callers
// instantiate a loop with the call inlined where the compiler can.
template <auto F>
struct peer {
    std::string_view id;
    std::string_view label;
    static constexpr auto function = F;
};

// Calls visit(peer) for each operation's peers, ours first. The
// round trip is each peer's pack after its own unpack.
template <typename Visit>
void for_each_unpack(Visit&& visit) {
    visit(peer<&epocha::unpack_time>{"ours", "ours"});
    visit(peer<&ours_c_unpack>{"ours_c", "ours, C"});
    visit(peer<&epocha_unpack_time_to>{"ours_c_address", "ours, C by address"});
    visit(peer<&neri_schneider::unpack_time>{"neri_schneider", "Neri-Schneider"});
#ifdef EPOCHA_BENCH_HAVE_STD_CHRONO
    visit(peer<&chrono_unpack>{"std_chrono", "std::chrono"});
#endif
#ifdef EPOCHA_BENCH_HAVE_HINNANT_DATE
    visit(peer<&date_unpack>{"hinnant_date", "date"});
#endif
#ifdef EPOCHA_BENCH_HAVE_ABSEIL
    visit(peer<&absl_unpack>{"abseil", "Abseil"});
#endif
    visit(peer<&c_unpack>{"gmtime_r", "C library"});
}

template <typename Visit>
void for_each_pack(Visit&& visit) {
    visit(peer<&epocha::pack_time>{"ours", "ours"});
    visit(peer<&ours_c_pack>{"ours_c", "ours, C"});
    visit(peer<&epocha_pack_time_from>{"ours_c_address", "ours, C by address"});
    visit(peer<&neri_schneider::pack_time>{"neri_schneider", "Neri-Schneider"});
#ifdef EPOCHA_BENCH_HAVE_STD_CHRONO
    visit(peer<&chrono_pack>{"std_chrono", "std::chrono"});
#endif
#ifdef EPOCHA_BENCH_HAVE_HINNANT_DATE
    visit(peer<&date_pack>{"hinnant_date", "date"});
#endif
#ifdef EPOCHA_BENCH_HAVE_ABSEIL
    visit(peer<&absl_pack>{"abseil", "Abseil"});
#endif
    visit(peer<&c_pack>{"timegm", "C library"});
}

template <auto Unpack, auto Pack>
std::int32_t round_trip(std::int32_t t) noexcept {
    return Pack(Unpack(t));
}

template <typename Visit>
void for_each_round_trip(Visit&& visit) {
    visit(peer<&round_trip<&epocha::unpack_time, &epocha::pack_time>>{"ours", "ours"});
    visit(peer<&round_trip<&ours_c_unpack, &ours_c_pack>>{"ours_c", "ours, C"});
    visit(peer<&ours_c_round_trip_by_address>{"ours_c_address", "ours, C by address"});
    visit(peer<&round_trip<&neri_schneider::unpack_time, &neri_schneider::pack_time>>{"neri_schneider",
                                                                                      "Neri-Schneider"});
#ifdef EPOCHA_BENCH_HAVE_STD_CHRONO
    visit(peer<&round_trip<&chrono_unpack, &chrono_pack>>{"std_chrono", "std::chrono"});
#endif
#ifdef EPOCHA_BENCH_HAVE_HINNANT_DATE
    visit(peer<&round_trip<&date_unpack, &date_pack>>{"hinnant_date", "date"});
#endif
#ifdef EPOCHA_BENCH_HAVE_ABSEIL
    visit(peer<&round_trip<&absl_unpack, &absl_pack>>{"abseil", "Abseil"});
#endif
    visit(peer<&round_trip<&c_unpack, &c_pack>>{"gmtime_r_timegm", "C library"});
}

template <typename Visit>
void for_each_format(Visit&& visit) {
    visit(peer<&ours_format>{"ours", "ours"});
    visit(peer<&ours_c_format>{"ours_c", "ours, C"});
    visit(peer<&c_asctime>{"asctime_r", "C library"});
    visit(peer<&c_strftime>{"strftime", "strftime"});
#ifdef EPOCHA_BENCH_HAVE_FMT
    visit(peer<&fmt_format>{"fmt", "fmt"});
#endif
}

template <typename Visit>
void for_each_read(Visit&& visit) {
    visit(peer<&epocha::text_to_long>{"ours", "ours"});
    visit(peer<&ours_c_read>{"ours_c", "ours, C"});
    visit(peer<&c_strtol>{"strtol", "C library"});
    visit(peer<&from_chars>{"from_chars", "from_chars"});
}

// One line for each peer that this build leaves out.
inline std::vector<std::string_view> left_out() {
    std::vector<std::string_view> lines;
#ifndef EPOCHA_BENCH_HAVE_STD_CHRONO
    lines.emplace_back("std::chrono: left out, this C++ library has no C++20 calendar");
#endif
#ifndef EPOCHA_BENCH_HAVE_HINNANT_DATE
    lines.emplace_back("Hinnant's date: left out, date/date.h not found (libhowardhinnant-date-dev)");
#endif
#ifndef EPOCHA_BENCH_HAVE_ABSEIL
    lines.emplace_back("Abseil civil time: left out, absl not found (libabsl-dev)");
#endif
#ifndef EPOCHA_BENCH_HAVE_FMT
    lines.emplace_back("fmt: left out, fmt not found (libfmt-dev)");
#endif
    return lines;
}

// ---- calling a peer, whichever way it takes or gives the record

// Whether F writes the record into one whose address it is given, as
// epocha_unpack_time_to does, or reads it from there, as
// epocha_pack_time_from does.
template <auto F>
inline constexpr bool unpacks_into = std::is_invocable_v<decltype(F), std::int32_t, epocha_time_fields*>;
template <auto F>
inline constexpr bool packs_from_address = std::is_invocable_v<decltype(F), epocha_time_fields const*>;

// F's record of t: the one it returns, or the C record it writes, which
// Keep is given in place.
template <auto F, typename Keep>
inline void unpack_into(std::int32_t t, Keep&& keep) {
    if constexpr (unpacks_into<F>) {
        epocha_time_fields f;
        F(t, &f);
        keep(f);
    } else {
        keep(F(t));
    }
}

// F's count of input i of s.
template <auto F>
inline std::int32_t pack_of(input_set const& s, std::size_t i) {
    if constexpr (packs_from_address<F>) {
        return F(&s.c_fields[i]);
    } else {
        return F(s.fields[i]);
    }
}

// ---- checks, before anything is measured

[[noreturn]] inline void disagree(std::string_view operation, std::string_view peer_id, std::string_view set,
                                  std::int32_t t) {
    (void)std::fprintf(stderr, "%.*s: %.*s disagrees with ours on count %ld of the %.*s inputs\n",
                       static_cast<int>(operation.size()), operation.data(), static_cast<int>(peer_id.size()),
                       peer_id.data(), static_cast<long>(t), static_cast<int>(set.size()), set.data());
    std::abort();
}

// Every peer against ours on every input of every set; and the
// Neri-Schneider days on every day of the signed 32-bit range.
inline void check_all() {
    for (input_set const& s : input_sets()) {
        for (std::size_t i = 0; i < s.counts.size(); ++i) {
            std::int32_t const t = s.counts[i];
            for_each_unpack([&](auto p) {
                unpack_into<decltype(p)::function>(t, [&](auto const& f) {
                    if (std::memcmp(&f, &s.fields[i], sizeof f) != 0) disagree("unpack", p.id, s.name, t);
                });
            });
            for_each_pack([&](auto p) {
                if (pack_of<decltype(p)::function>(s, i) != t) disagree("pack", p.id, s.name, t);
            });
            for_each_round_trip([&](auto p) {
                if (decltype(p)::function(t) != t) disagree("round trip", p.id, s.name, t);
            });
            date_text const ours = ours_format(t);
            for_each_format([&](auto p) {
                if (decltype(p)::function(t) != ours) disagree("format", p.id, s.name, t);
            });
            for_each_read([&](auto p) {
                if (decltype(p)::function(s.views[i]) != t) disagree("read", p.id, s.name, t);
            });
        }
    }
    for (std::int64_t t = std::numeric_limits<std::int32_t>::min();
         t <= std::numeric_limits<std::int32_t>::max(); t += 86400) {
        auto const c = static_cast<std::int32_t>(t);
        if (neri_schneider::unpack_time(c) != epocha::unpack_time(c) ||
            neri_schneider::pack_time(epocha::unpack_time(c)) != c)
            disagree("every day", "neri_schneider", "whole range", c);
    }
}

}  // namespace peers

#endif  // EPOCHA_BENCH_PEERS_HPP
