// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit's functions for Extended in software (SoftExtended.h): its
// status word is the thread's, every operation runs where it stands.
// Included by Unit.h.

#include "Extended.h"

namespace zahlbrett::fpu {

inline void ResetEnvironment() { soft::statusWord = 0; }

// Nothing to pin: the compiler sees the flags written.
inline Extended Pin(Extended x) { return x; }

inline unsigned short StatusWord() { return soft::statusWord; }

inline void ClearFlags() { soft::statusWord = 0; }

// The value in the ten bytes at `bytes`, at any alignment.
inline Extended LoadTenBytes(const unsigned char* bytes) {
    return Extended::OfFields(format80::Decode(bytes));
}

inline void StoreTenBytes(Extended x, unsigned char* bytes) { format80::Encode(x.Fields(), bytes); }

// x * 2^n for a whole n of any size, as fscale.
inline Extended ScaleByPowerOfTwo(Extended x, Extended n) {
    return Extended::OfFields(soft::Scale(x.Fields(), n.Fields(), soft::statusWord));
}

}  // namespace zahlbrett::fpu
