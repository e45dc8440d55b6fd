// SPDX-License-Identifier: MIT
// Our conversions against each peer a C++ user could pick instead (see
// peers.hpp), on the same inputs and with the same results, each peer
// beside ours. Names read BM_<operation>/<input set>/<implementation>.
#include "peers.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace {

constexpr std::size_t mask = peers::input_count - 1;

template <auto F, std::size_t Set>
void unpack_from_count(benchmark::State& state) {
    auto const& in = peers::input_sets()[Set].counts;
    std::size_t i = 0;
    for (auto _ : state) {
        peers::unpack_into<F>(in[i++ & mask], [](auto const& result) { benchmark::DoNotOptimize(result); });
    }
}

template <auto F, std::size_t Set>
void pack_from_fields(benchmark::State& state) {
    auto const& in = peers::input_sets()[Set];
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(peers::pack_of<F>(in, i++ & mask));
}

template <auto F, std::size_t Set>
void read_from_text(benchmark::State& state) {
    auto const& in = peers::input_sets()[Set].views;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(F(in[i++ & mask]));
}

template <auto F, std::size_t Set>
void format_from_count(benchmark::State& state) {
    auto const& in = peers::input_sets()[Set].counts;
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = F(in[i++ & mask]);
        benchmark::DoNotOptimize(text);
        benchmark::ClobberMemory();
    }
}

void add(std::string const& name, benchmark::internal::Function* run) {
#ifndef __clang_analyzer__
    benchmark::RegisterBenchmark(name.c_str(), run);
#else
    // The analyser takes the benchmark that the library allocates and keeps
    // for a leak (Google Benchmark issue 1322, silenced in later releases).
    (void)name;
    (void)run;
#endif
}

template <std::size_t Set>
void register_set() {
    std::string const set(peers::input_sets()[Set].name);
    auto const name = [&set](char const* operation, std::string_view id) {
        return std::string("BM_") + operation + "/" + set + "/" + std::string(id);
    };
    peers::for_each_unpack(
        [&](auto p) { add(name("unpack", p.id), unpack_from_count<decltype(p)::function, Set>); });
    peers::for_each_pack(
        [&](auto p) { add(name("pack", p.id), pack_from_fields<decltype(p)::function, Set>); });
    peers::for_each_round_trip(
        [&](auto p) { add(name("round_trip", p.id), unpack_from_count<decltype(p)::function, Set>); });
    peers::for_each_format(
        [&](auto p) { add(name("format", p.id), format_from_count<decltype(p)::function, Set>); });
    peers::for_each_read(
        [&](auto p) { add(name("read", p.id), read_from_text<decltype(p)::function, Set>); });
}

}  // namespace

int main(int argc, char** argv) {
    for (std::string_view const line : peers::left_out()) {
        (void)std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    }
    peers::check_all();
    static_assert(std::tuple_size_v<std::decay_t<decltype(peers::input_sets())>> == 2);
    register_set<0>();
    register_set<1>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
