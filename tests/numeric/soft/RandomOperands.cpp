// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomOperands.h"

#include <algorithm>
#include <array>

namespace zahlbrett::softtest {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7fff;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

int Uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool OneIn(Random& random, int n) { return Uniform(random, 1, n) == 1; }

soft::Float80 Make(unsigned sign, int exponent, std::uint64_t significand) {
    return {significand, static_cast<std::uint16_t>(sign << 15 | exponent)};
}

// Significands: random, with few bits, runs of ones or zeros at the bottom.
std::uint64_t RandomSignificand(Random& random) {
    switch (Uniform(random, 0, 5)) {
    case 0: {
        std::uint64_t bits = kLeadingBit;
        for (int n = Uniform(random, 0, 3); n > 0; --n)
            bits |= std::uint64_t{1} << Uniform(random, 0, 62);
        return bits;
    }
    case 1: return ~std::uint64_t{0} << Uniform(random, 0, 63);
    case 2: return kLeadingBit | (random() >> Uniform(random, 1, 63));
    case 3: return (~std::uint64_t{0} >> Uniform(random, 0, 63)) | kLeadingBit;
    default: return random() | kLeadingBit;
    }
}

soft::Float80 RandomNaN(unsigned sign, Random& random) {
    std::uint64_t payload = random() >> Uniform(random, 2, 63);
    if (OneIn(random, 2))
        payload |= kQuietBit;
    else if ((payload & ~kQuietBit) == 0)
        payload = 1;
    return Make(sign, kMaxExponent, kLeadingBit | payload);
}

}  // namespace

// Every draw is a statement of its own, never one of two arguments of a
// call (whose order is the compiler's), so that a seed gives the same
// operands with any compiler.
soft::Float80 RandomValue(Random& random) {
    const unsigned sign = random() & 1;
    const std::uint64_t significand = RandomSignificand(random);
    const int shift = Uniform(random, 1, 63);
    switch (Uniform(random, 0, 15)) {
    case 0: return Make(sign, 0, 0);
    case 1: return Make(sign, kMaxExponent, kLeadingBit);
    case 2: return RandomNaN(sign, random);
    case 3: return Make(sign, 0, significand >> shift);  // denormal
    case 4:                                              // at the bottom of the normal range
        return Make(sign, Uniform(random, 1, 70), significand);
    case 5:  // near the largest finite
        return Make(sign, Uniform(random, kMaxExponent - 70, kMaxExponent - 1), significand);
    case 6:
        // Encodings the x87 never produces but reads: pseudo-denormals,
        // and the unsupported ones (leading bit clear above exponent 0).
        if (OneIn(random, 8))
            return Make(sign, 0, significand);
        if (OneIn(random, 8)) {
            const int exponent = OneIn(random, 2) ? kMaxExponent : Uniform(random, 1, kMaxExponent);
            return Make(sign, exponent, significand >> shift);
        }
        [[fallthrough]];
    case 7:
    case 8:  // near 1, where the calculator lives
        return Make(sign, kBias + Uniform(random, -70, 70), significand);
    default: return Make(sign, Uniform(random, 1, kMaxExponent - 1), significand);
    }
}

soft::Float80 RandomNeighbour(soft::Float80 x, Random& random) {
    const int exponent = x.signAndExponent & kMaxExponent;
    if (exponent == 0 || exponent == kMaxExponent)
        return RandomValue(random);
    const unsigned sign = random() & 1;
    const int shifted = std::clamp(exponent + Uniform(random, -67, 67), 0, kMaxExponent - 1);
    std::uint64_t significand = x.significand;
    switch (Uniform(random, 0, 3)) {
    case 0: significand += Uniform(random, -3, 3); break;
    case 1: significand ^= std::uint64_t{1} << Uniform(random, 0, 62); break;
    case 2: significand = RandomSignificand(random); break;
    default: significand = kLeadingBit >> Uniform(random, 0, 1); break;
    }
    significand |= kLeadingBit;
    const int newExponent = OneIn(random, 2) ? exponent : shifted;
    if (newExponent == 0)
        significand >>= Uniform(random, 1, 63);
    return Make(sign, newExponent, significand);
}

