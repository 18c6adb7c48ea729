// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The integer conversions as g++ compiles the casts for the x87: fild from an
// integer; to an integer, fistp with the rounding switched to truncation,
// which stores the integer indefinite (the type's smallest value) and raises
// invalid for a NaN, an infinity or a value out of the type's range.

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

constexpr std::uint64_t kInt64Indefinite = std::uint64_t{1} << 63;

// fistp to a signed integer of `bits` bits, rounding toward zero, as the
// two's complement bits.
std::uint64_t StoreTruncated(Float80 a, int bits, Flags& flags) {
    const std::uint64_t indefinite = std::uint64_t{1} << (bits - 1);
    const Kind kind = KindOf(a);
    if (kind == Kind::Zero)
        return 0;
    if (kind != Kind::Finite) {
        flags |= kInvalid;
        return indefinite;
    }
    const Unpacked x = Unpack(a);
    const int unbiased = x.exponent - kBias;
    if (unbiased < 0)
        return 0;
    if (unbiased >= bits) {
        flags |= kInvalid;
        return indefinite;
    }
    const std::uint64_t magnitude = x.significand >> (63 - unbiased);
    // The negative range reaches one further than the positive.
    if (magnitude > indefinite - 1 + x.sign) {
        flags |= kInvalid;
        return indefinite;
    }
    return x.sign ? 0 - magnitude : magnitude;
}

}  // namespace

Float80 FromInt64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return FromMagnitude(value < 0, value < 0 ? 0 - bits : bits);
}

Float80 FromUint64(std::uint64_t value) { return FromMagnitude(0, value); }

std::int32_t ToInt32(Float80 a, Flags& flags) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(StoreTruncated(a, 32, flags)));
}

std::int64_t ToInt64(Float80 a, Flags& flags) {
    return static_cast<std::int64_t>(StoreTruncated(a, 64, flags));
}

// g++: fcomi against 2^63 (invalid for any NaN, which then takes the
// signed branch); below it a signed store; from it up, a signed store of
// a - 2^63 with the top bit flipped after, so that values from 2^64 up and
// +inf give the indefinite flipped: 0.
std::uint64_t ToUint64(Float80 a, Flags& flags) {
    const Kind kind = KindOf(a);
    if (kind == Kind::NaN || kind == Kind::Unsupported) {
        flags |= kInvalid;
        return kInt64Indefinite;
    }
    const bool fromTwoTo63 =
        SignOf(a) == 0 && (kind == Kind::Infinity || ExponentOf(a) >= kBias + 63);
    if (!fromTwoTo63)
        return StoreTruncated(a, 64, flags);
    if (kind == Kind::Infinity || ExponentOf(a) > kBias + 63) {
        flags |= kInvalid;
        return 0;
    }
    // In [2^63, 2^64): the subtraction is exact and the store valid.
    return a.significand;
}

}  // namespace zahlbrett::soft
