// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

// floor(sqrt(n)) for n in [2^126, 2^128). The double root of n's top 64
// bits is within 2^12 of the true root; one Newton step from there, whose
// quotient fits 64 bits (a single hardware division where there is one),
// lands within a unit or two, and the last steps make it exact.
std::uint64_t FloorSquareRoot(U128 n) {
    const double high = static_cast<double>(static_cast<std::uint64_t>(n >> 64));
    const double estimate = std::sqrt(high) * 0x1p32;
    constexpr std::uint64_t kMax = ~std::uint64_t{0};
    U128 root = estimate >= 0x1p64 ? kMax : static_cast<std::uint64_t>(estimate);
    const U128 square = root * root;
    if (square > n)
        root -= (square - n) / root / 2;
    else
        root += (n - square) / root / 2;
    if (root > kMax)
        root = kMax;
    while (root * root > n)
        --root;
    while (root != kMax && (root + 1) * (root + 1) <= n)
        ++root;
    return static_cast<std::uint64_t>(root);
}

[[gnu::cold, gnu::noinline]] Float80 SqrtSpecial(Float80 a, Flags& flags) {
    switch (KindOf(a)) {
    case Kind::NaN: return PropagateNaN(a, flags);
    case Kind::Zero: return a;  // sqrt(-0) is -0
    case Kind::Infinity: return SignOf(a) ? Invalid(flags) : a;
    default: return Invalid(flags);
    }
}

}  // namespace

Float80 Sqrt(Float80 a, Flags& flags) {
    if (!IsFiniteNonzero(a) || SignOf(a)) [[unlikely]]
        return SqrtSpecial(a, flags);
    const Unpacked x = Unpack(a);
    // a = significand * 2^(e - 63) with e the unbiased exponent; the root of
    // significand * 2^63 (e even) or * 2^64 (e odd) has 64 bits.
    const int unbiased = x.exponent - kBias;
    const int odd = unbiased & 1;
    const U128 radicand = U128{x.significand} << (63 + odd);
    const std::uint64_t root = FloorSquareRoot(radicand);
    const U128 remainder = radicand - U128{root} * root;
    // sqrt(radicand) > root + 1/2 exactly when remainder > root (never equal).
    const std::uint64_t rest = remainder == 0     ? 0
                               : remainder > root ? kHalf | kHalf >> 1
                                                  : kHalf >> 1;
    const int exponent = (unbiased - odd) / 2 + kBias;
    return RoundPack(0, exponent, U128{root} << 64 | rest, flags);
}

}  // namespace zahlbrett::soft
