// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sine, cosine and tangent of a radian argument.
//
// The C library reduces every argument beyond pi/4 with its general
// multi-word reduction, which costs more than the rest of the function. From
// pi/4 to kOwnReductionLimit the argument is reduced here instead, exactly
// enough for every Extended in that range (also those nearest to the
// multiples of pi/2), and sine and cosine of the reduced argument come from
// their Taylor polynomials, with the reduction's low part carried into them
// and into the quotient of tan, so that each result is rounded once. At most
// pi/4, beyond the limit, and for an infinite or NaN argument, the C
// library's function is called as it is. Nothing here tests or clears the
// status flags: what the arithmetic raises stays pending for the caller.

#include "Extended.h"
#include "Functions.h"

namespace zahlbrett {

// The own reduction takes magnitudes above pi/4 and below the limit. kPi / 4
// is exact (only the exponent changes), so it is the Extended nearest to
// pi/4 as kPi is to pi.
inline constexpr Extended kPiOver4 = kPi / 4;
// Where the quadrant count of the reduction still fits in 20 bits.
inline constexpr Extended kOwnReductionLimit = 0x1p20L;

Extended Sine(Extended r);
Extended Cosine(Extended r);
Extended Tangent(Extended r);

}  // namespace zahlbrett
