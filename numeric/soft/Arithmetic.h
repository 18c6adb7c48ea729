// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Add, Sub and Mul of Float80.h, the operations the calculator's functions
// run most, inline: their common case, two finite nonzero operands, pays no
// call. Their special cases stay out of line (AddSub.cpp, MulDiv.cpp).

#include "Float80.h"
#include "Unpacked.h"

namespace zahlbrett::soft {

namespace internal {

// a + b with b's sign replaced by bSign (b itself is kept for a NaN result),
// where a or b is no finite nonzero value.
[[gnu::cold, gnu::noinline]] Float80 SumSpecial(Float80 a, Float80 b, unsigned bSign, Flags& flags);
[[gnu::cold, gnu::noinline]] Float80 MulSpecial(Float80 a, Float80 b, Flags& flags);

// a + b with b's sign replaced by bSign.
inline Float80 Sum(Float80 a, Float80 b, unsigned bSign, Flags& flags) {
    if (!IsFiniteNonzero(a) || !IsFiniteNonzero(b)) [[unlikely]]
        return SumSpecial(a, b, bSign, flags);
    Unpacked first = Unpack(a);
    Unpacked second = Unpack(b);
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

// x / y * 2^(exponent - kBias) for significands x and y with their leading
// bits set, rounded once.
inline Float80 SignificandQuotient(unsigned sign, int exponent, std::uint64_t x, std::uint64_t y,
                                   Flags& flags) {
    // The dividend is shifted so that the quotient has exactly 64 bits; the
    // remainder then tells whether the rest is zero, below or above half.
    const int shift = x >= y ? 63 : 64;
    const U128 dividend = U128{x} << shift;
    const auto quotient = static_cast<std::uint64_t>(dividend / y);
    const auto remainder = static_cast<std::uint64_t>(dividend - U128{quotient} * y);
    // Never exactly half: 2 * remainder = y would make
    // 2 * dividend = (2 * quotient + 1) * y, whose left side has at least 64
    // factors of two and whose right side, an odd number times a 64-bit y
    // with its leading bit set, at most 63.
    const std::uint64_t rest = remainder == 0              ? 0
                               : remainder > y - remainder ? kHalf | kHalf >> 1
                                                           : kHalf >> 1;
    return RoundPack(sign, exponent + 63 - shift, U128{quotient} << 64 | rest, flags);
}

}  // namespace internal

inline Float80 Add(Float80 a, Float80 b, Flags& flags) {
    return internal::Sum(a, b, internal::SignOf(b), flags);
}
inline Float80 Sub(Float80 a, Float80 b, Flags& flags) {
    return internal::Sum(a, b, internal::SignOf(b) ^ 1, flags);
}

inline Float80 Mul(Float80 a, Float80 b, Flags& flags) {
    using namespace internal;
    if (!IsFiniteNonzero(a) || !IsFiniteNonzero(b)) [[unlikely]]
        return MulSpecial(a, b, flags);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The 128-bit product is exact; its leading bit is bit 126 or 127.
    const U128 product = U128{x.significand} * y.significand;
    return NormalizeRoundPack(x.sign ^ y.sign, x.exponent + y.exponent - kBias - 63, product,
                              flags);
}

// n / d for whole numbers, d nonzero: what Div gives for their exact
// conversions, without converting them or testing for special operands.
inline Float80 WholeQuotient(std::uint64_t n, std::uint64_t d, Flags& flags) {
    using namespace internal;
    if (n == 0)
        return Zero(0);
    const int nShift = std::countl_zero(n);
    const int dShift = std::countl_zero(d);
    return SignificandQuotient(0, kBias + dShift - nShift, n << nShift, d << dShift, flags);
}

// The binary exponents, of either sign, within which MulWithError holds.
inline constexpr int kExactProductExponents = 8000;

// a * b rounded as Mul rounds it, and the error of that rounding, a * b -
// product, exactly: the 128-bit product holds both. Where a and b are
// normal with binary exponents within kExactProductExponents, the product
// cannot overflow and its error cannot fall below the normal range, so
// neither raises a fault; the error of an exact product is +0. False, with
// nothing written, for any other operands.
inline bool MulWithError(Float80 a, Float80 b, Float80& product, Float80& error) {
    using namespace internal;
    const auto inRange = [](Float80 x) {
        const auto offset = static_cast<unsigned>(ExponentOf(x) - (kBias - kExactProductExponents));
        return offset <= 2 * kExactProductExponents && (x.significand & kLeadingBit);
    };
    if (!inRange(a) || !inRange(b)) [[unlikely]]
        return false;
    const unsigned sign = SignOf(a) ^ SignOf(b);
    U128 exact = U128{a.significand} * b.significand;
    // The leading bit is bit 127 or 126; moved to 127, the high half is the
    // product truncated and the low half the rest below its last place.
    const auto carried = static_cast<int>(exact >> 127);
    exact <<= 1 - carried;
    const int exponent = ExponentOf(a) + ExponentOf(b) - kBias + carried;
    auto significand = static_cast<std::uint64_t>(exact >> 64);
    const auto below = static_cast<std::uint64_t>(exact);
    const bool up = below > kHalf || (below == kHalf && (significand & 1));
    if (up && ++significand == 0)
        product = Make(sign, exponent + 1, kLeadingBit);
    else
        product = Make(sign, exponent, significand);
    if (below == 0) {
        error = Zero(0);
        return true;
    }
    // Rounded up, the error is what the product went beyond: 2^64 - below
    // units of the low half's last place, of the opposite sign.
    const std::uint64_t magnitude = up ? 0 - below : below;
    const int shift = std::countl_zero(magnitude);
    error = Make(sign ^ static_cast<unsigned>(up), exponent - 64 - shift, magnitude << shift);
    return true;
}

}  // namespace zahlbrett::soft
