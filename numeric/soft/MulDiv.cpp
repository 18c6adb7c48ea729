// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arithmetic.h"

namespace zahlbrett::soft {

// The cases where an operand is no finite nonzero value.
namespace internal {

Float80 MulSpecial(Float80 a, Float80 b, Flags& flags) {
    if (const auto nan = NaNOperandResult(a, b, flags))
        return *nan;
    const Kind aKind = KindOf(a);
    const Kind bKind = KindOf(b);
    const unsigned sign = SignOf(a) ^ SignOf(b);
    if (aKind == Kind::Infinity || bKind == Kind::Infinity) {
        // Infinity times zero has no defined value; infinity times any other operand left here
        // keeps the product's sign.
        if (aKind == Kind::Zero || bKind == Kind::Zero)
            return Invalid(flags);
        return Infinity(sign);
    }
    // Right only if an operand is zero: two finite nonzero operands would end up here too, so the
    // caller has to keep them out.
    return Zero(sign);
}

}  // namespace internal

namespace {

using namespace internal;

[[gnu::cold, gnu::noinline]] Float80 DivSpecial(Float80 a, Float80 b, Flags& flags) {
    if (const auto nan = NaNOperandResult(a, b, flags))
        return *nan;
    const Kind aKind = KindOf(a);
    const Kind bKind = KindOf(b);
    const unsigned sign = SignOf(a) ^ SignOf(b);
    if (aKind == bKind && (aKind == Kind::Infinity || aKind == Kind::Zero))
        return Invalid(flags);
    if (aKind == Kind::Infinity)
        return Infinity(sign);
    // Neither 0 / 0 nor inf / 0 gets this far, so the flag is raised only for a finite nonzero
    // dividend.
    if (bKind == Kind::Zero) {
        flags |= kZeroDivide;
        return Infinity(sign);
    }
    return Zero(sign);  // 0 / finite, finite / inf
}

}  // namespace

Float80 Div(Float80 a, Float80 b, Flags& flags) {
    if (!IsFiniteNonzero(a) || !IsFiniteNonzero(b)) [[unlikely]]
        return DivSpecial(a, b, flags);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The subtraction cancels the bias, so it is added back: 6 / 2 gives (kBias + 2) - (kBias + 1)
    // + kBias = kBias + 1, and with the significands' quotient 1.5 that is 3.
    return SignificandQuotient(x.sign ^ y.sign, x.exponent - y.exponent + kBias, x.significand,
                               y.significand, flags);
}

}  // namespace zahlbrett::soft
