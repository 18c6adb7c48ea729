// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unpacked.h"

namespace zahlbrett::soft {

using namespace internal;

Float80 RoundToInteger(Float80 a, Flags& flags) {
    switch (KindOf(a)) {
    case Kind::Unsupported: return Invalid(flags);
    case Kind::NaN: return PropagateNaN(a, flags);
    case Kind::Zero:
    case Kind::Infinity: return a;
    case Kind::Finite: break;
    }
    const Unpacked x = Unpack(a);
    const int unbiased = x.exponent - kBias;
    // From 2^63 up the lowest significand bit is worth at least 1, so the value is already whole.
    if (unbiased >= 63)
        return NormalizeRoundPack(x.sign, x.exponent, x.significand, flags);
    if (unbiased < -1)
        return Zero(x.sign);
    // Below 1 a whole number keeps its sign: -0.25 rounds to -0.
    const int fractionBits = 63 - unbiased;
    // Values in [0.5, 1) have fractionBits 64, a shift that needs the 128-bit type.
    const auto whole = static_cast<std::uint64_t>(U128{x.significand} >> fractionBits);
    // The fraction moves to the top of the word: 2.5 gives whole 2 and fraction 2^63, exactly
    // half, so the even 2 stays.
    const std::uint64_t fraction = x.significand << (64 - fractionBits);
    return FromMagnitude(x.sign, whole + RoundsUp(whole, fraction));
}

}  // namespace zahlbrett::soft
