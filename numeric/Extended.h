// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zahlbrett {

// Every value of the calculator: the x87 80-bit extended format, rounded to
// nearest at the full 64-bit significand.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have the x87 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must have the x87 15-bit exponent");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "Extended must support denormal numbers");

// The format in memory: ten bytes, the 64-bit significand (explicit leading
// bit, lowest byte first), then the sign bit above the 15-bit exponent,
// biased by 16383. The bytes after them, up to sizeof(Extended), are padding
// of any content.
inline constexpr std::size_t kExtendedBytes = 10;
inline constexpr int kExponentBias = 16383;

// Whether two values are the same bit for bit: 0 and -0 differ, a NaN
// equals its own copy.
inline bool SameBits(Extended x, Extended y) { return std::memcmp(&x, &y, kExtendedBytes) == 0; }

inline std::uint64_t Significand(Extended x) {
    std::uint64_t significand;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

// The sign bit and the biased exponent, as the two bytes after the
// significand hold them.
inline unsigned SignAndExponent(Extended x) {
    unsigned char bytes[kExtendedBytes];
    std::memcpy(bytes, &x, sizeof bytes);
    return bytes[8] | (bytes[9] << 8);
}

// 1.5 * 2^63: the sum with a magnitude below 2^62 lies in [2^63, 2^64),
// where the spacing of Extended values is 1, so adding and subtracting it
// rounds that magnitude to the nearest integer.
inline constexpr Extended kRoundingShift = 0x1.8p63L;

// |x| with its biased exponent replaced: for a normal x, |x| scaled by the
// power of two that gives it that exponent.
inline Extended WithBiasedExponent(Extended x, unsigned biasedExponent) {
    unsigned char bytes[kExtendedBytes];
    std::memcpy(bytes, &x, sizeof bytes);
    bytes[8] = static_cast<unsigned char>(biasedExponent & 0xff);
    bytes[9] = static_cast<unsigned char>((biasedExponent >> 8) & 0x7f);
    std::memcpy(&x, bytes, sizeof bytes);
    return x;
}

// The largest 32-bit signed integer: the calculator counts exponents in
// that type, so whole powers go up to it and a number's decimal exponent
// saturates there.
inline constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();

}  // namespace zahlbrett
