// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Extended computed by the x87 unit: long double itself, so the compiler
// emits the unit's instructions for every operator. Included by Extended.h.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Format80.h"

namespace zahlbrett {

using Extended = long double;

// The format's ten bytes (Format80.h); the bytes after them, up to
// sizeof(Extended), are padding of any content.
namespace x87 {
inline format80::Fields FieldsOf(Extended x) {
    unsigned char bytes[format80::kBytes];
    std::memcpy(bytes, &x, sizeof bytes);
    return format80::Decode(bytes);
}
}  // namespace x87

inline bool SameBits(Extended x, Extended y) { return x87::FieldsOf(x) == x87::FieldsOf(y); }

inline int BinaryExponent(Extended x) {
    return (x87::FieldsOf(x).signAndExponent & format80::kMaxExponent) - format80::kBias;
}

inline std::uint64_t IntegerSignificand(Extended x) { return x87::FieldsOf(x).significand; }

inline Extended WithBinaryExponent(Extended x, int exponent) {
    format80::Fields fields = x87::FieldsOf(x);
    fields.signAndExponent =
        static_cast<std::uint16_t>((exponent + format80::kBias) & format80::kMaxExponent);
    unsigned char bytes[format80::kBytes];
    format80::Encode(fields, bytes);
    std::memcpy(&x, bytes, sizeof bytes);
    return x;
}

inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInfinite(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }

}  // namespace zahlbrett
