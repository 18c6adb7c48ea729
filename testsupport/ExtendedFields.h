// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numeric/Extended.h"
#include "numeric/Format80.h"
#include "numeric/Unit.h"

namespace zahlbrett::test {

// An Extended's exact bits, for tests that hold them or build a value from
// them, on either backend.
using ExtendedFields = format80::Fields;

inline ExtendedFields FieldsOf(Extended x) {
    unsigned char bytes[format80::kBytes];
    fpu::StoreTenBytes(x, bytes);
    return format80::Decode(bytes);
}

inline Extended OfFields(ExtendedFields fields) {
    unsigned char bytes[format80::kBytes];
    format80::Encode(fields, bytes);
    return fpu::LoadTenBytes(bytes);
}

}  // namespace zahlbrett::test
