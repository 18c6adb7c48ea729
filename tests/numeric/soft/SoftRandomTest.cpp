// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software arithmetic against the x87 unit over random operands weighted
// to the hard cases: every result's bits and its fault flags must match.
// ZAHLBRETT_SOFT_OPERANDS sets the count per operation (for a long run),
// ZAHLBRETT_SOFT_SEED the seed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Operations.h"
#include "numeric/X87.h"

namespace zahlbrett::softtest {
namespace {

constexpr std::uint64_t kDefaultOperands = 2'000'000;
constexpr std::uint64_t kDefaultSeed = 20261216;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 0) : fallback;
}

class SoftRandom : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(SoftRandom, MatchesTheX87) {
    const Operation& operation = GetParam();
    const std::uint64_t count = FromEnvironment("ZAHLBRETT_SOFT_OPERANDS", kDefaultOperands);
    const std::uint64_t seed = FromEnvironment("ZAHLBRETT_SOFT_SEED", kDefaultSeed);
    // Each operation draws its own sequence, so that one can be rerun alone.
    Random random(seed ^ std::hash<std::string>{}(operation.name));
    Mismatches mismatches(operation);
    for (std::uint64_t i = 0; i < count; ++i)
        mismatches.Compare(operation.random(random));
    std::printf("%s: seed %llu, %llu operands compared, %llu mismatches\n", operation.name,
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(mismatches.Count()));
    EXPECT_EQ(mismatches.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftRandom, ::testing::ValuesIn(Operations()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zahlbrett::softtest
