// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The constants of the own argument reduction and of the polynomials of sine
// and cosine (Circular.cpp).

#include <array>
#include <cstdint>

#include "Extended.h"
#include "Pair.h"

namespace zahlbrett {

// Where the numbers come from: the coefficients and 2/pi are the Extended
// nearest to the exact value, the parts of pi/2 its binary expansion cut as
// stated. The error bounds of the polynomials were measured with MPFR at 320
// bits, with the coefficients as stored here and exact arithmetic, at 2^18
// evenly spaced points of [0, pi/4]; both polynomials are even or odd, and
// the largest error lies at pi/4, where the first term left out is largest.
// tests/numeric/CircularConstantsTest.cpp checks all of this against MPFR.
// The functions as a whole, rounding included, are measured against MPFR by
// tests/numeric/CircularAccuracyTest.cpp; docs/performance.md has its
// figures.

// The Extended nearest to 2/pi.
inline constexpr Extended kTwoOverPi = 0xa.2f9836e4e44152ap-4L;

// pi/2 cut into four parts of 44 bits each, each the leading 44 bits of what
// the parts before it leave (truncated, not rounded): a count of at most 20
// bits times a part is exact. The four carry pi/2 to within 1.7e-53
// (2^-175.3), far below what the closest Extended to a multiple of pi/2
// below the limit needs.
inline constexpr Extended kPiOver2Part1 = 0xc.90fdaa2216p-3L;
inline constexpr Extended kPiOver2Part2 = 0x8.c234c4c662p-47L;
inline constexpr Extended kPiOver2Part3 = 0x8.b80dc1cd12p-91L;
inline constexpr Extended kPiOver2Part4 = 0x9.024e088a67p-135L;

// The first 320 bits of 2/pi after the binary point, most significant word
// first, for the reduction of large arguments.
inline constexpr std::array<std::uint64_t, 5> kTwoOverPiBits = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041,
    0xfe5163abdebbc561, 0xb7246e3a424dd2e0,
};

// The Taylor coefficients of sin from x^5/5! to x^21/21!, and of cos from
// x^6/6! to x^22/22!, each the Extended nearest to the exact one; the first
// terms, -1/6 and 1/24, as pairs (hi the nearest Extended, lo the nearest to
// the rest), since the kernels sum their terms in twice an Extended's
// precision. Domain |x| <= pi/4. Measured relative error of the polynomial
// against the function (the terms left out and the coefficients'
// rounding): sin below 1.7e-22 (2^-72.3), cos below 1.4e-23 (2^-76),
// both well under the 2^-64 of an Extended's last bit.
inline constexpr Pair kMinusOneSixth = {-0xa.aaaaaaaaaaaaaabp-6L, 0xa.aaaaaaaaaaaaaabp-71L};
inline constexpr Pair kOneTwentyFourth = {0xa.aaaaaaaaaaaaaabp-8L, -0xa.aaaaaaaaaaaaaabp-73L};
inline constexpr std::array<Extended, 9> kSineCoefficients = {
    0x8.888888888888889p-10L,  -0xd.00d00d00d00d00dp-16L, 0xb.8ef1d2ab6399c7dp-22L,
    -0xd.7322b3faa271c7fp-29L, 0xb.092309d43684be5p-36L,  -0xd.73f9f399dc0f88fp-44L,
    0xc.a963b81856a5359p-52L,  -0x9.7a4da340a0ab926p-60L, 0xb.8dc77b6e7ab8c5fp-69L,
};
inline constexpr std::array<Extended, 9> kCosineCoefficients = {
    -0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00d00dp-19L,  -0x9.3f27dbbc4fae397p-25L,
    0x8.f76c77fc6c4bdaap-32L,  -0xc.9cba54603e4e906p-40L, 0xd.73f9f399dc0f88fp-48L,
    -0xb.413c31dcbecbbdep-56L, 0xf.2a15d201011283dp-65L,  -0x8.671cb6dbfc294a3p-73L,
};

}  // namespace zahlbrett
