// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Random operands weighted to where the arithmetic is hard: ties and
// near-ties of rounding, carries, cancellation, the denormal range and its
// boundary, the largest finite values, zeros, infinities, NaNs of both kinds
// with random payloads, significands with few bits set.

#include "Operations.h"

namespace zahlbrett::softtest {

soft::Float80 RandomValue(Random& random);
// A value close to x: a nearby exponent, a significand that differs little
// or is cut to few bits, so that sums cancel or land on a rounding tie.
soft::Float80 RandomNeighbour(soft::Float80 x, Random& random);
// Operands for the two-operand arithmetic: independent or neighbours.
Operands RandomPair(Random& random);
// A scale factor: small and huge whole numbers, fractions, infinities, NaNs.
soft::Float80 RandomScale(Random& random);
// Values near the integer limits 2^31, 2^63, 2^64 of either sign, and halves.
soft::Float80 RandomNearLimit(Random& random);
// The bits of a double: denormal, normal, extreme, infinite, NaN.
std::uint64_t RandomDoubleBits(Random& random);
// 64 bits near 0, the powers of two and the limits of both integer types.
std::uint64_t RandomIntegerBits(Random& random);

}  // namespace zahlbrett::softtest
