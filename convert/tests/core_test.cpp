// SPDX-License-Identifier: MIT
// The core's own arithmetic: the proof of exact quotients that guards every
// multiplication by a reciprocal, and the high word of a product as the
// build's path forms it (by 16-bit halves on the 8-bit and 32-bit paths).
#include <epocha/unix_time.hpp>

#include <gtest/gtest.h>

#include <cstdint>

namespace epocha {
namespace {

// What EPOCHA_CORE_EXACT_QUOTIENT asserts, as a value.
bool proven_exact(std::uint64_t divisor, std::uint64_t limit, std::uint64_t multiplier, unsigned shift,
                  unsigned bits) {
    return EPOCHA_CORE_QUOTIENT_IS_EXACT(divisor, limit, multiplier, shift, bits);
}

// The first n in [0, limit] where n * multiplier >> shift is not n /
// divisor, or limit + 1: every n at a step, and every n of the last step
// below the limit.
std::uint64_t first_inexact(std::uint64_t divisor, std::uint64_t limit, std::uint64_t multiplier,
                            unsigned shift, std::uint64_t step) {
    for (std::uint64_t n = 0; n <= limit; n += step) {
        if ((n * multiplier >> shift) != n / divisor) return n;
    }
    for (std::uint64_t n = limit < step ? 0 : limit - step; n <= limit; ++n) {
        if ((n * multiplier >> shift) != n / divisor) return n;
    }
    return limit + 1;
}

// The condition is sufficient: for small divisors, limits and shifts,
// wherever it holds, n * m >> s is n / d for every n up to the limit, and
// for some it does not hold though the quotient is exact (it is no more
// than a bound). The condition is plain integer arithmetic, the same on
// every target; emulators and the sanitizers' build (EPOCHA_TESTS_SAMPLED)
// take every 61st n and the last 61, where 64-bit division in software
// would take minutes.
TEST(Core, ProvenQuotientsAreExact) {
#if defined(EPOCHA_TESTS_SAMPLED)
    constexpr std::uint64_t kStep = 61;
#else
    constexpr std::uint64_t kStep = 1;
#endif
    int proven = 0;
    for (std::uint64_t divisor = 2; divisor < 200; ++divisor) {
        for (unsigned shift = 1; shift < 24; ++shift) {
            std::uint64_t const multiplier = ((std::uint64_t{1} << shift) + divisor - 1) / divisor;
            for (std::uint64_t limit : {std::uint64_t{1} << (shift / 2), std::uint64_t{1} << shift,
                                        (std::uint64_t{1} << shift) * 3}) {
                if (!proven_exact(divisor, limit, multiplier, shift, 64)) continue;
                ++proven;
                ASSERT_EQ(first_inexact(divisor, limit, multiplier, shift, kStep), limit + 1)
                    << divisor << " " << shift << " " << limit;
            }
        }
    }
    EXPECT_GT(proven, 1000);
    // Exact, but past what the bound proves: 205 / 2^11 is n / 10 up to 1028.
    EXPECT_FALSE(proven_exact(10, 1028, 205, 11, 64));
    // A product that does not fit the width asked for.
    EXPECT_TRUE(proven_exact(10, 99, 205, 11, 16));
    EXPECT_FALSE(proven_exact(10, 1023, 205, 11, 16));
}

// The high 32 bits of a 32 x 32-bit product, both ways the paths form it,
// against the 64-bit product, with and without the bound that lets the
// cross products sum unchecked.
TEST(Core, MultiplyHighGivesTheHighWord) {
    const std::uint32_t kFactors[] = {0,          1,          2,          0xFFFF,     0x10000,    0x10001,
                                      0x7FFFFFFF, 0x80000000, 0xFFFEFFFF, 0xFFFFFFFF, 0x8000FFFF, 50903317,
                                      2939745,    33995115,   262143,     0x1234ABCD};
    for (std::uint32_t const a : kFactors) {
        for (std::uint32_t const b : kFactors) {
            SCOPED_TRACE(::testing::Message() << a << " * " << b);
            auto const wide = static_cast<std::uint32_t>(std::uint64_t{a} * b >> 32);
            EXPECT_EQ(core::multiply_high_by_halves(a, b), wide);
            EXPECT_EQ(core::multiply_high_in_64_bits(a, b), wide);
            if ((a >> 16) + (b >> 16) + 1 <= 0x10000) {
                EXPECT_EQ(core::multiply_high_by_bounded_halves(a, b), wide);
            }
        }
    }
}

// A build for a forced path runs that path's code.
TEST(Core, RunsThePathItWasBuiltFor) {
#if defined(EPOCHA_EXPECTED_PATH)
    EXPECT_EQ(EPOCHA_PATH, EPOCHA_EXPECTED_PATH);
#else
    GTEST_SKIP() << "built for the processor's own path, " << EPOCHA_PATH;
#endif
}

}  // namespace
}  // namespace epocha
