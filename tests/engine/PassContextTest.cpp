// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The operators and functions of a pass under both fault-test policies.

#include <gtest/gtest.h>

#include <limits>

#include "engine/PassContext.h"
#include "numeric/Faults.h"
#include "testsupport/AtRunTime.h"

namespace zahlbrett {
namespace {

// Runs one table of faulting operations through ApplyOperator twice: with a default context, where
// the fault must come out as an exception, and with deferOperatorChecks set, where it must stay
// behind as a bit in the FPU status word. Two more tests follow such a pending fault into
// ApplyFunction and check how a function reports a fault of its own. The status word is shared by
// all of them, so each starts by resetting the environment.
struct FaultingOperation {
    const char* name;
    Extended slot;
    char op;
    Extended operand;
    FaultKind fault;
};

void PrintTo(const FaultingOperation& c, std::ostream* os) { *os << c.name; }

class FaultingOperations : public testing::TestWithParam<FaultingOperation> {
protected:
    // A deferred case ends with its fault bits still set, so without the reset the next case would
    // begin with them.
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(FaultingOperations, TestedAtOnceThrowAndStoreNothing) {
    const FaultingOperation& c = GetParam();
    PassContext context;
    Extended slot = AtRunTime(c.slot);
    try {
        ApplyOperator(slot, c.op, AtRunTime(c.operand), context, {});
        ADD_FAILURE() << "no fault raised";
    } catch (const EMathError& fault) {
        EXPECT_EQ(fault.Kind(), c.fault);
    }
    // The slot keeps its old left operand; infinity compares equal to itself here, while a stored
    // NaN would fail.
    EXPECT_EQ(slot, c.slot);
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

// The power must stop where it faults, so it throws even when deferred.
TEST_P(FaultingOperations, DeferredStayInTheFlagsButThePowers) {
    const FaultingOperation& c = GetParam();
    PassContext context;
    context.deferOperatorChecks = true;
    Extended slot = AtRunTime(c.slot);
    if (c.op == '^') {
        EXPECT_THROW(ApplyOperator(slot, c.op, AtRunTime(c.operand), context, {}), EMathError);
        EXPECT_EQ(slot, c.slot);
    } else {
        EXPECT_NO_THROW(ApplyOperator(slot, c.op, AtRunTime(c.operand), context, {}));
        EXPECT_NE(fpu::StatusWord() & fpu::kFaultFlags, 0);
    }
    EXPECT_FALSE(context.errorFlag);
}

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// The sum case needs operands near the top of the range: 1e4932 fits, but 2e4932 is past the
// maximum of about 1.19e4932.
INSTANTIATE_TEST_SUITE_P(
    All, FaultingOperations,
    testing::Values(FaultingOperation{"overflow", 1e4000L, '*', 1e4000L, FaultKind::Overflow},
                    FaultingOperation{"inf-inf", kInfinity, '-', kInfinity, FaultKind::InvalidOp},
                    FaultingOperation{"inf/inf", kInfinity, '/', kInfinity, FaultKind::InvalidOp},
                    FaultingOperation{"sum", 1e4932L, '+', 1e4932L, FaultKind::Overflow},
                    FaultingOperation{"0^-1", 0, '^', -1, FaultKind::ZeroDivide}));

// A function clears the flags after a fault of its own; a fault deferred
// from before it must not vanish with them.
TEST(DeferredFault, IsThrownBeforeAFunctionThatFaults) {
    fpu::ResetEnvironment();
    PassContext context;
    context.deferOperatorChecks = true;
    Extended slot = AtRunTime(1e4000L);
    // Returns normally and leaves the overflow pending in the flags for the function call to find.
    ApplyOperator(slot, '*', AtRunTime(1e4000L), context, {});
    Extended value = AtRunTime(-4);
    // The square root of -4 would only set errorFlag; EOverflow shows that the older fault was
    // tested first, before value was touched.
    EXPECT_THROW(ApplyFunction(FunctionId::Sqr, value, 0, context, {}), EOverflow);
    EXPECT_EQ(value, -4);
    EXPECT_FALSE(context.errorFlag);
}

TEST(FunctionFault, MakesAnErrorAndLeavesTheFlagsClean) {
    fpu::ResetEnvironment();
    for (const bool deferred : {false, true}) {
        PassContext context;
        context.deferOperatorChecks = deferred;
        Extended value = AtRunTime(-4);
        // With nothing pending, both policies agree: the fault is turned into value 0 and
        // errorFlag, not thrown.
        ApplyFunction(FunctionId::Sqr, value, 0, context, {});
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(context.errorFlag);
        EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
    }
}

}  // namespace
}  // namespace zahlbrett
