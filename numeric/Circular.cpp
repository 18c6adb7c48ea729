// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Circular.h"

#include <array>
#include <cmath>

#include "CircularConstants.h"
#include "LibraryMath.h"
#include "X87.h"

namespace zahlbrett {

namespace {

// A value carried as hi + lo, more precisely than one Extended holds it.
struct Pair {
    Extended hi;
    Extended lo;
};

// s + e is exactly a + b.
Pair TwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bPart = s - a;
    return {s, (a - (s - bPart)) + (b - bPart)};
}

// p + e is exactly a * b (Dekker's product: the halves' products are exact).
Pair TwoProduct(Extended a, Extended b) {
    const auto split = [](Extended x) {
        const Extended scaled = kSplitter * x;
        const Extended high = scaled - (scaled - x);
        return Pair{high, x - high};
    };
    const Pair as = split(a);
    const Pair bs = split(b);
    const Extended p = a * b;
    return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

template <std::size_t N>
Extended Polynomial(const std::array<Extended, N>& coefficients, Extended z) {
    Extended sum = coefficients.back();
    for (std::size_t i = N - 1; i-- > 0;)
        sum = coefficients[i] + z * sum;
    return sum;
}

// r = quadrant * pi/2 + x.hi + x.lo, with |x.lo| at most half an ulp of x.hi.
struct Reduced {
    unsigned quadrant;  // modulo 4
    Pair x;
};

// For pi/4 < |r| < kOwnReductionLimit. Every step before the last sum is
// exact: r - n * part1 because both lie on a grid of 2^-64 and the difference
// is below 1; the other products by the parts' size; the differences by
// TwoSum. So a near cancellation loses nothing.
Reduced Reduce(Extended r) {
    const Extended n = (r * kTwoOverPi + kRoundingShift) - kRoundingShift;
    const Pair first = TwoSum(r - n * kPiOver2Part1, -(n * kPiOver2Part2));
    const Pair second = TwoSum(first.hi, -(n * kPiOver2Part3));
    const Extended tail = (first.lo + second.lo) - n * kPiOver2Part4;
    const Extended hi = second.hi + tail;
    return {static_cast<unsigned>(static_cast<long long>(n)), {hi, tail - (hi - second.hi)}};
}

// sin(x.hi + x.lo) for |x.hi| <= pi/4, as x.hi and a small correction:
// x + x^3 * (-1/6 + x^2 * P(x^2)) + lo * cos(x), cos(x) to the few bits
// that the product with lo needs.
Pair SinOfSum(Pair x) {
    const Extended z = x.hi * x.hi;
    const Extended odd = z * x.hi * (kMinusOneSixth + z * Polynomial(kSineCoefficients, z));
    return {x.hi, odd + x.lo * (1 - 0.5L * z)};
}

// cos(x.hi + x.lo) for |x.hi| <= pi/4: 1 - x^2/2 with x^2 exact and the
// rounding of the difference kept, then x^4 * Q(x^2) - lo * sin(x).
Pair CosOfSum(Pair x) {
    const Pair square = TwoProduct(x.hi, x.hi);
    const Extended halfSquare = 0.5L * square.hi;
    const Extended w = 1 - halfSquare;
    const Extended wRounding = ((1 - w) - halfSquare) - 0.5L * square.lo;
    const Extended z = square.hi;
    return {w, wRounding + (z * z * Polynomial(kCosineCoefficients, z) - x.lo * x.hi)};
}

// The same value with hi the rounded sum and lo what the rounding left out
// (exact for |hi| >= |lo|).
Pair Normalized(Pair x) {
    const Extended hi = x.hi + x.lo;
    return {hi, x.lo - (hi - x.hi)};
}

// a / b of two normalized pairs, rounded once: the remainder of the first
// quotient is exact, so the correction carries what the first quotient lost.
Extended Quotient(Pair a, Pair b) {
    const Extended q = a.hi / b.hi;
    const Pair product = TwoProduct(q, b.hi);
    const Extended remainder = (((a.hi - product.hi) - product.lo) + a.lo) - q * b.lo;
    return q + remainder / b.hi;
}

Extended Sum(Pair x) { return x.hi + x.lo; }

// sin(quadrant * pi/2 + x).
Extended SineInQuadrant(unsigned quadrant, Pair x) {
    switch (quadrant % 4) {
    case 0: return Sum(SinOfSum(x));
    case 1: return Sum(CosOfSum(x));
    case 2: return -Sum(SinOfSum(x));
    default: return -Sum(CosOfSum(x));
    }
}

bool OwnReduction(Extended r) {
    const Extended magnitude = std::fabs(r);
    return magnitude > kPiOver4 && magnitude < kOwnReductionLimit;
}

}  // namespace

Extended Sine(Extended r) {
    if (!OwnReduction(r))
        return libm::Sin(r);
    const Reduced y = Reduce(r);
    return fpu::Pin(SineInQuadrant(y.quadrant, y.x));
}

Extended Cosine(Extended r) {
    if (!OwnReduction(r))
        return libm::Cos(r);
    // cos(r) = sin(r + pi/2).
    const Reduced y = Reduce(r);
    return fpu::Pin(SineInQuadrant(y.quadrant + 1, y.x));
}

Extended Tangent(Extended r) {
    if (!OwnReduction(r))
        return libm::Tan(r);
    const Reduced y = Reduce(r);
    const Pair sine = Normalized(SinOfSum(y.x));
    const Pair cosine = Normalized(CosOfSum(y.x));
    // Next to an odd multiple of pi/2, tan is -cot of the reduced argument;
    // y.x is never zero there, since no Extended is a multiple of pi/2.
    return fpu::Pin(y.quadrant % 2 == 0 ? Quotient(sine, cosine) : -Quotient(cosine, sine));
}

}  // namespace zahlbrett
