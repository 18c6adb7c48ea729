// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Mpfr.h"
#include "numeric/Fpu.h"
#include "numeric/Functions.h"
#include "numeric/NumberText.h"
#include "numeric/Operators.h"
#include "testsupport/ExtendedFields.h"

namespace zahlbrett {
namespace {

// Runs FunctionValue over a table of arguments and angle units and compares what the display would
// show, so most expectations are 15-digit texts from FormatNumber. One parameterised test serves
// three instantiated groups: circular, hyperbolic and other functions. It also requires that no
// fault flag outlives a call, since a leftover flag would be blamed on a later operation. Separate
// tests cover the second operand, the order of rounding in angle conversion, and kPi and Exp(1)
// against MPFR.
constexpr auto kDeg = AngleUnit::Degrees;
constexpr auto kRad = AngleUnit::Radians;
constexpr auto kGrad = AngleUnit::Gradians;

// The expected outcome as the display shows it ("Error" for the error flag),
// or, where `tolerance` is set, a value within that distance.
struct FunctionCase {
    const char* name;
    FunctionId id;
    AngleUnit unit;
    Extended x;
    const char* shown;
    Extended exact = 0;
    // A negative tolerance means that the shown text alone decides. From 0 upwards the value is
    // compared with exact as well.
    Extended tolerance = -1;
};

// GoogleTest prints the parameter with this operator, so a failure names the case.
std::ostream& operator<<(std::ostream& out, const FunctionCase& c) { return out << c.name; }

class FunctionValueCases : public ::testing::TestWithParam<FunctionCase> {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(FunctionValueCases, GiveTheirValueOrAnError) {
    const FunctionCase& c = GetParam();
    bool error = false;
    const Extended value = FunctionValue(c.id, c.x, 0, c.unit, error);
    // strcmp compares the characters; == on the two pointers would compare addresses.
    if (std::strcmp(c.shown, "Error") == 0) {
        EXPECT_TRUE(error) << c.name;
        EXPECT_EQ(value, 0) << c.name;
        // -0.0 == 0 holds, so the line above would let a negative zero through. An error must
        // leave a plain positive zero.
        EXPECT_FALSE(SignBit(value)) << c.name;
    } else {
        EXPECT_FALSE(error) << c.name;
        EXPECT_EQ(FormatNumber(value, '.'), c.shown) << c.name;
        if (c.tolerance >= 0) {
            // Both values are rounded to double before they are compared. Near 0.5 a tolerance of
            // 1.1e-19 is finer than the spacing of doubles, so there both must round to the same
            // double; near zero, as with -2.5e-20, the tolerance itself decides.
            EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.exact),
                        static_cast<double>(c.tolerance))
                << c.name;
        }
    }
    // This holds for the error cases too: FunctionValue has to clear the flags of a fault it turns
    // into error.
    EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0) << c.name << ": flags left behind";
}

// Fills in all seven fields. Cases written directly as FunctionCase leave the last two at their
// defaults and so skip the tolerance check.
FunctionCase Near(const char* name, FunctionId id, AngleUnit unit, Extended x, const char* shown,
                  Extended exact, Extended tolerance) {
    return {name, id, unit, x, shown, exact, tolerance};
}

using F = FunctionId;

