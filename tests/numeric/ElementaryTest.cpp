// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The own functions at the edges of their domains: signed zeros, infinities,
// NaN, denormals, exact results, and the flags they leave.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/Circular.h"
#include "numeric/Elementary.h"
#include "numeric/Fpu.h"
#include "numeric/Unit.h"

namespace zahlbrett {
namespace {

// Checks results and x87 status flags together at the edges of Atan2, Log2, Log1p, Exp2 and the
// circular functions. The flags are sticky, so a test that inspects them first calls
// fpu::ResetEnvironment() and afterwards masks the status word with kFaultFlags. Where the sign of
// a zero matters the comparison goes by bits.
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kSmallestDenormal = std::numeric_limits<Extended>::denorm_min();

struct Atan2Case {
    Extended y;
    Extended x;
    Extended expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup and names a failing case with it instead
// of dumping its bytes.
void PrintTo(const Atan2Case& c, std::ostream* os) { *os << "atan2(" << c.y << ", " << c.x << ")"; }

class Atan2Edges : public testing::TestWithParam<Atan2Case> {};

TEST_P(Atan2Edges, GivesCsValueBitForBitWithoutAFault) {
    fpu::ResetEnvironment();
    const Atan2Case& c = GetParam();
    // With == a result of 0.0 would pass for an expected -0.0, so the case {-0.0, 1} needs
    // SameBits.
    EXPECT_TRUE(SameBits(Atan2(c.y, c.x), c.expected)) << static_cast<double>(Atan2(c.y, c.x));
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

// The quotient 1 / 2^16383 lies below the smallest normal, 2^-16382, so that case expects a
// denormal and still no fault flag.
const Atan2Case kAtan2Cases[] = {
    {0.0L, 1, 0.0L},
    {-0.0L, 1, -0.0L},
    {0.0L, -1, kPi},
    {-0.0L, -1, -kPi},
    {0.0L, 0.0L, 0.0L},
    {0.0L, -0.0L, kPi},
    {-0.0L, -0.0L, -kPi},
    {1, 0.0L, kPi / 2},
    {-1, -0.0L, -kPi / 2},
    {1, 1, kPi / 4},
    {kInfinity, 1, kPi / 2},
    {-kInfinity, -1, -kPi / 2},
    {kInfinity, kInfinity, kPi / 4},
    {1, kInfinity, 0.0L},
    {1, -kInfinity, kPi},
    {-1, -kInfinity, -kPi},
    {0x1p16383L, 1, kPi / 2},
    {1, 0x1p16383L, 0x1p-16383L},
    {kSmallestDenormal, 1, kSmallestDenormal},
    {kSmallestDenormal, kSmallestDenormal, kPi / 4},
};
INSTANTIATE_TEST_SUITE_P(Elementary, Atan2Edges, testing::ValuesIn(kAtan2Cases));

TEST(Elementary, Atan2OfNaNIsNaN) {
    EXPECT_TRUE(IsNaN(Atan2(kNaN, 1)));
    EXPECT_TRUE(IsNaN(Atan2(1, kNaN)));
}

TEST(Elementary, Log2OfAPowerOfTwoIsItsExponent) {
    fpu::ResetEnvironment();
    // Exponents below -16382 give denormal arguments, down to the smallest one at -16445. Their
    // exponent field is 0, so the result has to come from the position of the leading bit.
    for (const int exponent : {-16445, -16400, -16382, -1, 0, 1, 63, 16383})
        EXPECT_EQ(Log2(fpu::ScaleByPowerOfTwo(1, exponent)), exponent) << exponent;
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

TEST(Elementary, Log2OutsideItsDomainLeavesTheInstructionsFlags) {
    fpu::ResetEnvironment();
    EXPECT_EQ(Log2(0.0L), -kInfinity);
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, fpu::kZeroDivideFlag);
    // Without this reset the zero-divide flag from Log2(0) would still be set, and the comparison
    // with kInvalidFlag alone would fail.
    fpu::ResetEnvironment();
    EXPECT_TRUE(IsNaN(Log2(-1)));
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, fpu::kInvalidFlag);
    fpu::ResetEnvironment();
    EXPECT_EQ(Log2(kInfinity), kInfinity);
    EXPECT_TRUE(IsNaN(Log2(kNaN)));
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

TEST(Elementary, ExactCases) {
    EXPECT_EQ(Log1p(0), 0);
    // log1p(x) is x - x^2/2 + ..., and for so small an x the square vanishes in rounding.
    EXPECT_EQ(Log1p(kSmallestDenormal), kSmallestDenormal);
    EXPECT_EQ(Exp2(0), 1);
    EXPECT_EQ(Exp2(-0.0L), 1);
}

TEST(Circular, ZeroKeepsItsSign) {
    EXPECT_TRUE(SameBits(Sine(-0.0L), -0.0L));
    EXPECT_TRUE(SameBits(Tangent(-0.0L), -0.0L));
    EXPECT_EQ(Cosine(-0.0L), 1);
}

TEST(Circular, NoValueBeyondTheReductionLimit) {
    fpu::ResetEnvironment();
    // The limit itself is already out of range, with either sign. The NaN must come back without
    // the invalid flag, as the check after the loop shows.
    for (const Extended r : {kReductionLimit, -kReductionLimit, kInfinity, kNaN}) {
        EXPECT_TRUE(IsNaN(Sine(r)));
        EXPECT_TRUE(IsNaN(Cosine(r)));
        EXPECT_TRUE(IsNaN(Tangent(r)));
    }
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0);
}

}  // namespace
}  // namespace zahlbrett
