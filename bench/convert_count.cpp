// SPDX-License-Identifier: MIT
// Instructions per call of our operations and of each peer (peers.hpp), for
// valgrind --tool=callgrind: each measurement is one pass of a loop over an
// input set, in a function of its own, between callgrind's client requests
// that zero the counts and dump them under the measurement's name. A loop
// that only passes its input through measures the loop itself, to be
// subtracted. bench/instructions.sh runs this and makes the tables.
//
// Standard output gives one line per measurement, tab-separated:
//   <operation> <input set> <id> <label> <calls>
// and the dump named "<operation>/<input set>/<id>" holds its count.
#include "c_inline.h"
#include "peers.hpp"

#include <valgrind/callgrind.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// Keeps a result alive at the cost of at most one store, as
// benchmark::DoNotOptimize does.
template <typename T>
inline void escape(T const& value) {
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*)) {
        asm volatile("" : : "r,m"(value) : "memory");
    } else {
        asm volatile("" : : "m"(value) : "memory");
    }
}

// Stand-ins for the loop alone: each takes an operation's input and gives
// a result of its type, so that the loop's loads, stores and escape are
// the same as with the real call and only the call is left after the
// subtraction.
epocha::time_fields no_unpack(std::int32_t t) noexcept {
    return {static_cast<std::uint16_t>(t), 0, 0, 0, 0, 0};
}
// The same for a peer that writes the record into one whose address it is
// given: the stand-in writes its record there.
void no_unpack_to(std::int32_t t, epocha_time_fields* out) noexcept {
    *out = {static_cast<std::uint16_t>(t), 0, 0, 0, 0, 0};
}
std::int32_t no_pack(epocha::time_fields f) noexcept {
    return f.second;
}
std::int32_t no_round_trip(std::int32_t t) noexcept {
    return t;
}
peers::date_text no_format(std::int32_t t) noexcept {
    peers::date_text text{};
    text[0] = static_cast<char>(t);
    return text;
}
std::int32_t no_read(std::string_view s) noexcept {
    return static_cast<std::int32_t>(s.size());
}

template <auto F>
[[gnu::noinline]] void over_counts(peers::input_set const& s) {
    for (std::int32_t const t : s.counts) {
        peers::unpack_into<F>(t, [](auto const& result) { escape(result); });
    }
}

template <auto F>
[[gnu::noinline]] void over_fields(peers::input_set const& s) {
    for (std::size_t i = 0; i < s.counts.size(); ++i) escape(peers::pack_of<F>(s, i));
}

template <auto F>
[[gnu::noinline]] void over_texts(peers::input_set const& s) {
    for (std::string_view const v : s.views) escape(F(v));
}

// The texts of an input set as the C loops of c_inline.h read them: each
// as its address and length.
struct c_texts {
    std::vector<char const*> texts;
    std::vector<std::size_t> lengths;
};

c_texts const& c_texts_of(peers::input_set const& s) {
    static std::array<c_texts, 2> const sets = [] {
        std::array<c_texts, 2> c;
        for (std::size_t k = 0; k < c.size(); ++k) {
            for (std::string_view const v : peers::input_sets()[k].views) {
                c[k].texts.push_back(v.data());
                c[k].lengths.push_back(v.size());
            }
        }
        return c;
    }();
    return sets[static_cast<std::size_t>(&s - peers::input_sets().data())];
}

template <void (*F)(std::int32_t const*, std::size_t)>
void c_over_counts(peers::input_set const& s) {
    F(s.counts.data(), s.counts.size());
}

template <void (*F)(epocha_time_fields const*, std::size_t)>
void c_over_fields(peers::input_set const& s) {
    F(s.c_fields.data(), s.c_fields.size());
}

template <void (*F)(char const* const*, std::size_t const*, std::size_t)>
void c_over_texts(peers::input_set const& s) {
    c_texts const& c = c_texts_of(s);
    F(c.texts.data(), c.lengths.data(), c.texts.size());
}

void measure(std::string_view operation, peers::input_set const& s, std::string_view id,
             std::string_view label, void (*loop)(peers::input_set const&)) {
    // A pass first, so that one-time costs (a time zone or locale loaded,
    // a page of a table touched) stay out of the count.
    loop(s);
    std::string const name = std::string(operation) + "/" + std::string(s.name) + "/" + std::string(id);
    CALLGRIND_ZERO_STATS;
    loop(s);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    (void)std::printf("%.*s\t%.*s\t%.*s\t%.*s\t%zu\n", static_cast<int>(operation.size()), operation.data(),
                      static_cast<int>(s.name.size()), s.name.data(), static_cast<int>(id.size()), id.data(),
                      static_cast<int>(label.size()), label.data(), s.counts.size());
}

}  // namespace

int main() {
    for (std::string_view const line : peers::left_out()) {
        (void)std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (RUNNING_ON_VALGRIND == 0) {
        (void)std::fprintf(
            stderr,
            "not under valgrind: nothing is counted (bench/instructions.sh runs it under callgrind)\n");
    }
    peers::check_all();
    for (peers::input_set const& s : peers::input_sets()) {
        // Each peer, then the C interface in its inline mode, whose loops
        // are of C and are net of a loop of C ("loop_c"); a peer that
        // unpacks into a record by address is net of a loop that does so
        // ("loop_address").
        measure("unpack", s, "loop", "loop", over_counts<&no_unpack>);
        measure("unpack", s, "loop_address", "loop, by address", over_counts<&no_unpack_to>);
        peers::for_each_unpack(
            [&](auto p) { measure("unpack", s, p.id, p.label, over_counts<decltype(p)::function>); });
        measure("unpack", s, "loop_c", "loop, C", c_over_counts<&c_inline_no_unpack>);
        measure("unpack", s, "ours_c_inline", "ours, C inline", c_over_counts<&c_inline_unpack>);
        measure("pack", s, "loop", "loop", over_fields<&no_pack>);
        peers::for_each_pack(
            [&](auto p) { measure("pack", s, p.id, p.label, over_fields<decltype(p)::function>); });
        measure("pack", s, "loop_c", "loop, C", c_over_fields<&c_inline_no_pack>);
        measure("pack", s, "ours_c_inline", "ours, C inline", c_over_fields<&c_inline_pack>);
        measure("round_trip", s, "loop", "loop", over_counts<&no_round_trip>);
        peers::for_each_round_trip(
            [&](auto p) { measure("round_trip", s, p.id, p.label, over_counts<decltype(p)::function>); });
        measure("round_trip", s, "loop_c", "loop, C", c_over_counts<&c_inline_no_round_trip>);
        measure("round_trip", s, "ours_c_inline", "ours, C inline", c_over_counts<&c_inline_round_trip>);
        measure("format", s, "loop", "loop", over_counts<&no_format>);
        peers::for_each_format(
            [&](auto p) { measure("format", s, p.id, p.label, over_counts<decltype(p)::function>); });
        measure("format", s, "loop_c", "loop, C", c_over_counts<&c_inline_no_format>);
        measure("format", s, "ours_c_inline", "ours, C inline", c_over_counts<&c_inline_format>);
        measure("read", s, "loop", "loop", over_texts<&no_read>);
        peers::for_each_read(
            [&](auto p) { measure("read", s, p.id, p.label, over_texts<decltype(p)::function>); });
        measure("read", s, "loop_c", "loop, C", c_over_texts<&c_inline_no_read>);
        measure("read", s, "ours_c_inline", "ours, C inline", c_over_texts<&c_inline_read>);
    }
    return 0;
}
