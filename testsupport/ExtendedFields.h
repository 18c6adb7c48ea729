// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstring>

#include "numeric/Extended.h"
#include "numeric/Unit.h"

namespace zahlbrett::test {

// The ten bytes of an Extended as their fields: the significand with its
// explicit leading bit, then the sign (bit 15) above the exponent biased by
// 16383. For tests that hold a value's exact bits or build one from them.
struct ExtendedFields {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    bool operator==(const ExtendedFields&) const = default;
};

inline ExtendedFields FieldsOf(Extended x) {
    unsigned char bytes[10];
    fpu::StoreTenBytes(x, bytes);
    ExtendedFields fields;
    std::memcpy(&fields.significand, bytes, sizeof fields.significand);
    std::memcpy(&fields.signAndExponent, bytes + 8, sizeof fields.signAndExponent);
    return fields;
}

inline Extended OfFields(ExtendedFields fields) {
    unsigned char bytes[10];
    std::memcpy(bytes, &fields.significand, sizeof fields.significand);
    std::memcpy(bytes + 8, &fields.signAndExponent, sizeof fields.signAndExponent);
    return fpu::LoadTenBytes(bytes);
}

}  // namespace zahlbrett::test
