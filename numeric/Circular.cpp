// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Circular.h"

#include <cmath>
#include <limits>

#include "CircularConstants.h"
#include "LargeReduction.h"
#include "Pair.h"
#include "Unit.h"

namespace zahlbrett {

namespace {

// For pi/4 < |r| < kShortReductionLimit. Every step before the last sum is
// exact: r - n * part1 because both lie on a grid of 2^-64 and the difference
// is below 1; the other products by the parts' size; the differences by
// TwoSum. So a near cancellation loses nothing. The quadrant comes from the
// low bits of the shifted sum (n modulo 4, two's complement for a negative
// n): converting n itself would switch the unit's rounding mode and back,
// which stalls it.
Reduced ReduceShort(Extended r) {
    const Extended shifted = r * kTwoOverPi + kRoundingShift;
    const Extended n = shifted - kRoundingShift;
    const Pair first = TwoSum(r - n * kPiOver2Part1, -(n * kPiOver2Part2));
    const Pair second = TwoSum(first.hi, -(n * kPiOver2Part3));
    const Extended tail = (first.lo + second.lo) - n * kPiOver2Part4;
    const Extended hi = second.hi + tail;
    return {static_cast<unsigned>(IntegerSignificand(shifted)), {hi, tail - (hi - second.hi)}};
}

// Any finite |r| < kReductionLimit.
Reduced Reduce(Extended r) {
    const Extended magnitude = Abs(r);
    if (magnitude <= kPiOver4)
        return {0, {r, 0}};
    if (magnitude < kShortReductionLimit)
        return ReduceShort(r);
    return ReduceLarge(r);
}

// sin(x.hi + x.lo) for |x.hi| <= pi/4: x - x^3/6 in twice an Extended's
// precision, then x^5 * P(x^2) (below 0.4 % of the result) and lo * cos(x),
// cos(x) to the few bits that the product with lo needs.
Pair SinOfSum(Pair x) {
    const Pair square = TwoProduct(x.hi, x.hi);
    const Pair cube = Multiply(x.hi, square);
    const Pair cubic = Multiply(cube, kMinusOneSixth);
    const Extended z = square.hi;
    const Extended higher = cube.hi * z * Polynomial(kSineCoefficients, z);
    const Pair sum = TwoSum(x.hi, cubic.hi);
    return {sum.hi, sum.lo + (cubic.lo + higher + x.lo * (1 - 0.5L * z))};
}

// cos(x.hi + x.lo) for |x.hi| <= pi/4: 1 - x^2/2 + x^4/24 in twice an
// Extended's precision, then x^6 * Q(x^2) (below 0.05 % of the result) and
// -lo * sin(x).
Pair CosOfSum(Pair x) {
    const Pair square = TwoProduct(x.hi, x.hi);
    const Extended halfSquare = 0.5L * square.hi;
    const Extended w = 1 - halfSquare;
    const Extended wRounding = ((1 - w) - halfSquare) - 0.5L * square.lo;
    const Pair quartic = Multiply(Multiply(square, square), kOneTwentyFourth);
    const Extended z = square.hi;
    const Extended higher = z * z * z * Polynomial(kCosineCoefficients, z);
    const Pair sum = TwoSum(w, quartic.hi);
    return {sum.hi, sum.lo + ((wRounding + quartic.lo) + (higher - x.lo * x.hi))};
}

// sin(quadrant * pi/2 + x).
Extended SineInQuadrant(unsigned quadrant, Pair x) {
    switch (quadrant % 4) {
    case 0: return Sum(SinOfSum(x));
    case 1: return Sum(CosOfSum(x));
    case 2: return -Sum(SinOfSum(x));
    default: return -Sum(CosOfSum(x));
    }
}

// Where the functions give a value: neither NaN (which must not meet an
// ordered comparison, it would raise the invalid flag) nor infinite nor at
// or beyond the limit.
bool Reducible(Extended r) { return !IsNaN(r) && Abs(r) < kReductionLimit; }

constexpr Extended kNoValue = std::numeric_limits<Extended>::quiet_NaN();

}  // namespace

Extended Sine(Extended r) {
    r = fpu::Pin(r);
    // A zero keeps its sign, which the polynomial's sum would lose.
    if (r == 0)
        return r;
    if (!Reducible(r))
        return kNoValue;
    const Reduced y = Reduce(r);
    return fpu::Pin(SineInQuadrant(y.quadrant, y.x));
}

Extended Cosine(Extended r) {
    r = fpu::Pin(r);
    if (!Reducible(r))
        return kNoValue;
    // cos(r) = sin(r + pi/2).
    const Reduced y = Reduce(r);
    return fpu::Pin(SineInQuadrant(y.quadrant + 1, y.x));
}

Extended Tangent(Extended r) {
    r = fpu::Pin(r);
    if (r == 0)
        return r;
    if (!Reducible(r))
        return kNoValue;
    const Reduced y = Reduce(r);
    const Pair sine = Normalized(SinOfSum(y.x));
    const Pair cosine = Normalized(CosOfSum(y.x));
    // Next to an odd multiple of pi/2, tan is -cot of the reduced argument;
    // y.x is never zero there, since no Extended is a multiple of pi/2.
    return fpu::Pin(y.quadrant % 2 == 0 ? Quotient(sine, cosine) : -Quotient(cosine, sine));
}

}  // namespace zahlbrett
