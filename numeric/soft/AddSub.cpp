// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include "Arithmetic.h"

namespace zahlbrett::soft::internal {

Float80 SumSpecial(Float80 a, Float80 b, unsigned bSign, Flags& flags) {
    // A zero beside a normal value or another zero, the usual cases here
    // (the exact sums of the functions often add a zero error): answered
    // before the rarer operands are told apart.
    const auto isNormal = [](Float80 x) {
        return static_cast<unsigned>(ExponentOf(x) - 1) < kMaxExponent - 1 &&
               (x.significand & kLeadingBit);
    };
    const auto isZero = [](Float80 x) { return ExponentOf(x) == 0 && x.significand == 0; };
    if (isZero(b)) {
        if (isNormal(a))
            return a;
        if (isZero(a))
            return Zero(SignOf(a) & bSign);  // -0 only from -0 + -0 when rounding to nearest
    } else if (isZero(a) && isNormal(b)) {
        return Make(bSign, ExponentOf(b), b.significand);
    }
    if (const auto nan = NaNOperandResult(a, b, flags))
        return *nan;
    const Kind aKind = KindOf(a);
    const Kind bKind = KindOf(b);
    const unsigned aSign = SignOf(a);
    if (aKind == Kind::Infinity) {
        if (bKind == Kind::Infinity && bSign != aSign)
            return Invalid(flags);
        return a;
    }
    if (bKind == Kind::Infinity)
        return Infinity(bSign);
    if (bKind == Kind::Zero) {
        std::swap(a, b);
        bSign = aSign;
    }
    // a is zero, b finite: b exactly, denormals in their canonical encoding.
    const Unpacked u = Unpack(b);
    return NormalizeRoundPack(bSign, u.exponent, u.significand, flags);
}

}  // namespace zahlbrett::soft::internal
