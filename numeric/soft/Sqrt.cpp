// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

// floor(sqrt(n)) for n in [2^126, 2^128). The double's root is good to about
// 2^-52, one Newton step takes it to within one unit, and the last steps make
// it exact.
std::uint64_t FloorSquareRoot(U128 n) {
    const double estimate = std::sqrt(static_cast<double>(n));
    U128 root = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    root = (root + n / root) >> 1;
    if (root >> 64)
        root = ~std::uint64_t{0};
    while (root * root > n)
        --root;
    while (static_cast<std::uint64_t>(root) != ~std::uint64_t{0} && (root + 1) * (root + 1) <= n)
        ++root;
    return static_cast<std::uint64_t>(root);
}

Float80 SqrtSpecial(Float80 a, Flags& flags) {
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
    const Unpacked x = Unpack(a, flags);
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
