// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

// Beyond this the result is infinity or zero from any finite a: the
// exponents of the format and its denormals span fewer than 2^15 + 64.
constexpr std::int32_t kScaleLimit = 1 << 20;

// trunc(n), clamped to +-kScaleLimit, for a finite n.
std::int32_t TruncatedScale(Float80 n) {
    if (KindOf(n) == Kind::Zero)
        return 0;
    const Unpacked u = Unpack(n);
    const int unbiased = u.exponent - kBias;
    std::int32_t magnitude = 0;
    if (unbiased >= 20)
        magnitude = kScaleLimit;
    else if (unbiased >= 0)
        magnitude = static_cast<std::int32_t>(u.significand >> (63 - unbiased));
    return u.sign ? -magnitude : magnitude;
}

}  // namespace

// fscale's table: an infinite n scales a finite nonzero a to infinity
// (n = +inf) or zero (n = -inf) without a flag, and is invalid with a zero
// (+inf) or infinite (-inf) a.
Float80 Scale(Float80 a, Float80 n, Flags& flags) {
    if (const auto nan = NaNOperandResult(a, n, flags))
        return *nan;
    const Kind aKind = KindOf(a);
    const Kind nKind = KindOf(n);
    const unsigned sign = SignOf(a);
    if (nKind == Kind::Infinity) {
        const bool up = SignOf(n) == 0;
        if (aKind == (up ? Kind::Zero : Kind::Infinity))
            return Invalid(flags);
        if (aKind == Kind::Finite)
            return up ? Infinity(sign) : Zero(sign);
        return a;
    }
    if (aKind != Kind::Finite)
        return a;
    const Unpacked x = Unpack(a);
    return NormalizeRoundPack(sign, x.exponent + TruncatedScale(n), x.significand, flags);
}

}  // namespace zahlbrett::soft
