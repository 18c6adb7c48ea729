// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

// a + b with b's sign replaced by bSign (b itself is kept for a NaN result).
[[gnu::cold, gnu::noinline]] Float80 SumSpecial(Float80 a, Float80 b, unsigned bSign,
                                                Flags& flags) {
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
        if (aKind == Kind::Zero)
            return Zero(aSign & bSign);  // -0 only from -0 + -0 when rounding to nearest
        std::swap(a, b);
        bSign = aSign;
    }
    // a is zero, b finite: b exactly, denormals in their canonical encoding.
    const Unpacked u = Unpack(b, flags);
    return NormalizeRoundPack(bSign, u.exponent, u.significand, flags);
}

Float80 Sum(Float80 a, Float80 b, unsigned bSign, Flags& flags) {
    if (!IsFiniteNonzero(a) || !IsFiniteNonzero(b)) [[unlikely]]
        return SumSpecial(a, b, bSign, flags);
    Unpacked first = Unpack(a, flags);
    Unpacked second = Unpack(b, flags);
    second.sign = bSign;
    // x the operand of the larger magnitude, picked by value (no swap in
    // memory, no branch to mispredict).
    const bool secondLarger =
        first.exponent < second.exponent ||
        (first.exponent == second.exponent && first.significand < second.significand);
    const Unpacked x = secondLarger ? second : first;
    const Unpacked y = secondLarger ? first : second;
    const int distance = x.exponent - y.exponent;
    // |x| >= |y|. Both significands sit one bit below the top of 128 bits, so
    // the sum cannot carry out. Within 63 bits of x, y fits whole and the
    // result is exact before rounding; further, y's bits beyond the 128 only
    // count as sticky, which suffices because a difference then normalizes by
    // one bit at most.
    const U128 large = U128{x.significand} << 63;
    const U128 small = distance <= 63 ? U128{y.significand} << (63 - distance)
                                      : ShiftRightJamming(U128{y.significand} << 63, distance);
    if (x.sign == y.sign)
        return NormalizeRoundPack(x.sign, x.exponent - 63, large + small, flags);
    const U128 difference = large - small;
    if (difference == 0)
        return Zero(0);  // x - x is +0 when rounding to nearest
    return NormalizeRoundPack(x.sign, x.exponent - 63, difference, flags);
}

}  // namespace

Float80 Add(Float80 a, Float80 b, Flags& flags) { return Sum(a, b, SignOf(b), flags); }
Float80 Sub(Float80 a, Float80 b, Flags& flags) { return Sum(a, b, SignOf(b) ^ 1, flags); }

}  // namespace zahlbrett::soft
