// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Extended computed by the x87 unit: long double itself, so the compiler
// emits the unit's instructions for every operator. Included by Extended.h.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zahlbrett {

using Extended = long double;

// The format in memory: ten bytes, the 64-bit significand (explicit leading
// bit, lowest byte first), then the sign bit above the 15-bit exponent,
// biased by 16383. The bytes after them, up to sizeof(Extended), are padding
// of any content.
namespace x87 {
inline constexpr std::size_t kBytes = 10;
inline constexpr int kExponentBias = 16383;

inline unsigned BiasedExponent(Extended x) {
    unsigned char bytes[kBytes];
    std::memcpy(bytes, &x, sizeof bytes);
    return (bytes[8] | (bytes[9] << 8)) & 0x7fff;
}
}  // namespace x87

inline bool SameBits(Extended x, Extended y) { return std::memcmp(&x, &y, x87::kBytes) == 0; }

inline int BinaryExponent(Extended x) {
    return static_cast<int>(x87::BiasedExponent(x)) - x87::kExponentBias;
}

inline std::uint64_t IntegerSignificand(Extended x) {
    std::uint64_t significand;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

inline Extended WithBinaryExponent(Extended x, int exponent) {
    const unsigned biased = static_cast<unsigned>(exponent + x87::kExponentBias);
    unsigned char bytes[x87::kBytes];
    std::memcpy(bytes, &x, sizeof bytes);
    bytes[8] = static_cast<unsigned char>(biased & 0xff);
    bytes[9] = static_cast<unsigned char>((biased >> 8) & 0x7f);
    std::memcpy(&x, bytes, sizeof bytes);
    return x;
}

inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInfinite(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }

}  // namespace zahlbrett