// A value whose leading bit lies at or just below a's rounding bit (or a's
// denormal rounding bit): in a sum its bits decide a tie, a near-tie or only
// the sticky bit.
soft::Float80 RandomAtRoundingBit(soft::Float80 a, Random& random) {
    const int exponent = std::max(a.signAndExponent & kMaxExponent, 1);
    const int shifted = exponent - 64 - Uniform(random, 0, 66);
    std::uint64_t significand =
        std::array{kLeadingBit, kLeadingBit | 1, ~std::uint64_t{0},
                   kLeadingBit | random() >> Uniform(random, 1, 63)}[Uniform(random, 0, 3)];
    const unsigned sign = random() & 1;
    if (shifted >= 1)
        return Make(sign, shifted, significand);
    return Make(sign, 0, shifted > -63 ? significand >> (1 - shifted) : 1);
}

Operands RandomPair(Random& random) {
    const soft::Float80 a = RandomValue(random);
    soft::Float80 b;
    switch (Uniform(random, 0, 7)) {
    case 0: b = {a.significand, static_cast<std::uint16_t>(a.signAndExponent ^ 0x8000)}; break;
    case 1: b = RandomAtRoundingBit(a, random); break;
    case 2:
    case 3:
    case 4: b = RandomNeighbour(a, random); break;
    default: b = RandomValue(random); break;
    }
    return OneIn(random, 2) ? Operands{a, b} : Operands{b, a};
}

soft::Float80 RandomScale(Random& random) {
    const unsigned sign = random() & 1;
    const std::uint64_t significand = RandomSignificand(random);
    switch (Uniform(random, 0, 7)) {
    case 0:  // whole numbers that move any exponent anywhere, and beyond
        return Make(sign, kBias + Uniform(random, 0, 17), significand);
    case 1: return Make(sign, kBias + Uniform(random, 17, 80), significand);
    case 2: return Make(sign, Uniform(random, kBias + 80, kMaxExponent - 1), significand);
    case 3: {  // below 1: no scaling at all
        const int exponent = Uniform(random, 0, kBias - 1);
        return Make(sign, exponent, exponent ? significand : significand >> 1);
    }
    case 4: return RandomValue(random);
    default: {
        // n between -2^15-70 and 2^15+70, whole or with a fraction
        const std::int64_t whole = Uniform(random, -32837, 32837);
        const std::uint64_t magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
        if (magnitude == 0)
            return Make(sign, 0, 0);
        const int top = 63 - __builtin_clzll(magnitude);
        std::uint64_t significand = magnitude << (63 - top);
        if (OneIn(random, 3))
            significand |= random() >> (top + 1);
        return Make(whole < 0, kBias + top, significand);
    }
    }
}

soft::Float80 RandomNearLimit(Random& random) {
    if (OneIn(random, 4))
        return RandomValue(random);
    const unsigned sign = random() & 1;
    const int power = std::array{31, 32, 63, 64, 0, 1}[Uniform(random, 0, 5)];
    // 2^power + d for a small d of either sign, with a fraction maybe.
    const int unbiased = power - Uniform(random, 0, 1);
    std::uint64_t significand = Uniform(random, 0, 1) ? kLeadingBit : ~std::uint64_t{0};
    const int fractionBits = std::clamp(63 - unbiased, 0, 63);
    significand += static_cast<std::uint64_t>(Uniform(random, -4, 4)) << fractionBits;
    if (fractionBits > 0 && OneIn(random, 2))
        significand ^= std::uint64_t{1} << Uniform(random, 0, fractionBits - 1);
    significand |= kLeadingBit;
    return Make(sign, kBias + unbiased, significand);
}

std::uint64_t RandomDoubleBits(Random& random) {
    const std::uint64_t sign = (random() & 1) << 63;
    const std::uint64_t fraction = random() >> Uniform(random, 12, 63);
    switch (Uniform(random, 0, 5)) {
    case 0: return sign | fraction;                               // zero or denormal
    case 1: return sign | std::uint64_t{0x7ff} << 52 | fraction;  // infinity or NaN
    case 2: return sign | std::uint64_t{0x7ff} << 52 | (random() >> 12);
    default: return random();
    }
}

std::uint64_t RandomIntegerBits(Random& random) {
    const std::uint64_t power = std::uint64_t{1} << Uniform(random, 0, 63);
    const std::uint64_t offset = static_cast<std::uint64_t>(Uniform(random, -3, 3));
    switch (Uniform(random, 0, 3)) {
    case 0: return power + offset;
    case 1: return offset;
    case 2: return random() >> Uniform(random, 0, 63);
    default: return random();
    }
}

}  // namespace zahlbrett::softtest
