// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The constants of the arctangent, the logarithms and the power of two are
// what their comments say they are, by MPFR.

#include <gtest/gtest.h>

#include <functional>

#include "Mpfr.h"
#include "numeric/ElementaryConstants.h"

namespace zahlbrett {
namespace {

// Recomputes the tabulated constants with MPFR at 320 bits and compares them without tolerance: a
// stored value passes when it equals the Extended that Nearest() returns. The tests hand callables
// to two helpers, one for hi and lo pairs and one for tables of quotients, and the callables write
// their value into an MPFR variable the helper owns. Rounding to Extended waits until the 320-bit
// arithmetic is done.
constexpr mpfr_prec_t kPrecision = 320;

using Exact = std::function<void(mpfr_ptr)>;

// hi the nearest Extended to the value, lo the nearest to the rest.
void ExpectNearestPair(const Pair& pair, const Exact& exact) {
    test::MpfrValue rest(kPrecision);
    exact(rest.get());
    EXPECT_EQ(pair.hi, rest.Nearest());
    // 64 bits hold pair.hi exactly, so the subtraction takes away precisely hi and leaves about
    // 256 good bits for judging lo.
    test::MpfrValue hi(64);
    test::SetExtended(hi.get(), pair.hi);
    mpfr_sub(rest.get(), rest.get(), hi.get(), MPFR_RNDN);
    EXPECT_EQ(pair.lo, rest.Nearest());
}

TEST(ElementaryConstants, PairsAreTheNearestExtendedAndTheirRest) {
    ExpectNearestPair(kPiPair, [](mpfr_ptr v) { mpfr_const_pi(v, MPFR_RNDN); });
    ExpectNearestPair(kPiOver2Pair, [](mpfr_ptr v) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    });
    ExpectNearestPair(kLn2Pair, [](mpfr_ptr v) { mpfr_const_log2(v, MPFR_RNDN); });
    ExpectNearestPair(kLog2EPair, [](mpfr_ptr v) {
        mpfr_const_log2(v, MPFR_RNDN);
        mpfr_ui_div(v, 1, v, MPFR_RNDN);
    });
    // The index is the argument in eighths: k = 3 checks atan(0.375), and k = 0 expects a pair of
    // zeros.
    for (unsigned k = 0; k < kArctangentsOfEighths.size(); ++k)
        ExpectNearestPair(kArctangentsOfEighths[k], [k](mpfr_ptr v) {
            mpfr_set_ui(v, k, MPFR_RNDN);
            mpfr_div_ui(v, v, 8, MPFR_RNDN);
            mpfr_atan(v, v, MPFR_RNDN);
        });
}

// coefficients[i] is the Extended nearest to sign(i) / divisor(i).
template <std::size_t N>
void ExpectNearestQuotients(const std::array<Extended, N>& coefficients,
                            const std::function<long(unsigned)>& numerator,
                            const std::function<void(mpfr_ptr, unsigned)>& divisor) {
    test::MpfrValue value(kPrecision);
    for (unsigned i = 0; i < N; ++i) {
        // The quotient overwrites the divisor in value, so the divisor must be written afresh for
        // each term.
        divisor(value.get(), i);
        mpfr_si_div(value.get(), numerator(i), value.get(), MPFR_RNDN);
        EXPECT_EQ(coefficients[i], value.Nearest()) << "term " << i;
    }
}

TEST(ElementaryConstants, SeriesCoefficientsAreTheNearestExtended) {
    // The tables start at the cubic term: i = 0 gives the divisor 3, i = 1 gives 5. With the
    // alternating numerator the arctangent begins -1/3, 1/5.
    const auto odd = [](mpfr_ptr v, unsigned i) { mpfr_set_ui(v, 2 * i + 3, MPFR_RNDN); };
    ExpectNearestQuotients(
        kArctangentCoefficients, [](unsigned i) { return i % 2 ? 1 : -1; }, odd);
    ExpectNearestQuotients(
        kAreaTangentCoefficients, [](unsigned) { return 1; }, odd);
    // Here i = 0 stands for 1/3! = 1/6 and i = 1 for 1/24.
    ExpectNearestQuotients(
        kExponentialCoefficients, [](unsigned) { return 1; },
        [](mpfr_ptr v, unsigned i) { mpfr_fac_ui(v, i + 3, MPFR_RNDN); });
}

TEST(ElementaryConstants, SqrtTwoIsTheNearestExtended) {
    test::MpfrValue value(kPrecision);
    mpfr_sqrt_ui(value.get(), 2, MPFR_RNDN);
    EXPECT_EQ(kSqrt2, value.Nearest());
}

}  // namespace
}  // namespace zahlbrett
