// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software arithmetic against the x87 unit on a fixed grid: every pair of
// 88 values, the exponents where results cross a boundary (zero and the
// denormals, the smallest normals, 1 and its neighbours 64 bits below, the
// integer range's top, the largest finite values, infinity and the NaNs) with
// either sign, each with the significands that round hardest (the leading bit
// alone, plus its last bit, all ones, all ones but the last). Unlike the
// random operands it finds a rounding fault without having to hit it by luck.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Operations.h"
#include "numeric/X87.h"

namespace zahlbrett::softtest {
namespace {

constexpr std::array<std::uint16_t, 11> kExponents = {
    0x0000, 0x0001, 0x3fbf, 0x3ffd, 0x3ffe, 0x3fff, 0x4000, 0x4001, 0x403e, 0x7ffe, 0x7fff};
// Below the leading bit, which every exponent but 0 sets.
constexpr std::array<std::uint64_t, 4> kSignificandTails = {0, 1, 0x7fffffffffffffff,
                                                            0x7ffffffffffffffe};

std::vector<soft::Float80> GridValues() {
    std::vector<soft::Float80> values;
    for (const std::uint16_t sign : {0x0000, 0x8000})
        for (const std::uint16_t exponent : kExponents)
            for (const std::uint64_t tail : kSignificandTails) {
                const std::uint64_t leading = exponent ? std::uint64_t{1} << 63 : 0;
                values.push_back({leading | tail, static_cast<std::uint16_t>(sign | exponent)});
            }
    return values;
}

class SoftGrid : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(SoftGrid, MatchesTheX87) {
    const Operation& operation = GetParam();
    const std::vector<soft::Float80> values = GridValues();
    Mismatches mismatches(operation);
    for (const soft::Float80 a : values) {
        if (operation.arity == Arity::One) {
            mismatches.Compare({a, {}});
            continue;
        }
        for (const soft::Float80 b : values)
            mismatches.Compare({a, b});
    }
    EXPECT_EQ(mismatches.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftGrid, ::testing::ValuesIn(Operations()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zahlbrett::softtest
