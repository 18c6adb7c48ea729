// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sine, cosine and tangent of a radian argument, from basic arithmetic
// only, so they give the same bits on every x87.
//
// The argument is reduced to |x| <= pi/4 in one of three ways: at most pi/4
// not at all; up to kShortReductionLimit by a short reduction in Extended
// arithmetic, with pi/2 cut into four parts whose products with the
// quadrant count are exact; beyond it by the integer reduction of
// LargeReduction.h. Each is exact enough for every Extended in its range
// (also those nearest to the multiples of pi/2). Sine and cosine of the
// reduced argument come from their Taylor polynomials, with the reduction's
// low part carried into them and into the quotient of tan, so that each
// result is rounded once. Nothing here tests or clears the status flags:
// what the arithmetic raises stays pending for the caller.

#include "Extended.h"
#include "Functions.h"

namespace zahlbrett {

// The short reduction takes magnitudes above pi/4 and below its limit.
// kPi / 4, exact (only the exponent changes), so it is the Extended nearest
// to pi/4 as kPi is to pi.
inline constexpr Extended kPiOver4 = 0xc.90fdaa22168c235p-4L;
// Where the quadrant count of the short reduction still fits in 20 bits.
inline constexpr Extended kShortReductionLimit = 0x1p20L;
// The functions take finite magnitudes below 2^63 and give NaN for any other
// argument (the calculator gives no value there and never asks).
inline constexpr Extended kReductionLimit = 0x1p63L;

Extended Sine(Extended r);
Extended Cosine(Extended r);
Extended Tangent(Extended r);

}  // namespace zahlbrett
