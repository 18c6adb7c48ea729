// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fault flags must be seen after the operation that raised them, in the
// optimised build, whether the operands are known at compile time or not.

#include <gtest/gtest.h>

#include "numeric/Faults.h"
#include "numeric/Fpu.h"
#include "numeric/Functions.h"
#include "numeric/Operators.h"
#include "testsupport/AtRunTime.h"

namespace zahlbrett {
namespace {

class FaultFlags : public ::testing::Test {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_F(FaultFlags, LiteralOperandsFault) {
    EXPECT_THROW(fpu::CheckedMul(1e4000L, 1e4000L), EOverflow);
    EXPECT_THROW(fpu::CheckedDiv(1.0L, 0.0L), EZeroDivide);
    EXPECT_THROW(fpu::CheckedDiv(0.0L, 0.0L), EInvalidOp);
    EXPECT_THROW(fpu::CheckedAdd(1e4932L, 1e4932L), EOverflow);
    EXPECT_THROW(fpu::CheckedSub(-1e4932L, 1e4932L), EOverflow);
}

TEST_F(FaultFlags, RunTimeOperandsFault) {
    EXPECT_THROW(fpu::CheckedMul(AtRunTime(1e4000L), AtRunTime(1e4000L)), EOverflow);
    EXPECT_THROW(fpu::CheckedDiv(AtRunTime(1), AtRunTime(0)), EZeroDivide);
    EXPECT_THROW(fpu::CheckedDiv(AtRunTime(0), AtRunTime(0)), EInvalidOp);
    const Extended infinity = AtRunTime(std::numeric_limits<Extended>::infinity());
    EXPECT_THROW(fpu::CheckedSub(infinity, infinity), EInvalidOp);
    EXPECT_THROW(fpu::CheckedMul(infinity, AtRunTime(0)), EInvalidOp);
}

TEST_F(FaultFlags, MaskedConditionsPassSilently) {
    EXPECT_EQ(fpu::CheckedMul(1e-3000L, 1e-3000L), 0);
    EXPECT_EQ(fpu::CheckedMul(AtRunTime(1e-3000L), AtRunTime(1e-3000L)), 0);
    // A denormal result and a denormal operand.
    const Extended denormal = fpu::CheckedDiv(AtRunTime(3.4e-4932L), AtRunTime(16));
    EXPECT_GT(denormal, 0);
    EXPECT_LT(denormal, std::numeric_limits<Extended>::min());
    EXPECT_EQ(fpu::CheckedMul(denormal, AtRunTime(16)) > 0, true);
    // Inexact: one third rounds, and the product rounds back to exactly 1.
    EXPECT_EQ(fpu::CheckedMul(fpu::CheckedDiv(AtRunTime(1), AtRunTime(3)), AtRunTime(3)), 1);
    // Arithmetic on infinity that stays exact.
    const Extended infinity = AtRunTime(std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(fpu::CheckedAdd(infinity, AtRunTime(1)), infinity);
    EXPECT_EQ(fpu::CheckedMul(infinity, AtRunTime(2)), infinity);
}

TEST_F(FaultFlags, AThrownFaultLeavesTheFlagsClean) {
    const Extended slot = AtRunTime(1e4000L);
    EXPECT_THROW(fpu::CheckedMul(slot, AtRunTime(1e4000L)), EOverflow);
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
    EXPECT_NO_THROW(fpu::ThrowIfFaulted());
    EXPECT_EQ(fpu::CheckedAdd(slot, AtRunTime(1)), 1e4000L);
}

TEST_F(FaultFlags, FunctionsCatchTheirOwnFaults) {
    bool error = false;
    EXPECT_EQ(FunctionValue(FunctionId::Sqr, AtRunTime(-4), 0, AngleUnit::Radians, error), 0);
    EXPECT_TRUE(error);
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

TEST_F(FaultFlags, ResetClearsPendingFlags) {
    // Leaves the flag behind, unchecked.
    const Extended quotient = AtRunTime(1) / AtRunTime(0);
    AtRunTime(quotient);
    EXPECT_NE(fpu::StatusWord() & fpu::kZeroDivideFlag, 0);
    fpu::ResetEnvironment();
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

}  // namespace
}  // namespace zahlbrett
