// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fld and fstp with a 64-bit memory operand.

#include <algorithm>
#include <bit>

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << kDoubleFractionBits) - 1;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7ff} << kDoubleFractionBits;
// The significand bits a double does not keep.
constexpr int kDroppedBits = 63 - kDoubleFractionBits;

double DoubleFromBits(unsigned sign, std::uint64_t bits) {
    return std::bit_cast<double>(std::uint64_t{sign} << 63 | bits);
}

// x >> shift rounded to nearest even, for shift 1 to 127.
std::uint64_t ShiftRightRounding(std::uint64_t x, int shift) {
    const U128 wide = U128{x} << 64 >> shift;
    const auto kept = static_cast<std::uint64_t>(wide >> 64);
    return kept + RoundsUp(kept, static_cast<std::uint64_t>(wide));
}

}  // namespace

Float80 FromDouble(double value, Flags& flags) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const unsigned sign = bits >> 63;
    const int exponent = static_cast<int>(bits >> kDoubleFractionBits & 0x7ff);
    const std::uint64_t fraction = bits & kDoubleFraction;
    if (exponent == 0x7ff) {
        if (fraction == 0)
            return Infinity(sign);
        return PropagateNaN(Make(sign, kMaxExponent, kLeadingBit | fraction << kDroppedBits),
                            flags);
    }
    if (exponent == 0) {
        if (fraction == 0)
            return Zero(sign);
        return NormalizeRoundPack(sign, kBias - kDoubleBias + 1 + 63 - kDoubleFractionBits,
                                  fraction, flags);
    }
    return Make(sign, exponent - kDoubleBias + kBias, kLeadingBit | fraction << kDroppedBits);
}

double ToDouble(Float80 a, Flags& flags) {
    const unsigned sign = SignOf(a);
    switch (KindOf(a)) {
    case Kind::Unsupported:
        flags |= kInvalid;
        return DoubleFromBits(1, kDoubleInfinity | kDoubleQuietBit);
    case Kind::Zero: return DoubleFromBits(sign, 0);
    case Kind::Infinity: return DoubleFromBits(sign, kDoubleInfinity);
    case Kind::NaN:
        if (!(a.significand & kQuietBit))
            flags |= kInvalid;
        return DoubleFromBits(sign, kDoubleInfinity | kDoubleQuietBit |
                                        (a.significand >> kDroppedBits & kDoubleFraction));
    case Kind::Finite: break;
    }
    const Unpacked x = Unpack(a);
    const int exponent = x.exponent - kBias + kDoubleBias;
    if (exponent >= 0x7ff) {
        flags |= kOverflow;
        return DoubleFromBits(sign, kDoubleInfinity);
    }
    if (exponent >= 1) {
        // Adding the significand with its leading bit carries a round-up
        // into the exponent, up to infinity.
        const std::uint64_t bits = (std::uint64_t(exponent - 1) << kDoubleFractionBits) +
                                   ShiftRightRounding(x.significand, kDroppedBits);
        if (bits >= kDoubleInfinity)
            flags |= kOverflow;
        return DoubleFromBits(sign, bits);
    }
    // A denormal double, rounded once at its own last bit; rounding up into
    // the leading position gives the smallest normal's bits.
    const int shift = std::min(kDroppedBits + 1 - exponent, 127);
    return DoubleFromBits(sign, ShiftRightRounding(x.significand, shift));
}

}  // namespace zahlbrett::soft
