// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every value of the calculator: the x87 80-bit extended format, rounded to
// nearest at the full 64-bit significand. The build chooses how it is
// computed (ZAHLBRETT_EXTENDED_BACKEND in CMakeLists.txt): by the x87 unit,
// where Extended is long double, or in software, where it is SoftExtended, a
// class of the same size. Both give every result bit for bit the same.
//
// Each backend's header gives, besides the type and its operators
// (ExtendedInterface.h, which each is held to):
// - SameBits(x, y): whether two values are the same bit for bit (0 and -0
//   differ, a NaN equals its own copy);
// - BinaryExponent(x): e with |x| = m * 2^e, m in [1, 2), for a normal x;
// - IntegerSignificand(x): the significand as an integer, |x| =
//   IntegerSignificand(x) * 2^(BinaryExponent(x) - kSignificandBits + 1);
//   for a whole x in [2^63, 2^64), x itself;
// - WithBinaryExponent(x, e): |x| with the binary exponent e, for a normal x;
// - IsNaN, IsInfinite, IsFinite, SignBit, Abs: as the C library's functions;
// - std::numeric_limits<Extended>.

#include <cstdint>
#include <limits>

#if defined(ZAHLBRETT_EXTENDED_SOFT)
#include "SoftExtended.h"
namespace zahlbrett {
using Extended = SoftExtended;
}
#elif defined(ZAHLBRETT_EXTENDED_X87)
#include "X87Extended.h"
#else
#error \
    "The build defines ZAHLBRETT_EXTENDED_X87 or ZAHLBRETT_EXTENDED_SOFT (numeric/CMakeLists.txt)"
#endif

#include "ExtendedInterface.h"

namespace zahlbrett {

static_assert(ExtendedInterface<Extended>);

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have the x87 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must have the x87 15-bit exponent");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "Extended must support denormal numbers");

inline constexpr int kSignificandBits = std::numeric_limits<Extended>::digits;

// 1.5 * 2^63: the sum with a magnitude below 2^62 lies in [2^63, 2^64),
// where the spacing of Extended values is 1, so adding and subtracting it
// rounds that magnitude to the nearest integer, and IntegerSignificand of
// the sum holds that integer in its low bits (two's complement for a
// negative one).
inline constexpr Extended kRoundingShift = 0x1.8p63L;

// The largest 32-bit signed integer: the calculator counts exponents in
// that type, so whole powers go up to it and a number's decimal exponent
// saturates there.
inline constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();

}  // namespace zahlbrett