// kPi exceeds pi by about 5.0e-20, and the results at right angles show it: sin 180 deg is
// -5.0e-20, cos 90 deg is half of that, and tan 90 deg is its reciprocal, about -3.99E19.
// Arguments too large to reduce give 0 for sine and cosine but an error for the tangent. 1e4932
// deg fails earlier, because the product with pi, about 3.1e4932, passes the largest Extended
// before the division by 180 could bring it back.
INSTANTIATE_TEST_SUITE_P(
    Circular, FunctionValueCases,
    ::testing::Values(
        Near("sin 30 deg", F::Sin, kDeg, 30, "0.5", 0.5L, 1.1e-19L),
        FunctionCase{"sin 30 rad", F::Sin, kRad, 30, "-0.988031624092862"},
        FunctionCase{"sin 30 grad", F::Sin, kGrad, 30, "0.453990499739547"},
        Near("cos 90 deg lies just past the right angle", F::Cos, kDeg, 90, "-2.50827880633417E-20",
             -2.5e-20L, 0.1e-20L),
        Near("sin 180 deg", F::Sin, kDeg, 180, "-5.01655761266833E-20", -5e-20L, 0.1e-20L),
        Near("cos 100 grad lies just before", F::Cos, kGrad, 100, "8.33374291852088E-20", 8e-20L,
             0.5e-20L),
        FunctionCase{"tan 45 deg", F::Tan, kDeg, 45, "1"},
        FunctionCase{"tan 90 deg is large and finite", F::Tan, kDeg, 90, "-3.98679762981171E19"},
        FunctionCase{"sin 1e30 rad", F::Sin, kRad, 1e30L, "0"},
        FunctionCase{"cos 1e30 rad", F::Cos, kRad, 1e30L, "0"},
        FunctionCase{"tan 1e30 rad", F::Tan, kRad, 1e30L, "Error"},
        FunctionCase{"sin 1e21 deg", F::Sin, kDeg, 1e21L, "0"},
        FunctionCase{"sin of a conversion that overflows", F::Sin, kDeg, 1e4932L, "Error"},
        FunctionCase{"asin 1 deg", F::Asin, kDeg, 1, "90"},
        FunctionCase{"asin 1 rad", F::Asin, kRad, 1, "1.5707963267949"},
        Near("asin 1 grad", F::Asin, kGrad, 1, "100", 100, 1e-17L),
        FunctionCase{"acos -1 deg", F::Acos, kDeg, -1, "180"},
        FunctionCase{"atan 1 deg", F::Atan, kDeg, 1, "45"},
        FunctionCase{"acos 2", F::Acos, kDeg, 2, "Error"},
        FunctionCase{"asin -1.5", F::Asin, kDeg, -1.5L, "Error"}));

// The unit applies to the argument of sinh, cosh and tanh but to the result of the inverse
// functions: 12000 deg is about 209 rad, so its cosh fits, while cosh of 12000 rad overflows. At
// and beyond 1, atanh gives 1.1E4932 with the sign of x in radians; converting that to degrees or
// gradians overflows, hence the error. acosh below 1 gives 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, FunctionValueCases,
    ::testing::Values(
        FunctionCase{"acosh 0.5", F::Acosh, kRad, 0.5L, "0"},
        FunctionCase{"acosh 1", F::Acosh, kRad, 1, "0"},
        FunctionCase{"acosh 2 rad", F::Acosh, kRad, 2, "1.31695789692482"},
        FunctionCase{"acosh 2 deg", F::Acosh, kDeg, 2, "75.4561292902169"},
        FunctionCase{"acosh 1e20 rad, large form", F::Acosh, kRad, 1e20L, "46.7448490404409"},
        FunctionCase{"asinh 0", F::Asinh, kRad, 0, "0"},
        FunctionCase{"asinh -1 rad", F::Asinh, kRad, -1, "-0.881373587019543"},
        FunctionCase{"asinh 1e20 rad, large form", F::Asinh, kRad, 1e20L, "46.7448490404409"},
        FunctionCase{"atanh 1 rad", F::Atanh, kRad, 1, "1.1E4932"},
        FunctionCase{"atanh 2 rad", F::Atanh, kRad, 2, "1.1E4932"},
        FunctionCase{"atanh -1 rad", F::Atanh, kRad, -1, "-1.1E4932"},
        FunctionCase{"atanh 1 deg", F::Atanh, kDeg, 1, "Error"},
        FunctionCase{"atanh 2 grad", F::Atanh, kGrad, 2, "Error"},
        FunctionCase{"atanh 0.5 rad", F::Atanh, kRad, 0.5L, "0.549306144334055"},
        FunctionCase{"sinh 1 rad", F::Sinh, kRad, 1, "1.1752011936438"},
        FunctionCase{"sinh 1 deg", F::Sinh, kDeg, 1, "0.0174541786295951"},
        Near("sinh 1e-10 rad loses digits", F::Sinh, kRad, 1e-10L, "1.00000000034101E-10", 1e-10L,
             1e-18L),
        FunctionCase{"cosh 0 deg", F::Cosh, kDeg, 0, "1"},
        FunctionCase{"cosh 0 grad", F::Cosh, kGrad, 0, "1"},
        FunctionCase{"cosh 12000 rad", F::Cosh, kRad, 12000, "Error"},
        FunctionCase{"cosh -12000 rad", F::Cosh, kRad, -12000, "Error"},
        FunctionCase{"cosh 12000 deg", F::Cosh, kDeg, 12000, "4.5435320278906E90"},
        FunctionCase{"tanh 6000 rad", F::Tanh, kRad, 6000, "1"},
        FunctionCase{"tanh -6000 rad", F::Tanh, kRad, -6000, "-1"},
        FunctionCase{"tanh 1 rad", F::Tanh, kRad, 1, "0.761594155955765"}));

