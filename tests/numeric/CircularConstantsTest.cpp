// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The constants of sine and cosine are what their comments say they are, by
// MPFR: a wrong digit in a coefficient or a part of pi/2 shows here, not only
// as a slightly worse result far down the accuracy measurement.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Mpfr.h"
#include "numeric/Circular.h"
#include "numeric/CircularConstants.h"

namespace zahlbrett {
namespace {

constexpr mpfr_prec_t kPrecision = 320;

// (-1)^k / n! with n = 2k + first, for the k-th coefficient from n = first.
void TaylorTerm(test::MpfrValue& term, int k, int first) {
    const int n = 2 * k + first;
    mpfr_fac_ui(term.get(), static_cast<unsigned long>(n), MPFR_RNDN);
    mpfr_ui_div(term.get(), 1, term.get(), MPFR_RNDN);
    if (k % 2 != 0)
        mpfr_neg(term.get(), term.get(), MPFR_RNDN);
}

TEST(CircularConstants, CoefficientsAreTheExtendedNearestToTheTaylorTerms) {
    test::MpfrValue term(kPrecision);
    for (std::size_t k = 0; k < kSineCoefficients.size(); ++k) {
        TaylorTerm(term, static_cast<int>(k), 5);
        EXPECT_EQ(kSineCoefficients[k], term.Nearest()) << "x^" << 2 * k + 5;
    }
    for (std::size_t k = 0; k < kCosineCoefficients.size(); ++k) {
        TaylorTerm(term, static_cast<int>(k) + 1, 4);
        EXPECT_EQ(kCosineCoefficients[k], term.Nearest()) << "x^" << 2 * k + 6;
    }
}

// sum += x, rounded at the sum's precision.
void AddExtended(mpfr_ptr sum, Extended x) {
    test::MpfrValue value(64);
    test::SetExtended(value.get(), x);
    mpfr_add(sum, sum, value.get(), MPFR_RNDN);
}

// hi the nearest Extended to the value, lo the nearest to the rest.
void ExpectNearestPair(const Pair& pair, mpfr_srcptr value) {
    test::MpfrValue rest(kPrecision);
    mpfr_set(rest.get(), value, MPFR_RNDN);
    EXPECT_EQ(pair.hi, rest.Nearest());
    AddExtended(rest.get(), -pair.hi);
    EXPECT_EQ(pair.lo, rest.Nearest());
}

TEST(CircularConstants, FirstTermsArePairsOfTheNearestExtended) {
    test::MpfrValue term(kPrecision);
    TaylorTerm(term, 1, 1);
    ExpectNearestPair(kMinusOneSixth, term.get());
    TaylorTerm(term, 0, 4);
    ExpectNearestPair(kOneTwentyFourth, term.get());
}

TEST(CircularConstants, TwoOverPiIsTheNearestExtended) {
    test::MpfrValue value(kPrecision);
    mpfr_const_pi(value.get(), MPFR_RNDN);
    mpfr_ui_div(value.get(), 2, value.get(), MPFR_RNDN);
    EXPECT_EQ(kTwoOverPi, value.Nearest());
}

TEST(CircularConstants, PiOverFourIsAQuarterOfPi) { EXPECT_TRUE(SameBits(kPiOver4, kPi / 4)); }

TEST(CircularConstants, TwoOverPiBitsAreItsBinaryExpansion) {
    test::MpfrValue rest(kPrecision);
    mpfr_const_pi(rest.get(), MPFR_RNDN);
    mpfr_ui_div(rest.get(), 2, rest.get(), MPFR_RNDN);
    for (const std::uint64_t word : kTwoOverPiBits) {
        mpfr_mul_2ui(rest.get(), rest.get(), 64, MPFR_RNDN);
        test::MpfrValue whole(64);
        mpfr_floor(whole.get(), rest.get());
        EXPECT_EQ(word, mpfr_get_ui(whole.get(), MPFR_RNDN));
        mpfr_sub(rest.get(), rest.get(), whole.get(), MPFR_RNDN);
    }
}

TEST(CircularConstants, PartsOfPiOverTwoAreItsExpansionCutInto44Bits) {
    test::MpfrValue rest(kPrecision);
    mpfr_const_pi(rest.get(), MPFR_RNDN);
    mpfr_div_2ui(rest.get(), rest.get(), 1, MPFR_RNDN);
    test::MpfrValue leading(44);
    for (const Extended part : {kPiOver2Part1, kPiOver2Part2, kPiOver2Part3, kPiOver2Part4}) {
        mpfr_set(leading.get(), rest.get(), MPFR_RNDZ);
        EXPECT_EQ(part, leading.Nearest());
        mpfr_sub(rest.get(), rest.get(), leading.get(), MPFR_RNDN);
    }
    EXPECT_LT(std::fabs(mpfr_get_d(rest.get(), MPFR_RNDN)), 0x1p-175);
}

// The polynomials as Circular.cpp evaluates them, but in exact arithmetic
// (320 bits hold every product of these terms), against the functions over
// the domain [0, pi/4] (both are odd or even).
struct Polynomial {
    const char* name;
    void (*evaluate)(mpfr_ptr result, mpfr_srcptr x);
    int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    double bound;  // the relative error that the comment states
};

// The sum of coefficients[i] * z^i, by Horner's rule.
void PowerSeries(mpfr_ptr sum, const Extended* coefficients, std::size_t count, mpfr_srcptr z) {
    test::MpfrValue coefficient(64);
    test::SetExtended(sum, coefficients[count - 1]);
    for (std::size_t i = count - 1; i-- > 0;) {
        mpfr_mul(sum, sum, z, MPFR_RNDN);
        test::SetExtended(coefficient.get(), coefficients[i]);
        mpfr_add(sum, sum, coefficient.get(), MPFR_RNDN);
    }
}

// first + z * P(z) with the pair `first` summed exactly.
void PowerSeriesAfterPair(mpfr_ptr result, const Pair& first, const Extended* coefficients,
                          std::size_t count, mpfr_srcptr z) {
    PowerSeries(result, coefficients, count, z);
    mpfr_mul(result, result, z, MPFR_RNDN);
    AddExtended(result, first.hi);
    AddExtended(result, first.lo);
}

// x + x^3 * (-1/6 + x^2 * P(x^2))
void SinePolynomial(mpfr_ptr result, mpfr_srcptr x) {
    test::MpfrValue z(kPrecision);
    mpfr_sqr(z.get(), x, MPFR_RNDN);
    PowerSeriesAfterPair(result, kMinusOneSixth, kSineCoefficients.data(), kSineCoefficients.size(),
                         z.get());
    mpfr_mul(result, result, z.get(), MPFR_RNDN);
    mpfr_mul(result, result, x, MPFR_RNDN);
    mpfr_add(result, result, x, MPFR_RNDN);
}

// 1 - x^2/2 + x^4 * (1/24 + x^2 * Q(x^2))
void CosinePolynomial(mpfr_ptr result, mpfr_srcptr x) {
    test::MpfrValue z(kPrecision);
    mpfr_sqr(z.get(), x, MPFR_RNDN);
    PowerSeriesAfterPair(result, kOneTwentyFourth, kCosineCoefficients.data(),
                         kCosineCoefficients.size(), z.get());
    mpfr_mul(result, result, z.get(), MPFR_RNDN);
    mpfr_mul(result, result, z.get(), MPFR_RNDN);
    mpfr_div_2ui(z.get(), z.get(), 1, MPFR_RNDN);
    mpfr_sub(result, result, z.get(), MPFR_RNDN);
    mpfr_add_ui(result, result, 1, MPFR_RNDN);
}

const Polynomial kPolynomials[] = {
    {"sine", SinePolynomial, mpfr_sin, 1.7e-22},
    {"cosine", CosinePolynomial, mpfr_cos, 1.4e-23},
};

void PrintTo(const Polynomial& polynomial, std::ostream* os) { *os << polynomial.name; }

class CircularPolynomial : public testing::TestWithParam<Polynomial> {};

TEST_P(CircularPolynomial, StaysWithinItsStatedErrorUpToPiOverFour) {
    const Polynomial& polynomial = GetParam();
    constexpr int kPoints = 4096;
    test::MpfrValue piOver4(kPrecision), x(kPrecision), approximation(kPrecision),
        exact(kPrecision);
    mpfr_const_pi(piOver4.get(), MPFR_RNDN);
    mpfr_div_2ui(piOver4.get(), piOver4.get(), 2, MPFR_RNDN);
    double largest = 0;
    for (int i = 1; i <= kPoints; ++i) {
        mpfr_mul_ui(x.get(), piOver4.get(), static_cast<unsigned long>(i), MPFR_RNDN);
        mpfr_div_ui(x.get(), x.get(), kPoints, MPFR_RNDN);
        polynomial.evaluate(approximation.get(), x.get());
        polynomial.function(exact.get(), x.get(), MPFR_RNDN);
        mpfr_sub(approximation.get(), approximation.get(), exact.get(), MPFR_RNDN);
        mpfr_div(approximation.get(), approximation.get(), exact.get(), MPFR_RNDN);
        largest = std::max(largest, std::fabs(mpfr_get_d(approximation.get(), MPFR_RNDN)));
    }
    // Within the stated bound, and close to it, so the comment keeps stating
    // the measured error of the polynomial that is there.
    EXPECT_LT(largest, polynomial.bound);
    EXPECT_GT(largest, polynomial.bound * 0.9);
}

INSTANTIATE_TEST_SUITE_P(SineAndCosine, CircularPolynomial, testing::ValuesIn(kPolynomials));

}  // namespace
}  // namespace zahlbrett
