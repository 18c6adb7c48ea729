// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The x87 80-bit extended format, each of its facts once, for both backends
// and their tests: the fields and their constants, the ten bytes in memory,
// the default NaN, and how a value is rounded to it. How a NaN operand
// passes into a result is the x87's rule, written where the software keeps
// it (soft/NaN.cpp).

#include <cstddef>
#include <cstdint>

namespace zahlbrett::format80 {

// A value as its fields: the significand with its explicit leading bit, then
// the sign (bit 15) above the exponent biased by kBias (bits 0-14).
struct Fields {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    bool operator==(const Fields&) const = default;
};

inline constexpr int kBias = 16383;
// The exponent field all ones, of the infinities and NaNs; also its mask.
inline constexpr int kMaxExponent = 0x7fff;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
// Set in a quiet NaN, clear in a signaling one.
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The real indefinite: the x87's result of every invalid operation without a
// NaN operand, a negative quiet NaN.
inline constexpr Fields kDefaultNaN{kLeadingBit | kQuietBit, kSignBit | kMaxExponent};

// In memory: ten bytes, the significand lowest byte first, then the sign and
// exponent. An x86 long double has six bytes of padding after them.
inline constexpr std::size_t kBytes = 10;

constexpr Fields Decode(const unsigned char* bytes) {
    Fields fields{0, 0};
    for (int i = 7; i >= 0; --i)
        fields.significand = fields.significand << 8 | bytes[i];
    fields.signAndExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    return fields;
}

constexpr void Encode(Fields fields, unsigned char* bytes) {
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(fields.significand >> (8 * i));
    bytes[8] = static_cast<unsigned char>(fields.signAndExponent);
    bytes[9] = static_cast<unsigned char>(fields.signAndExponent >> 8);
}

// Rounding to nearest, ties to even: whether `kept` goes up by one, where
// `rest` holds the bits dropped below it, scaled so that kHalf is half of
// kept's last bit (bits dropped beyond rest's 64 folded into its lowest).
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t rest) {
    return rest > kHalf || (rest == kHalf && (kept & 1));
}

}  // namespace zahlbrett::format80