// The unit passed here has no influence: sqr 16 stays 4 and is not converted as an angle.
INSTANTIATE_TEST_SUITE_P(Other, FunctionValueCases,
                         ::testing::Values(FunctionCase{"ln 0", F::Ln, kDeg, 0, "Error"},
                                           FunctionCase{"ln -1", F::Ln, kDeg, -1, "Error"},
                                           FunctionCase{"ln 1", F::Ln, kDeg, 1, "0"},
                                           FunctionCase{"sqr 16", F::Sqr, kDeg, 16, "4"},
                                           FunctionCase{"sqr -4", F::Sqr, kDeg, -4, "Error"},
                                           FunctionCase{"abs -3", F::Abs, kDeg, -3, "3"}));

// Exp(1) is e rounded, so its logarithm need not be exactly 1. The tolerance is about 2^-63, one
// step of Extended just above 1.
TEST(FunctionValue, LnOfEGivesOne) {
    fpu::ResetEnvironment();
    bool error = false;
    EXPECT_NEAR(static_cast<double>(FunctionValue(FunctionId::Ln, Exp(1), 0, kDeg, error)), 1,
                1.1e-19L);
}

// A second operand of zero takes part like any other: the larger of -3 and 0 is 0, not -3.
TEST(FunctionValue, MaxAndMinCompareWithTheSecondOperand) {
    bool error = false;
    const auto apply = [&](FunctionId id, Extended x, Extended second) {
        return FunctionValue(id, x, second, kDeg, error);
    };
    EXPECT_EQ(apply(FunctionId::Max, 3, 5), 5);
    EXPECT_EQ(apply(FunctionId::Min, 3, 5), 3);
    EXPECT_EQ(apply(FunctionId::Max, -3, 0), 0);
    EXPECT_EQ(apply(FunctionId::Min, 5, 0), 0);
    EXPECT_FALSE(error);
}

// With the product first, 180 * kPi / 180 returns to kPi exactly. Dividing first would round pi /
// 180 and then multiply that rounding error.
TEST(AngleConversion, RoundsTheProductBeforeTheQuotient) {
    EXPECT_EQ(ToRadians(180, kDeg), kPi);
    EXPECT_EQ(ToRadians(90, kDeg), kPi / 2);
    // Gradians come out just below the true angle, degrees just above.
    EXPECT_LT(ToRadians(200, kGrad), kPi);
    EXPECT_LT(ToRadians(100, kGrad), kPi / 2);
    EXPECT_EQ(ToRadians(7, kRad), 7);
    EXPECT_EQ(FromRadians(kPi, kDeg), 180);
}

TEST(Constants, PiIsTheExtendedNearestToPi) {
    test::MpfrValue pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    EXPECT_EQ(kPi, pi.Nearest());
    // Also fixes the bits, independently of MPFR: the exponent field 0x4000 is one above the bias
    // 0x3FFF, which puts the value between 2 and 4.
    EXPECT_EQ(test::FieldsOf(kPi), (test::ExtendedFields{0xC90FDAA22168C235ULL, 0x4000}));
}

TEST(Constants, ExpOfOneIsTheExtendedNearestToE) {
    fpu::ResetEnvironment();
    test::MpfrValue e;
    mpfr_set_ui(e.get(), 1, MPFR_RNDN);
    // MPFR allows the result to be its own operand, so e holds the argument 1 first and then the
    // power.
    mpfr_exp(e.get(), e.get(), MPFR_RNDN);
    EXPECT_EQ(Exp(1), e.Nearest());
}

}  // namespace
}  // namespace zahlbrett
