// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shortcuts of the pair arithmetic for a single Extended operand must
// give the bits of the general steps with a zero low part: the library
// functions' results (and the golden corpus) rest on it.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "numeric/Pair.h"
#include "numeric/Unit.h"

namespace zahlbrett {
namespace {

// Operands of either sign and of magnitudes 2^-40 to 2^40, full significands.
class RandomOperands {
public:
    Extended Next() {
        const Extended significand = 1 + static_cast<Extended>(fraction_(random_)) +
                                     static_cast<Extended>(fraction_(random_)) * 0x1p-53L;
        const Extended value = fpu::ScaleByPowerOfTwo(significand, exponent_(random_));
        return fpu::Pin(sign_(random_) ? -value : value);
    }
    Pair NextPair() {
        const Extended hi = Next();
        return Normalized({hi, Next() * 0x1p-70L * Abs(hi)});
    }

private:
    std::mt19937_64 random_{5};
    std::uniform_real_distribution<double> fraction_{0, 1};
    std::uniform_int_distribution<int> exponent_{-40, 40};
    std::bernoulli_distribution sign_;
};

void ExpectSameBits(Pair actual, Pair expected) {
    EXPECT_TRUE(SameBits(actual.hi, expected.hi)) << actual.hi << " != " << expected.hi;
    EXPECT_TRUE(SameBits(actual.lo, expected.lo)) << actual.lo << " != " << expected.lo;
}

constexpr int kSamples = 20000;

#if defined(ZAHLBRETT_EXTENDED_SOFT)
constexpr bool kSoftwareBackend = true;
#else
constexpr bool kSoftwareBackend = false;
#endif
// The x87 status word's precision (inexact) flag.
constexpr unsigned short kInexactFlag = 0x20;

TEST(Pair, SingleOperandDivisionGivesThePairDivisionsBits) {
    RandomOperands operands;
    for (int i = 0; i < kSamples; ++i) {
        const Extended a = operands.Next();
        const Extended b = operands.Next();
        const Pair pairDivisor = operands.NextPair();
        ExpectSameBits(Divide(a, b), Divide(Pair{a, 0}, Pair{b, 0}));
        ExpectSameBits(Divide(a, pairDivisor), Divide(Pair{a, 0}, pairDivisor));
    }
}

TEST(Pair, SingleOperandProductGivesThePairProductsBits) {
    RandomOperands operands;
    for (int i = 0; i < kSamples; ++i) {
        const Extended x = operands.Next();
        const Pair b = operands.NextPair();
        ExpectSameBits(Multiply(x, b), Multiply(Pair{x, 0}, b));
        ExpectSameBits(Multiply(x, b), Multiply(b, Pair{x, 0}));
    }
}

// The software arithmetic reads TwoProduct's error off its exact 128-bit
// product. Dekker's steps would round the split (2^32 + 1) * a, which
// raises the inexact flag even where the product itself is exact.
TEST(Pair, SoftwareTwoProductSkipsDekkersSplit) {
    if constexpr (!kSoftwareBackend)
        GTEST_SKIP() << "the x87 computes Dekker's steps";
    fpu::ClearFlags();
    const Pair product = TwoProduct(fpu::Pin(1 + 0x1p-62L), fpu::Pin(3));
    EXPECT_TRUE(SameBits(product.hi, 3 + 3 * 0x1p-62L));
    EXPECT_TRUE(SameBits(product.lo, 0));
    EXPECT_EQ(fpu::StatusWord() & kInexactFlag, 0);
}

}  // namespace
}  // namespace zahlbrett
