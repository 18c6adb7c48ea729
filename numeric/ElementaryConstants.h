// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The constants of the own arctangent, logarithms and power of two
// (Elementary.h). Each hi is the Extended nearest to the exact value and
// each lo the Extended nearest to what hi leaves, so hi + lo carries the
// value to about 2^-128 relative; each series coefficient is the Extended
// nearest to its exact rational. The number of terms of each series is
// chosen so that the first term left out is below 2^-70 of the series'
// leading term on the stated domain. tests/numeric/ElementaryConstantsTest.cpp
// checks all of this against MPFR.

#include <array>

#include "Extended.h"
#include "Pair.h"

namespace zahlbrett {

inline constexpr Pair kPiPair = {0xc.90fdaa22168c235p-2L, -0xe.ce675d1fc8f8cbbp-68L};
// kPiPair halved, exactly.
inline constexpr Pair kPiOver2Pair = {0xc.90fdaa22168c235p-3L, -0xe.ce675d1fc8f8cbbp-69L};
inline constexpr Pair kLn2Pair = {0xb.17217f7d1cf79acp-4L, -0xd.871319ff0342543p-70L};
inline constexpr Pair kLog2EPair = {0xb.8aa3b295c17f0bcp-3L, -0x8.2f0025f2dc582eep-68L};

// atan(k/8) for k = 0 to 8: the arctangent's reduction points.
inline constexpr std::array<Pair, 9> kArctangentsOfEighths = {{
    {0, 0},
    {0xf.eadd4d5617b6e33p-7L, -0xd.da19d8305ddc422p-73L},
    {0xf.adbafc96406eb15p-6L, 0xd.b8f3debef442fcbp-71L},
    {0xb.7b0ca0f26f78474p-5L, -0xe.ab9bdba460376fap-70L},
    {0xe.d63382b0dda7b45p-5L, 0xd.fc88bd978751a07p-70L},
    {0x8.f005d5ef7f59f9bp-4L, 0xb.906bc2ccb886e8fp-69L},
    {0xa.4bc7d1934f70924p-4L, 0xc.d43f9522bed64f7p-71L},
    {0xb.8053e2bc2319e74p-4L, -0xd.3496ab7bd6eef0bp-70L},
    {0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc8f8cbbp-70L},
}};

// atan(u) = u + u^3 * sum (-1)^k u^(2k-2) / (2k + 1), k = 1 to 9, for
// |u| <= 1/16.
inline constexpr std::array<Extended, 9> kArctangentCoefficients = {
    -0xa.aaaaaaaaaaaaaabp-5L, 0xc.ccccccccccccccdp-6L,  -0x9.249249249249249p-6L,
    0xe.38e38e38e38e38ep-7L,  -0xb.a2e8ba2e8ba2e8cp-7L, 0x9.d89d89d89d89d8ap-7L,
    -0x8.888888888888889p-7L, 0xf.0f0f0f0f0f0f0f1p-8L,  -0xd.79435e50d79435ep-8L,
};

// atanh(s) = s + s^3 * sum s^(2k-2) / (2k + 1), k = 1 to 14, for
// |s| <= 0.1716 (3 - 2 sqrt(2), where (m - 1) / (m + 1) ends for m in
// [sqrt(1/2), sqrt(2)]).
inline constexpr std::array<Extended, 14> kAreaTangentCoefficients = {
    0xa.aaaaaaaaaaaaaabp-5L, 0xc.ccccccccccccccdp-6L, 0x9.249249249249249p-6L,
    0xe.38e38e38e38e38ep-7L, 0xb.a2e8ba2e8ba2e8cp-7L, 0x9.d89d89d89d89d8ap-7L,
    0x8.888888888888889p-7L, 0xf.0f0f0f0f0f0f0f1p-8L, 0xd.79435e50d79435ep-8L,
    0xc.30c30c30c30c30cp-8L, 0xb.21642c8590b2164p-8L, 0xa.3d70a3d70a3d70ap-8L,
    0x9.7b425ed097b425fp-8L, 0x8.d3dcb08d3dcb08dp-8L,
};

// The significand at which a logarithm's argument is halved: the Extended
// nearest to sqrt(2).
inline constexpr Extended kSqrt2 = 0xb.504f333f9de6484p-3L;

// e^h = 1 + h + h^2/2 + h^3 * sum h^(k-3) / k!, k = 3 to 17, for
// |h| <= ln(2)/2.
inline constexpr std::array<Extended, 15> kExponentialCoefficients = {
    0xa.aaaaaaaaaaaaaabp-6L,  0xa.aaaaaaaaaaaaaabp-8L,  0x8.888888888888889p-10L,
    0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00d00dp-16L, 0xd.00d00d00d00d00dp-19L,
    0xb.8ef1d2ab6399c7dp-22L, 0x9.3f27dbbc4fae397p-25L, 0xd.7322b3faa271c7fp-29L,
    0x8.f76c77fc6c4bdaap-32L, 0xb.092309d43684be5p-36L, 0xc.9cba54603e4e906p-40L,
    0xd.73f9f399dc0f88fp-44L, 0xd.73f9f399dc0f88fp-48L, 0xc.a963b81856a5359p-52L,
};

}  // namespace zahlbrett
