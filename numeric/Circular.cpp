// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Circular.h"

#include <array>
#include <cmath>

#include "LibraryMath.h"
#include "X87.h"

namespace zahlbrett {

// Where the numbers come from. Every constant below was checked against
// MPFR at 320 bits: the coefficients and 2/pi are the Extended nearest to
// the exact value, the parts of pi/2 its binary expansion cut as stated.
// The error bounds of the polynomials were measured the same way, with the
// coefficients as stored here and exact arithmetic, at 2^18 evenly spaced
// points of [0, pi/4]; both polynomials are even or odd, and the largest
// error lies at pi/4, where the first term left out is largest. The
// functions as a whole, rounding included, are measured against MPFR by
// tests/numeric/CircularAccuracyTest.cpp; docs/performance.md has its
// figures (from pi/4 to the limit at most 0.753 ulp for sin, 0.784 for cos,
// 0.853 for tan).

namespace {

// The Extended nearest to 2/pi.
constexpr Extended kTwoOverPi = 0xa.2f9836e4e44152ap-4L;

// pi/2 cut into four parts of 44 bits each, each the leading 44 bits of what
// the parts before it leave (truncated, not rounded): a count of at most 20
// bits times a part is exact. The four carry
// pi/2 to within 1.7e-53 (2^-175.3), far below what the closest Extended to
// a multiple of pi/2 below the limit needs.
constexpr Extended kPiOver2Part1 = 0xc.90fdaa2216p-3L;
constexpr Extended kPiOver2Part2 = 0x8.c234c4c662p-47L;
constexpr Extended kPiOver2Part3 = 0x8.b80dc1cd12p-91L;
constexpr Extended kPiOver2Part4 = 0x9.024e088a67p-135L;

// 1.5 * 2^63: the sum with a magnitude below 2^62 lies in [2^63, 2^64),
// where the spacing of Extended values is 1, so adding and subtracting it
// rounds that magnitude to the nearest integer.
constexpr Extended kRoundingShift = 0x1.8p63L;

// 2^32 + 1, Veltkamp's splitter for a 64-bit significand: it splits a value
// into a high half and a low half of at most 32 bits each, whose products
// with each other are exact.
constexpr Extended kSplitter = 0x1p32L + 1;

// The Taylor coefficients of sin from x^5/5! to x^21/21! (with -1/6 for x^3
// apart), and of cos from x^4/4! to x^22/22!, each the Extended nearest to
// the exact one. Domain |x| <= pi/4. Measured relative error of the
// polynomial against the function (the terms left out and the coefficients'
// rounding): sin below 2.93e-21 (2^-68.2), cos below 6.3e-22 (2^-70.4),
// both well under the 2^-64 of an Extended's last bit.
constexpr std::array<Extended, 9> kSineCoefficients = {
    0x8.888888888888889p-10L,  -0xd.00d00d00d00d00dp-16L, 0xb.8ef1d2ab6399c7dp-22L,
    -0xd.7322b3faa271c7fp-29L, 0xb.092309d43684be5p-36L,  -0xd.73f9f399dc0f88fp-44L,
    0xc.a963b81856a5359p-52L,  -0x9.7a4da340a0ab926p-60L, 0xb.8dc77b6e7ab8c5fp-69L,
};
constexpr Extended kMinusOneSixth = -0xa.aaaaaaaaaaaaaabp-6L;
constexpr std::array<Extended, 10> kCosineCoefficients = {
    0xa.aaaaaaaaaaaaaabp-8L,   -0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00d00dp-19L,
    -0x9.3f27dbbc4fae397p-25L, 0x8.f76c77fc6c4bdaap-32L,  -0xc.9cba54603e4e906p-40L,
    0xd.73f9f399dc0f88fp-48L,  -0xb.413c31dcbecbbdep-56L, 0xf.2a15d201011283dp-65L,
    -0x8.671cb6dbfc294a3p-73L,
};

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
