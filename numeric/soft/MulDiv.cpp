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
        if (aKind == Kind::Zero || bKind == Kind::Zero)
            return Invalid(flags);
        return Infinity(sign);
    }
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
    // The dividend is shifted so that the quotient has exactly 64 bits; the
    // remainder then tells whether the rest is zero, below or above half.
    const int shift = x.significand >= y.significand ? 63 : 64;
    const U128 dividend = U128{x.significand} << shift;
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const auto remainder = static_cast<std::uint64_t>(dividend - U128{quotient} * y.significand);
    // Never exactly half: 2 * remainder = divisor would make
    // 2 * dividend = (2 * quotient + 1) * divisor, whose left side has at
    // least 64 factors of two and whose right side, an odd number times a
    // 64-bit divisor, at most 63.
    const std::uint64_t rest = remainder == 0                          ? 0
                               : remainder > y.significand - remainder ? kHalf | kHalf >> 1
                                                                       : kHalf >> 1;
    const int exponent = x.exponent - y.exponent + kBias + 63 - shift;
    return RoundPack(x.sign ^ y.sign, exponent, U128{quotient} << 64 | rest, flags);
}

}  // namespace zahlbrett::soft
