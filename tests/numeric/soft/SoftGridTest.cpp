// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software arithmetic against the x87 unit on every pair of the fixed
// grid of values (GridValues). Unlike the random operands it finds a rounding
// fault without having to hit it by luck.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Operations.h"
#include "numeric/X87.h"

namespace zahlbrett::softtest {
namespace {

class SoftGrid : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(SoftGrid, MatchesTheX87) {
    const Operation& operation = GetParam();
    Mismatches mismatches(operation);
    mismatches.CompareOnEvery(GridValues());
    EXPECT_EQ(mismatches.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftGrid, ::testing::ValuesIn(Operations()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zahlbrett::softtest
