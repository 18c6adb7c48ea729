// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Elementary.h"
#include "ElementaryConstants.h"
#include "Pair.h"
#include "Unit.h"

namespace zahlbrett {

namespace {

// atan(a / b) for 0 <= a <= b, b finite and nonzero, as a pair.
//
// t = a / b is carried as a pair, then reduced by the nearest c = k/8:
// atan(t) = atan(c) + atan(u) with u = (t - c) / (1 + t c), |u| <= 1/16.
// t - c is exact (t lies within [c/2, 2c] for k >= 1), 1 + t c is kept as a
// pair, so u is as precise as t.
Pair ArctangentOfRatio(Extended a, Extended b) {
    // The ratio alone counts: bring b into [2^-8192, 2^8192), exactly, so the
    // products of the exact division neither overflow nor underflow. a loses
    // bits only where the ratio is far below an Extended's smallest normal.
    if (b >= 0x1p8192L) {
        a *= 0x1p-8192L;
        b *= 0x1p-8192L;
    } else if (b < 0x1p-8192L) {
        a *= 0x1p8192L;
        b *= 0x1p8192L;
    }
    const Pair t = Divide(a, b);
    const auto k = static_cast<unsigned>(IntegerSignificand(8 * t.hi + kRoundingShift) & 0xf);
    const Extended c = static_cast<Extended>(k) / 8;
    const Pair numerator = TwoSum(t.hi - c, t.lo);
    const Pair tc = Multiply(c, t);
    const Pair denominator = Add({1, 0}, tc);
    const Pair u = Divide(numerator, Normalized(denominator));
    const Extended z = u.hi * u.hi;
    const Extended rest = u.hi * z * Polynomial(kArctangentCoefficients, z);
    return Add(kArctangentsOfEighths[k], {u.hi, u.lo + rest});
}

Pair Subtracted(Pair from, Pair x) { return Add(from, Negated(x)); }

}  // namespace

Extended Atan2(Extended y, Extended x) {
    y = fpu::Pin(y);
    x = fpu::Pin(x);
    if (IsNaN(y) || IsNaN(x))
        return fpu::Pin(y + x);
    const Extended a = Abs(y);
    const Extended b = Abs(x);
    // The angle of (b, a), in [0, pi/2].
    Pair angle;
    if (IsInfinite(a))
        angle = IsInfinite(b) ? Pair{kPiOver2Pair.hi / 2, kPiOver2Pair.lo / 2} : kPiOver2Pair;
    else if (IsInfinite(b) || a == 0)
        angle = {0, 0};
    else if (a <= b)
        angle = ArctangentOfRatio(a, b);
    else
        angle = Subtracted(kPiOver2Pair, ArctangentOfRatio(b, a));
    if (SignBit(x))
        angle = Subtracted(kPiPair, angle);
    const Extended magnitude = Sum(angle);
    return fpu::Pin(SignBit(y) ? -magnitude : magnitude);
}

}  // namespace zahlbrett
