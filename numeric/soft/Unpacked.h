// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The internals shared by the operations: the classes of an encoding, a
// finite value taken apart, rounding and packing a result, the NaN rules.
//
// A finite nonzero value is unpacked into its sign, its biased exponent and a
// significand with the leading bit set; a denormal is normalized on the way,
// so its exponent may drop below 1. An exact result is held in 128 bits with
// the leading bit at bit 127, and rounded once, at bit 64 or, for a result
// below the normal range, at the denormal position.

#include <bit>
#include <cstdint>
#include <optional>

#include "Float80.h"

namespace zahlbrett::soft::internal {

using U128 = unsigned __int128;

using format80::kBias;
using format80::kHalf;
using format80::kLeadingBit;
using format80::kMaxExponent;
using format80::kQuietBit;
using format80::RoundsUp;

inline unsigned SignOf(Float80 x) { return x.signAndExponent >> 15; }
inline int ExponentOf(Float80 x) { return x.signAndExponent & kMaxExponent; }

inline Float80 Make(unsigned sign, int exponent, std::uint64_t significand) {
    return {significand, static_cast<std::uint16_t>(sign << 15 | exponent)};
}
inline Float80 Zero(unsigned sign) { return Make(sign, 0, 0); }
inline Float80 Infinity(unsigned sign) { return Make(sign, kMaxExponent, kLeadingBit); }

// Unnormals, pseudo-infinities and pseudo-NaNs (leading bit clear above
// exponent 0) are Unsupported: the x87 rejects them as invalid operands.
enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN, Unsupported };

inline Kind KindOf(Float80 x) {
    const int exponent = ExponentOf(x);
    if (exponent == 0)
        return x.significand ? Kind::Finite : Kind::Zero;
    if (!(x.significand & kLeadingBit))
        return Kind::Unsupported;
    if (exponent == kMaxExponent)
        return x.significand << 1 ? Kind::NaN : Kind::Infinity;
    return Kind::Finite;
}

// Normal or denormal (pseudo-denormals included): the case of the fast paths.
inline bool IsFiniteNonzero(Float80 x) {
    const unsigned exponent = static_cast<unsigned>(ExponentOf(x));
    if (exponent - 1 < kMaxExponent - 1)
        return x.significand & kLeadingBit;
    return exponent == 0 && x.significand;
}

inline bool IsSignalingNaN(Float80 x) {
    return KindOf(x) == Kind::NaN && !(x.significand & kQuietBit);
}

struct Unpacked {
    unsigned sign;
    int exponent;
    std::uint64_t significand;
};

// A finite nonzero value, normalized.
inline Unpacked Unpack(Float80 x) {
    Unpacked u{SignOf(x), ExponentOf(x), x.significand};
    if (u.exponent == 0) [[unlikely]] {
        const int shift = std::countl_zero(u.significand);
        u.significand <<= shift;
        u.exponent = 1 - shift;
    }
    return u;
}

inline int CountLeadingZeros(U128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m >> shift with every bit shifted out ORed into bit 0, so that rounding
// still sees whether the discarded part was zero.
inline U128 ShiftRightJamming(U128 m, int shift) {
    if (shift == 0)
        return m;
    if (shift >= 128)
        return m != 0;
    return m >> shift | ((m << (128 - shift)) != 0);
}

// The exact value m / 2^127 * 2^(exponent - kBias), m with bit 127 set,
// rounded to nearest even at 64 bits and packed; overflow gives infinity.
// With underflow masked the x87 rounds a result below the normal range once,
// at the smallest denormal's bit: its value is shifted to the scale of
// exponent 1, keeping what it loses as the sticky bit, and is packed as a
// denormal (exponent 0) unless the rounding reached the leading bit. A normal
// result always has that bit, so its exponent stays as it is.
inline Float80 RoundPack(unsigned sign, int exponent, U128 m, Flags& flags) {
    if (exponent < 1) [[unlikely]] {
        m = ShiftRightJamming(m, 1 - exponent);
        exponent = 1;
    }
    auto significand = static_cast<std::uint64_t>(m >> 64);
    if (RoundsUp(significand, static_cast<std::uint64_t>(m)) && ++significand == 0) {
        significand = kLeadingBit;
        ++exponent;
    }
    if (exponent >= kMaxExponent) [[unlikely]] {
        flags |= kOverflow;
        return Infinity(sign);
    }
    return Make(sign, exponent - 1 + static_cast<int>(significand >> 63), significand);
}

// The exact value magnitude * 2^(exponent - kBias - 63), magnitude nonzero.
inline Float80 NormalizeRoundPack(unsigned sign, int exponent, U128 magnitude, Flags& flags) {
    const int shift = CountLeadingZeros(magnitude);
    return RoundPack(sign, exponent + 64 - shift, magnitude << shift, flags);
}

// A whole number, exactly.
Float80 FromMagnitude(unsigned sign, std::uint64_t magnitude);

// The result of an operation with a NaN operand (the other one may be any
// value): see NaN.cpp for the x87's choice.
Float80 PropagateNaN(Float80 a, Float80 b, Flags& flags);
Float80 PropagateNaN(Float80 a, Flags& flags);

// The operations keep their special cases (an operand zero, infinite, NaN or
// unsupported) in functions marked [[gnu::cold, gnu::noinline]]: inlined,
// their std::optional and calls would give the common path of finite
// operands a stack frame and a stack protector check on every call.

// The operands that decide a two-operand operation before its own special
// cases: an unsupported encoding (invalid) or a NaN.
std::optional<Float80> NaNOperandResult(Float80 a, Float80 b, Flags& flags);

inline Float80 Invalid(Flags& flags) {
    flags |= kInvalid;
    return format80::kDefaultNaN;
}

}  // namespace zahlbrett::soft::internal
