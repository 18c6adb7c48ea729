// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "numeric/Faults.h"
#include "numeric/Fpu.h"
#include "numeric/Operators.h"
#include "testsupport/AtRunTime.h"

namespace zahlbrett {
namespace {

// Pins down the results, error flags and faults of Combine, Power, Exp, Ln and Factorial, at
// ordinary values and at the edges of the Extended range. Binary operators run through a table: an
// OperatorCase feeds one CombineCases test, which ends in a value to compare or in a caught
// EMathError. Factorial has a table of its own, and the rest are direct checks. Each test resets
// the FPU environment before it computes, so no result depends on flags left by an earlier one.
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// Either a value (with or without the error flag) or a fault.
struct OperatorCase {
    const char* name;
    Extended slot;
    char op;
    Extended operand;
    Extended expected;
    bool errorFlag = false;
    // A raised fault leaves through the catch branch, so expected and errorFlag matter just for
    // cases that end in a value.
    std::optional<FaultKind> fault = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const OperatorCase& c) { return out << c.name; }

class CombineCases : public ::testing::TestWithParam<OperatorCase> {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

// Each operation tested at once, as a run without deferral does.
TEST_P(CombineCases, GiveTheResultOrFault) {
    const OperatorCase& c = GetParam();
    bool error = false;
    try {
        const Extended result = fpu::Tested(Combine(c.slot, c.op, c.operand, error));
        EXPECT_FALSE(c.fault.has_value()) << c.name << ": no fault raised";
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(error, c.errorFlag) << c.name;
    } catch (const EMathError& fault) {
        // ASSERT rather than EXPECT, because the next statement dereferences the optional and
        // needs it filled.
        ASSERT_TRUE(c.fault.has_value()) << c.name << ": unexpected " << fault.what();
        EXPECT_EQ(fault.Kind(), *c.fault) << c.name;
    }
}

OperatorCase Fault(const char* name, Extended slot, char op, Extended operand, FaultKind kind) {
    return {name, slot, op, operand, 0, false, kind};
}

// A zero divisor of either sign is no fault here: the slot comes back unchanged and the error flag
// is set. An unknown character also returns the slot but leaves the flag clear. Extended ends near
// 1.19e4932, so 1e4932 + 1e4932 overflows though both operands are finite; the product 1e-6000
// lies below the smallest denormal and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CombineCases,
    ::testing::Values(OperatorCase{"7-2 (slot is the minuend)", 7, '-', 2, 5},
                      OperatorCase{"8/2 (slot is the dividend)", 8, '/', 2, 4},
                      OperatorCase{"2+3", 2, '+', 3, 5}, OperatorCase{"2*3", 2, '*', 3, 6},
                      OperatorCase{"5/0 keeps the dividend", 5, '/', 0, 5, true},
                      OperatorCase{"0/0 keeps the dividend", 0, '/', 0, 0, true},
                      OperatorCase{"5/-0 keeps the dividend", 5, '/', -0.0L, 5, true},
                      OperatorCase{"other character", 5, '=', 3, 5},
                      OperatorCase{"parenthesis", 5, '(', 3, 5},
                      OperatorCase{"no operator", 5, '\0', 3, 5},
                      OperatorCase{"infinity plus one", kInfinity, '+', 1, kInfinity},
                      OperatorCase{"tiny product underflows silently", 1e-3000L, '*', 1e-3000L, 0},
                      Fault("product overflow", 1e4000L, '*', 1e4000L, FaultKind::Overflow),
                      Fault("sum overflow", 1e4932L, '+', 1e4932L, FaultKind::Overflow),
                      Fault("difference overflow", -1e4932L, '-', 1e4932L, FaultKind::Overflow),
                      Fault("quotient overflow", 1e4000L, '/', 1e-4000L, FaultKind::Overflow),
                      Fault("infinity minus infinity", kInfinity, '-', kInfinity,
                            FaultKind::InvalidOp),
                      Fault("infinity times zero", kInfinity, '*', 0, FaultKind::InvalidOp)));

// A negative exponent takes 1 over the positive power, and that decides the fault. 10^-4933 would
// fit as a denormal, yet 10^4933 overflows first; 0.5^-20000 divides by 2^-20000, already rounded
// to 0, so it is ZeroDivide and not Overflow. A negative base needs a whole exponent, and 1e10 no
// longer counts as one.
INSTANTIATE_TEST_SUITE_P(
    Power, CombineCases,
    ::testing::Values(
        OperatorCase{"2^3", 2, '^', 3, 8}, OperatorCase{"2^-1", 2, '^', -1, 0.5L},
        OperatorCase{"-2^3 (whole exponent allows a negative base)", -2, '^', 3, -8},
        OperatorCase{"5^0", 5, '^', 0, 1}, OperatorCase{"0^0", 0, '^', 0, 1},
        OperatorCase{"0^2", 0, '^', 2, 0},
        OperatorCase{"0.5^100000 underflows silently", 0.5L, '^', 100000, 0},
        OperatorCase{"infinity^-1", kInfinity, '^', -1, 0},
        OperatorCase{"1 to a huge non-whole exponent", 1, '^', 1e10L + 0.5L, 1},
        Fault("0^-1", 0, '^', -1, FaultKind::ZeroDivide),
        Fault("0^-0.5", 0, '^', -0.5L, FaultKind::ZeroDivide),
        Fault("-2^0.5", -2, '^', 0.5L, FaultKind::InvalidOp),
        Fault("-8^(1/3)", -8, '^', 1.0L / 3, FaultKind::InvalidOp),
        Fault("-2^1e10 is no whole power any more", -2, '^', 1e10L, FaultKind::InvalidOp),
        Fault("10^4933", 10, '^', 4933, FaultKind::Overflow),
        Fault("10^-4933 forms the positive power first", 10, '^', -4933, FaultKind::Overflow),
        Fault("0.5^-20000 divides by the underflowed power", 0.5L, '^', -20000,
              FaultKind::ZeroDivide),
        Fault("2^infinity", 2, '^', kInfinity, FaultKind::InvalidOp),
        Fault("2^1e10", 2, '^', 1e10L, FaultKind::Overflow),
        Fault("e^12000", 2.718281828459045235L, '^', 12000.5L, FaultKind::Overflow)));

TEST(Power, NearTheTopAndTheSquareRootOfTwo) {
    fpu::ResetEnvironment();
    EXPECT_NEAR(static_cast<double>(Power(2, 0.5L)), 1.41421356237309504880L, 4e-19L);
    // The ratio is formed in Extended before the cast, since 10^4932 is far outside a double's
    // range.
    EXPECT_NEAR(static_cast<double>(Power(10, 4932) / 1e4932L), 1, 1e-17L);
}

TEST(Power, IntegerPowerRoundsEachProduct) {
    fpu::ResetEnvironment();
    const Extended base = AtRunTime(1.1L);
    Extended p = base, expected = 1;
    // 13 = 1101b: result picks p, p^4, p^8 with the squares rounded in turn.
    const Extended p2 = p * p, p4 = p2 * p2, p8 = p4 * p4;
    // The products follow the bits of 13 from the lowest up. Another grouping could round the last
    // bit differently, and EXPECT_EQ allows no difference.
    expected = (expected * p) * p4;
    expected = expected * p8;
    EXPECT_EQ(Power(base, 13), expected);
}

TEST(ExpAndLn, AreAccurateAndFaultAsTheLogarithmDoes) {
    fpu::ResetEnvironment();
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Ln(1), 0);
    EXPECT_NEAR(static_cast<double>(Exp(1)), 2.71828182845904523536L, 3e-19L);
    EXPECT_NEAR(static_cast<double>(Ln(10)), 2.30258509299404568402L, 3e-19L);
    // e^-20000 is about 1e-8686, too small for a denormal, so it becomes 0 without a throw; 11357
    // lies just above the logarithm of the largest Extended, about 11356.5.
    EXPECT_EQ(Exp(-20000), 0);
    EXPECT_THROW(Exp(11357), EOverflow);
    EXPECT_THROW(Ln(0), EZeroDivide);
    EXPECT_THROW(Ln(-1), EInvalidOp);
}

struct FactorialCase {
    const char* name;
    Extended x;
    Extended expected;
    bool errorFlag;
};

std::ostream& operator<<(std::ostream& out, const FactorialCase& c) { return out << c.name; }

class FactorialCases : public ::testing::TestWithParam<FactorialCase> {};

// The factors fall by 1 from x and stop before dropping below 1: 3.5 * 2.5 * 1.5 = 13.125. An x
// below 1, 0 included, gives 1 and sets the flag.
TEST_P(FactorialCases, FallingProduct) {
    fpu::ResetEnvironment();
    const FactorialCase& c = GetParam();
    bool error = false;
    EXPECT_EQ(Factorial(c.x, error), c.expected) << c.name;
    EXPECT_EQ(error, c.errorFlag) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, FactorialCases,
    ::testing::Values(FactorialCase{"0", 0, 1, true}, FactorialCase{"0.5", 0.5L, 1, true},
                      FactorialCase{"-3", -3, 1, true}, FactorialCase{"1", 1, 1, false},
                      FactorialCase{"1.5", 1.5L, 1.5L, false}, FactorialCase{"2", 2, 2, false},
                      FactorialCase{"2.5", 2.5L, 3.75L, false},
                      FactorialCase{"3.5", 3.5L, 13.125L, false},
                      FactorialCase{"20", 20, 2432902008176640000.0L, false},
                      FactorialCase{"infinity", kInfinity, kInfinity, false}));

TEST(Factorial, OverflowsAbove1754) {
    fpu::ResetEnvironment();
    bool error = false;
    EXPECT_NEAR(static_cast<double>(Factorial(1754, error) / 1.979261890105010e4930L), 1, 1e-14L);
    // 1755! is about 3.5e4933, past the largest Extended, and 1754.6 * 1753.6 * ... * 1.6 is near
    // 1.96e4932, also too large. From 2^65 on, subtracting 1 leaves an Extended unchanged, so a
    // falling product cannot end by reaching 1.
    for (Extended x : {1755.0L, 1754.6L, 1e30L, 36893488147419103232.0L /* 2^65 */, 1e4000L})
        EXPECT_THROW(Factorial(x, error), EOverflow) << static_cast<double>(x);
    EXPECT_FALSE(error);
}

}  // namespace
}  // namespace zahlbrett
